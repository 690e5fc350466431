/*
 * Turns the touch of a checkpoint area into its effects, in one pass from the stored position to
 * the coins. The area and its checkpoint unit are tied together by the unit id in the area's HEAD
 * slot, which ChekPointPlace writes. Taking the area out of the room is what makes a second call
 * stop at the opening test.
 */
#include "amap/scripts/ChekPointActiovation.h"

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/scripts/ScriptServices.h"
#include "amap/scripts/ScriptRound.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/TriggersLogic.h"
#include "game_core/gui/DaddyGui.h"
#include "game_core/gui/DataBOard.h"
#include "parts/coins/Coiner.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Umanity.h"
#include "snd/SounDuck.h"
#include "sys/Sys.h"

namespace {
constexpr int GUN = 1;        // bonus kind
constexpr int ROTATION = 6;   // light behaviour
}  // namespace

ChekPointActiovation::ChekPointActiovation(const std::shared_ptr<Trigger>& area, OnsScript* run) {
  Room* room = ScriptRound::CurrentRoom();
  Logic* logic = ScriptRound::L();
  if (!area || !room || !logic || !ScriptRound::InCurrentRoom(area)) return;

  Sys::Out("ChekPointActivation", "ChekPointActiovation");
  MapPoint at = ScriptRound::BodyPoint(*area);
  // Half the size leads from the corner to the centre: a 32 x 32 area adds 16 each way.
  at.x += area->width / 2.0;
  at.y += area->height / 2.0;
  if (Game::sound) Game::sound->GameSound("chekpoint", at.x, at.y);
  if (Game::uman) {
    Game::uman->ch_room = room->name;
    Game::uman->ch_x = int(at.x);
    Game::uman->ch_y = int(at.y);
  }
  if (logic->triggers_logic) logic->triggers_logic->RemoveTrigger(area);

  // The search runs from the back, so the unit added last wins if an id occurs twice. Without a
  // match the unit's CONDITION and the light are skipped, but healing and coins still follow.
  UnitPtr post;
  if (area->data.Has(Data::HEAD))
    for (auto it = room->units.rbegin(); it != room->units.rend() && !post; ++it)
      if (*it && (*it)->id == int(area->data.Num(Data::HEAD))) post = *it;
  if (post) post->data.Set(Data::CONDITION, 0.1);

  if (Game::uman)
    Game::uman->Lambda([](Uman& h) {
      if (h.unit) {
        h.unit->hp = h.unit->hp_basic;
        h.unit->infire = 0;
      }
      // The >= 0 test keeps a hero without a skill from matching a skill index that is also
      // negative.
      if (h.skill >= 0 && h.skill == Skills::chekgun) ScriptServices::services.Bonus(GUN, std::nullopt, h.shared_from_this());
      if (h.unit) h.unit->jet_current = h.unit->jet;
    });
  GrubwickTheGame* g = Game::g;
  if (g && g->gui && g->gui->dataBoard) g->gui->dataBoard->ShakeAll();
  if (post) {
    auto light = std::make_shared<Light>(Light::omni, post->x, post->y - 4, 0, 0xFFA3A3, "", 1, 0.2, 2, 5, ROTATION);
    light->data.Set(Data::ROTATION, 0.05);
    room->lights.push_back(light);
  }
  if (Game::coiner) Game::coiner->AddToLevelCoins(COINS, true, at.x, at.y);
}
