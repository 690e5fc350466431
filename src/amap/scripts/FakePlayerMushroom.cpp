/*
 * Puts an enemy double of hero 0 into the current room; without an area, a room or a hero with a
 * unit it adds nothing.
 */
#include "amap/scripts/FakePlayerMushroom.h"

#include "Game.h"
#include "amap/Map.h"
#include "amap/Teams.h"
#include "amap/scripts/ScriptRound.h"
#include "parts/uman/Umanity.h"

FakePlayerMushroom::FakePlayerMushroom(const std::shared_ptr<Trigger>& area, const std::string& extra) {
  Room* room = ScriptRound::CurrentRoom();
  UmanPtr first = Game::uman ? Game::uman->Hero(0) : nullptr;
  if (!area || !room || !first) return;
  UnitPtr copy = first->GetUnit();
  if (!copy) return;
  copy->x = area->center_x;
  copy->y = area->center_y;
  copy->team_id = Teams::BAD;
  // Drops the slots that came from the hero, so a search by slot, such as KillBossChek's, does not
  // find the double.
  copy->data.Clear();
  if (extra == "mushroom") {
    copy->light = "0:0xacfff9::1:0:2:3";
    copy->on_frame_ID = 1004;  // FX_ART
    copy->hp = 1;
  }
  room->units.push_back(copy);
}
