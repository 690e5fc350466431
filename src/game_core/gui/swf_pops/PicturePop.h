#pragma once
#include <memory>

#include "game_core/gui/swf_pops/IngamePopMenu.h"
#include "platform/gfx/Picture.h"

// A pop-up of one picture (an info picture, the mini map), drawn with hard pixels. With a target height
// (GUI units) the picture is scaled to it, or to 0.9 of the GUI width when that would be wider; without
// one it keeps one picture pixel per menu unit. The pop-up owns the picture and lets it go when it closes.
class PicturePop : public IngamePopMenu {
 public:
  std::shared_ptr<Bitmap> picture;
  explicit PicturePop(PicturePtr pic, double target_height = 0);

 protected:
  void Build() override;
  void OnClean() override;
};
