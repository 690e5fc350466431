/*
 * Lays out the numbered episode buttons of a season and colours each by its state at construction;
 * a later change needs a new grid.
 */
#include "map_editor/gui/assets/ChoiseEpisode.h"

#include "Game.h"
#include "map_editor/MapEditor.h"
#include "menu/elements/butts/ButtonText.h"
#include "playerdata/Season.h"

uint32_t ChoiseEpisode::Colour(const Season& season, int n) {
  // Green only in the season being edited: the same number of another season is not open.
  MapEditor* ed = Game::editor;
  if (ed && ed->episode == n && ed->season == season.name) return OPEN;
  // The episode number is the index itself, so slot 0 has no button; numbers beyond the list count
  // as having no map.
  const bool has_map = n >= 0 && size_t(n) < season.episodes.size() && season.episodes[size_t(n)];
  return has_map ? ButtonEdF::UP : NO_MAP;
}

ChoiseEpisode::ChoiseEpisode(ButtonEdF::Function onclick, const Season& season) {
  for (int n = 1; n <= 16; ++n) {
    auto b = std::make_shared<ButtonText>(std::to_string(n), PREFIX + std::to_string(n), onclick, 16, 16,
                                          Colour(season, n));
    b->x = double((n - 1) % 4) * 17;
    b->y = double((n - 1) / 4) * 17;
    AddChild(b);
  }
}
