#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

class GridSprite;
class PixelBar;

// The face chooser of the hero set-up page: pages of eight faces, each drawn on a head of the hero's skin
// colour; a click reports the face and the chooser stays as it is.
class FaceChoiser : public DisplayContainer {
 public:
  static constexpr int PER_PAGE = 8;
  static constexpr double STRETCH_X = 90.0 / 47;
  static constexpr double STRETCH_Y = 37.0 / 19;
  static constexpr const char* HEAD = "gui/assets/heapic.png";
  using OnChoise = std::function<void(const std::string& face)>;

  FaceChoiser(OnChoise on_choise, uint32_t skin, const std::string& current_face);

  OnChoise on;
  int pages = 1;
  int cur = 0;
  std::shared_ptr<GridSprite> keep;
  PicturePtr back;  // the head in the skin colour
  std::shared_ptr<PixelBar> bars;

  void BuildFrom(int page);
  void Arrow(const std::string& name);
  // The head picture with the face drawn over it; a face name that is no plain name draws the head alone.
  DisplayObjectPtr GetHead(const std::string& face);
  static int PageOf(const std::string& face);
};
