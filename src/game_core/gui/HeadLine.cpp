/*
 * Builds up to three head slots from the current heroes and centres them by their measured width.
 */
#include "game_core/gui/HeadLine.h"

#include <cmath>

#include "Game.h"
#include "game_core/gui/star/HeadIcon.h"
#include "parts/uman/Umanity.h"
#include "sys/ScreenGame.h"

HeadLine::HeadLine() { Shaker(); }

void HeadLine::Shaker() {
  RemoveChildren();
  icons.clear();
  if (Game::uman)
    for (int i = 0; i < 3 && size_t(i) < Game::uman->umanity.size(); ++i)
      if (const UmanPtr& hero = Game::uman->umanity[size_t(i)]) {
        icons.push_back(std::make_shared<HeadIcon>(*hero, i));
        AddChild(icons.back());
      }
  const double gw = Game::screen ? Game::screen->gui_width : 0;
  // Measured after the slots are added; adding 0.5 before the floor rounds to the nearest whole
  // unit, so 136.5 becomes 137.
  x = std::floor(gw / 2 - LocalBounds().width / 2 + 0.5);
  y = 0;
}
