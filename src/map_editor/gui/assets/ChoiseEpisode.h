#pragma once
#include <string>

#include "menu/elements/butts/ButtonEdF.h"
#include "platform/display/DisplayObject.h"

class Season;

// The episode grid of a season: sixteen 16 x 16 buttons "e@1" to "e@16" in four rows of four, each
// showing its number: green for the episode open in the editor, grey when the season holds its map,
// dark red when not. A click hands the button's name over.
class ChoiseEpisode : public Sprite {
 public:
  static constexpr uint32_t OPEN = 0x738F2B;
  static constexpr uint32_t NO_MAP = 0x3D0300;
  static constexpr const char* PREFIX = "e@";

  ChoiseEpisode(ButtonEdF::Function onclick, const Season& season);
  // The up colour of an episode's button.
  static uint32_t Colour(const Season& season, int episode);
};
