#pragma once
#include <memory>

#include "amap/IFieldChild.h"
#include "platform/display/DisplayObject.h"

// A visual of the editor's field view: a sprite of the flat layer that keeps IFieldChild, so it can be a
// map object's `visual` and a picker's icon.
class EditorVisual : public Sprite, public IFieldChild {
 public:
  // The picture it shows, when it shows one (replaced by Frame and Icon).
  std::shared_ptr<Image> picture;

 protected:
  // Shows one picture of a picture table at (x, y), instead of the one shown before.
  void ShowPicture(const PicturePtr& pic, double x, double y);
};
