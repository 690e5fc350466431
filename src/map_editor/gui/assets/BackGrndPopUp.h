#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "map_editor/gui/assets/FullScreenPopUp.h"

// The background chooser: a grid of the previews in the application folder's
// "textures/backgrounds/preview" (one per background, and "none" for none), "none" in the top left cell.
// A click removes the pop-up and hands the preview's name over; the close button hands nothing.
class BackGrndPopUp : public FullScreenPopUp {
 public:
  using Function = std::function<void(const std::string& name)>;
  static std::shared_ptr<BackGrndPopUp> Make(Function onclick);
  explicit BackGrndPopUp(Function onclick);

  Function onclick;
  // The previews by name (the file name up to its first "."), in the order of their names.
  std::vector<std::pair<std::string, PicturePtr>> previews;
  int columns = 0, cell_w = 0, cell_h = 0;

  // Every preview of the folder, sub-folders too; the first of a name counts.
  static std::vector<std::pair<std::string, PicturePtr>> ReadPreviews();

 protected:
  void FillKeep() override;

 private:
  void Choose(const std::string& name);
};
