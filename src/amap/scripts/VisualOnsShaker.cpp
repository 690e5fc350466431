/*
 * Refreshes how an object is drawn by calling the field twice for it, first with false and then
 * with true. The order matters: reversed, the object would end up without a visual.
 */
#include "amap/scripts/VisualOnsShaker.h"

#include "Game.h"
#include "amap/MapBit.h"
#include "amap/Unit.h"
#include "amap/scripts/ScriptRound.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/screen/Field.h"

VisualOnsShaker::VisualOnsShaker(const std::shared_ptr<OnS>& object) {
  Field* field = Game::g ? Game::g->field.get() : nullptr;
  if (!field) return;
  if (auto u = ScriptRound::AsUnit(object)) {
    field->UnitField(*u, false);
    field->UnitField(*u, true);
  } else if (auto mb = ScriptRound::AsTile(object)) {
    field->MapBitField(*mb, false);
    field->MapBitField(*mb, true);
  }
}
