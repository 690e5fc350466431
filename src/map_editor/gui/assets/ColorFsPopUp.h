#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "map_editor/gui/assets/FullScreenPopUp.h"

// The full-screen colour table: the picture "textures/editor/" + table + ".png" stretched over the
// content area. A click hands over the colour of the picture's pixel under the pointer (0xRRGGBB) and
// removes the pop-up; the close button hands nothing. A missing table shows an empty area.
class ColorFsPopUp : public FullScreenPopUp {
 public:
  using Function = std::function<void(uint32_t colour)>;
  static std::shared_ptr<ColorFsPopUp> Make(Function onclick, const std::string& table = "colorpick");
  ColorFsPopUp(Function onclick, const std::string& table = "colorpick");

  Function onclick;
  std::string table;
  std::shared_ptr<Bitmap> picture;  // the table as shown, or none

  // The colour of a picture's pixel at a point of its own (unscaled) coordinates, alpha left out.
  static uint32_t ColourAt(const Picture& picture, double x, double y);

 protected:
  void FillKeep() override;
};
