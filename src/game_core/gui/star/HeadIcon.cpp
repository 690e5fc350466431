/*
 * Chooses the pictures of one hero's slot once, at construction, and has no update of its own. A
 * change of health, life or controlled hero therefore shows only when the heads row makes new
 * icons.
 */
#include "game_core/gui/star/HeadIcon.h"

#include <cmath>

#include "Game.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/gui/star/SlideBar.h"
#include "parts/uman/Uman.h"
#include "sys/Pixmage.h"

namespace {
int CurrentHero() {
  const PlayerLogic* player = Logic::Of<PlayerLogic>();
  return player ? player->current_uman_id : -1;
}
}  // namespace

HeadIcon::HeadIcon(const Uman& hero, int index) {
  x = STEP * index;
  if (!hero.live) {
    slot = std::make_shared<Pixmage>("gdeadhead");
    AddChild(slot);
    return;
  }
  const Unit* u = hero.unit.get();
  if (hero.id == CurrentHero()) {
    slot = std::make_shared<Pixmage>("gchosen");
    AddChild(slot);
  } else {
    slot = std::make_shared<Pixmage>("gwaiter");
    AddChild(slot);
    strip = std::make_shared<Pixmage>("ghbar");
    const double f = SlideBar::Fraction(u ? u->hp / u->hp_basic : 0);
    // Rounded to tenths: 0.47 gives a scale of 0.5, and anything below 0.05 leaves no visible
    // strip.
    strip->scale_x = std::floor(f * 10 + 0.5) / 10;
    AddChild(strip);
  }
  // A living hero without a unit keeps the slot, with an empty strip if waiting, but has no name
  // or skin to pick a head by.
  if (!u) return;
  head = std::make_shared<Pixmage>("u" + u->name + "_" + std::to_string(u->skin) + "_head");
  head->x = 1;
  head->y = 2;
  AddChild(head);
}
