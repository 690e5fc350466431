/*
 * Carries out script actions such as "map win": the constructor finds the action word in a table,
 * checks the word count and calls the matching handler. Handlers take their words from run_ and
 * their object from t_, and many pass the work on to a small script class. Their results stay in
 * shared state: the room's lists and settings, the checkpoint in Game::uman, and the variables
 * that IfMapScript tests later. Handlers that need a room or an object return quietly without one,
 * while unknown words are reported through Note or Fail.
 */
#include "amap/scripts/MapCommands.h"

#include <cmath>

#include "Game.h"
#include "amap/Bit.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/Teams.h"
#include "amap/scripts/ChekPointActiovation.h"
#include "amap/scripts/ChekPointPlace.h"
#include "amap/scripts/FakePlayerMushroom.h"
#include "amap/scripts/FxScripter.h"
#include "amap/scripts/IfMapScript.h"
#include "amap/scripts/LockAllMap.h"
#include "amap/scripts/MapUnitCall.h"
#include "amap/scripts/MapZoneOrders.h"
#include "amap/scripts/NotYetBuilt.h"
#include "amap/scripts/OnsScript.h"
#include "amap/scripts/PopUpReader.h"
#include "amap/scripts/RunMicroGame.h"
#include "amap/scripts/RunUnicTriggers.h"
#include "amap/scripts/ScriptRound.h"
#include "amap/scripts/ScriptWords.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/MapTeleportation.h"
#include "game_core/gui/swf_pops/CallInfoPop.h"
#include "game_core/gui/swf_pops/CallMapPopUpBuilder.h"
#include "game_core/gui/swf_pops/CallweaponShop.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/FieldWeapon.h"
#include "platform/physics/PhysBody.h"
#include "sys/Sys.h"

namespace {
// The data key that marks a bonus unit as picked up.
const std::string TAKEN = "bonus_taken";

// Ties an action word to its handler. The word count is checked before the call, so a handler
// listed with 2 can count on Word(1) and Word(2).
struct Row {
  const char* action;
  int words;  // at least this many arguments
  void (MapCommands::*act)();
};
}  // namespace

// Constructing the object runs the command. The table is static, so it is built once and shared by
// later runs; its words are distinct, so the order of the rows has no effect.
MapCommands::MapCommands(OnsScript& run) : run_(run), t_(run.target) {
  static const Row rows[] = {
      {"bonus", 0, &MapCommands::ActBonus},     {"weapon", 1, &MapCommands::ActWeapon},
      {"win", 0, &MapCommands::ActWin},         {"winpoint", 0, &MapCommands::ActWinpoint},
      {"lose", 0, &MapCommands::ActLose},       {"pop", 2, &MapCommands::ActPop},
      {"chekpoint", 0, &MapCommands::ActChekpoint}, {"test", 0, &MapCommands::ActTest},
      {"call", 0, &MapCommands::ActCall},       {"game", 3, &MapCommands::ActGame},
      {"info", 0, &MapCommands::ActInfo},       {"fake", 1, &MapCommands::ActFake},
      {"shop", 0, &MapCommands::ActShop},       {"map", 0, &MapCommands::ActMap},
      {"script", 1, &MapCommands::ActScript},   {"blow", 0, &MapCommands::ActBlow},
      {"fx", 1, &MapCommands::ActFx},           {"lock", 0, &MapCommands::ActLock},
      {"trap", 2, &MapCommands::ActTrap},       {"goto", 0, &MapCommands::ActGoto},
      {"waypoint", 0, &MapCommands::ActWaypoint}, {"add", 1, &MapCommands::ActAdd},
      {"kill", 1, &MapCommands::ActKill},       {"start", 0, &MapCommands::ActStart},
      {"igc", 2, &MapCommands::ActIgc},         {"rv", 2, &MapCommands::ActRv},
      {"if", 2, &MapCommands::ActIf},           {"set", 1, &MapCommands::ActSet},
      {"unit", 1, &MapCommands::ActUnit},
  };
  for (const Row& r : rows) {
    if (run_.action != r.action) continue;
    // The return follows even when words are missing, so a known action that is too short is not
    // reported as unknown too.
    if (run_.NeedWords(r.words)) (this->*r.act)();
    return;
  }
  run_.Fail("Unknown action \"" + run_.action + "\"");
}

// Pays out a bonus unit and then removes it. Both services are checked before the unit is marked,
// so a unit that cannot be paid out stays available.
void MapCommands::ActBonus() {
  auto u = ScriptRound::AsUnit(t_);
  // Taken once: a second contact in the same frame finds it marked (or gone).
  if (!u || !ScriptRound::InCurrentRoom(u) || u->data.Has(TAKEN)) return;
  NotYetBuilt::Ops& ops = NotYetBuilt::ops;
  if (NotYetBuilt::Missing(&run_, ops.Bonus, "Bonus") || NotYetBuilt::Missing(&run_, ops.KillUnit, "KillUnit of UnitsLogic"))
    return;
  u->data.Set(TAKEN, true);
  // The number is the one AddBonus stored through KindOf, such as 2 for "health".
  ops.Bonus(int(u->data.Num(Data::BONUS)), ScriptRound::BodyPoint(*u), nullptr);
  // Asked again because the payout may itself have taken the unit out of the room.
  if (ScriptRound::InCurrentRoom(u)) ops.KillUnit(u);
}

// Arms the main unit with the named weapon; a unit whose action is "this transport" keeps what it
// has.
void MapCommands::ActWeapon() {
  std::shared_ptr<::Unit> u = ScriptRound::MainUnit();
  if (!u || u->on_action == "this transport") return;
  // The name is kept so that the former weapon can be built again if the new name fails.
  std::string before = u->w && u->w->weapon ? u->w->weapon->name : "";
  try {
    u->w = std::make_shared<FieldWeapon>(run_.Word(1));
    u->weapon = run_.Word(1);
  } catch (const std::exception&) {
    run_.Note("No weapon \"" + run_.Word(1) + "\"");
    if (before.empty()) return;
    try {
      // A failed construction above assigns nothing, so the unit still holds its old weapon here.
      // It is replaced by a new one of the same name, and if that fails too, the old one stays.
      u->w = std::make_shared<FieldWeapon>(before);
    } catch (const std::exception&) {
    }
  }
}

void MapCommands::ActWin() {
  if (Logic* l = ScriptRound::L()) l->WinGame();
}

void MapCommands::ActWinpoint() {
  ::Room* room = ScriptRound::CurrentRoom();
  if (!room || !t_) return;
  // The new area carries the line "map win", so acting on it comes back to this class and runs
  // ActWin.
  room->triggers.push_back(std::make_shared<Trigger>("on_action=map win", t_->LiveRectangle()));
}

void MapCommands::ActLose() {
  if (Logic* l = ScriptRound::L()) l->EndRound();
}

void MapCommands::ActPop() { PopUpReader(run_, t_); }

// One word serves both halves of a checkpoint: on a unit named "chekpoint" it sets the place up,
// and on the area made there, whose touch line is "map chekpoint", it activates it.
void MapCommands::ActChekpoint() {
  if (auto u = ScriptRound::AsUnit(t_)) {
    if (u->name == "chekpoint") ChekPointPlace place(u);
  } else if (auto area = ScriptRound::AsTrigger(t_)) {
    ChekPointActiovation touch(area, &run_);
  }
}

void MapCommands::ActTest() { Sys::Out("Its works!", "***TEST***"); }

void MapCommands::ActCall() { RunUnicTriggers calls(run_.args); }

void MapCommands::ActGame() {
  // The table only ensures at least three words; this turns away longer lines.
  if (run_.args_count != 3) {
    run_.Fail("\"game\" takes a game name, a win and a lose number");
    return;
  }
  int win = 0, lose = 0;
  if (!run_.Int(2, &win) || !run_.Int(3, &lose)) return;
  RunMicroGame game(run_.Word(1), win, lose);
}

// The object's own script text goes before the word, and "null" counts as no text. The table asks
// for no words, so the word is demanded here, only when there is no text to show.
void MapCommands::ActInfo() {
  std::string own = t_ ? t_->script : "";
  if (own == "null") own.clear();
  if (own.empty() && !run_.NeedWords(1)) return;
  CallInfoPop pop(own.empty() ? run_.Word(1) : own);
}

void MapCommands::ActFake() {
  auto area = ScriptRound::AsTrigger(t_);
  if (!area) return;
  if (run_.Word(1) != "player") {
    run_.Note("Unknown fake \"" + run_.Word(1) + "\"");
    return;
  }
  // The second word is optional; FakePlayerMushroom reacts only to "mushroom".
  FakePlayerMushroom fake(area, run_.Word(2));
}

void MapCommands::ActShop() {
  Logic* l = ScriptRound::L();
  if (!l || l->Ending() || !IngamePopMenu::CanShow()) return;
  IngamePopMenu::Show(std::make_shared<CallweaponShop>());
}

void MapCommands::ActMap() { CallMapPopUpBuilder mini(t_.get()); }

void MapCommands::ActScript() {
  if (auto area = ScriptRound::AsTrigger(t_)) MapZoneOrders orders(run_.args, area, &run_);
}

// Without a word the power is 32; a word that is not a number ends the command instead of falling
// back on 32.
void MapCommands::ActBlow() {
  int power = 32;
  if (run_.args_count > 0 && !run_.Int(1, &power)) return;
  if (!t_ || NotYetBuilt::Missing(&run_, NotYetBuilt::ops.Blow, "Blow of BulletsLogic")) return;
  MapPoint at = ScriptRound::PixelPoint(*t_);
  NotYetBuilt::ops.Blow(power, int(at.x), int(at.y));
}

void MapCommands::ActFx() {
  if (!t_) return;
  MapPoint at = ScriptRound::PixelPoint(*t_);
  FxScripter fx(run_.Word(1), at.x, at.y, &run_);
}

// Without words it locks the whole room, otherwise just one solid tile; in both cases by setting
// hp_basic to 0.
void MapCommands::ActLock() {
  if (run_.args_count == 0) {
    LockAllMap all;
    return;
  }
  ::Room* room = ScriptRound::CurrentRoom();
  // Written as a negated "less than" so that NaN is turned away too; the bound keeps the
  // conversion to int defined.
  if (!room || !t_ || !(std::fabs(t_->x) < 2147483647.0 && std::fabs(t_->y) < 2147483647.0)) return;
  // The object's own x and y taken as a cell, whatever its kind.
  if (MapBitPtr mb = room->Tile(int(t_->x), int(t_->y), ::Map::LAYER_MB_SOLID)) mb->hp_basic = 0;
}

// Makes an area work as a trap. Both numbers are read before the area is touched, so a bad one
// leaves it unchanged.
void MapCommands::ActTrap() {
  auto area = ScriptRound::AsTrigger(t_);
  if (!area) return;
  double period = 0, first = 0;
  if (!run_.Real(2, &period)) return;
  if (run_.args_count >= 3 && !run_.Real(3, &first)) return;
  area->on_frame_ID = 104;  // TRAP
  area->data.Set(Data::TRAP_TYPE, run_.Word(1));
  area->data.Set(Data::TRAP_TIMER, period);
  // Without a third word the area keeps the on_timer it had.
  if (run_.args_count >= 3) area->on_timer = std::trunc(first);  // whole seconds: "0.5" gives 0
}

// Two words are a position in the current room, as in "10 20"; otherwise the first word names the
// room, as in "cave 10 20".
void MapCommands::ActGoto() {
  ::Room* room = ScriptRound::CurrentRoom();
  if (!room) return;
  int x = 0, y = 0;
  if (run_.args_count == 2) {
    if (!run_.Int(1, &x) || !run_.Int(2, &y)) return;
    MapTeleportation go(room->name, x, y);
  } else {
    if (!run_.Int(2, &x) || !run_.Int(3, &y)) return;
    MapTeleportation go(run_.Word(1), x, y);
  }
}

// Adds a waypoint at the centre of a tile's cell: cell (3, 4) gives pixel (56, 72). The tile's
// script text serves as the id.
void MapCommands::ActWaypoint() {
  auto mb = ScriptRound::AsTile(t_);
  ::Room* room = ScriptRound::CurrentRoom();
  if (!mb || !room) return;
  int id = 0;
  // Text that is not a number gives id 0, whatever the failed read left behind.
  if (!ScriptWords::Int(mb->script, &id)) id = 0;
  room->waypoints.emplace_back(id, int(mb->x) * 16 + 8, int(mb->y) * 16 + 8);
}

void MapCommands::ActAdd() { OnAdd(run_, t_); }

void MapCommands::ActKill() { KillOnsInZone(t_, run_.Word(1)); }

// Stores the object's point in the same three fields that ChekPointActiovation fills, but without
// healing, coins or a light.
void MapCommands::ActStart() {
  ::Room* room = ScriptRound::CurrentRoom();
  if (!room || !t_ || !Game::uman) return;
  MapPoint at = ScriptRound::PixelPoint(*t_);
  // Tested before the first field is written, so an unusable position, NaN included, leaves the
  // old checkpoint whole.
  if (!(std::fabs(at.x) < 2147483647.0 && std::fabs(at.y) < 2147483647.0)) return;
  Game::uman->ch_room = room->name;
  Game::uman->ch_x = int(at.x);
  Game::uman->ch_y = int(at.y);
}

// Sets the value that IfMapScript tests as "#name". The table lives in Gh, so this works without a
// round, unlike ActRv.
void MapCommands::ActIgc() { Gh::IGC[run_.Word(1)] = run_.Word(2); }

// Sets the value that IfMapScript tests as "$name"; an older value of that name is replaced.
void MapCommands::ActRv() {
  if (Logic* l = ScriptRound::L()) l->round_vars[run_.Word(1)] = run_.Word(2);
}

void MapCommands::ActIf() { IfMapScript test(run_); }

// Changes one setting of the room. Only "backspeed" reads a second word; the others take their
// value from the tile's own cell.
void MapCommands::ActSet() {
  auto mb = ScriptRound::AsTile(t_);
  ::Room* room = ScriptRound::CurrentRoom();
  if (!mb || !room) return;
  const std::string& key = run_.Word(1);
  const int col = int(mb->x), row = int(mb->y);
  if (key == "backspeed") {
    int by = 0;
    // The number is added, so two tiles with 2 and 3 raise the speed by 5.
    if (run_.Int(2, &by)) room->back_speed += by;
  } else if (key == "toplimit") {
    // The limit is the row's upper edge, while "horizont" and "waterlevel" use its middle: row 4
    // gives 64 here and 72 there.
    room->min_y = row * 16.0;
  } else if (key == "camfocus") {
    room->cam_focus = ::Room::GetTagVec(col, row);
  } else if (key == "horizont") {
    room->horizont = row * 16 + 8;
  } else if (key == "waterlevel") {
    room->water_level = row * 16 + 8;
  } else {
    run_.Note("Unknown setting \"" + key + "\"");
  }
}

void MapCommands::ActUnit() { MapUnitCall each(run_); }

// Adds a light, a background bit or a unit at an object. A tile's x and y are cells and those of
// other objects are pixels, which is why the light and bit branches treat tiles apart.
void MapCommands::OnAdd(OnsScript& run, const std::shared_ptr<OnS>& object) {
  ::Room* room = ScriptRound::CurrentRoom();
  if (!room || !object) return;
  const std::string& what = run.Word(1);
  NotYetBuilt::Ops& ops = NotYetBuilt::ops;
  if (what == "light") {
    if (run.args_count != 2) return;
    LightPtr light = Light::ReadPreset(run.Word(2));
    if (!light) return;
    if (auto mb = ScriptRound::AsTile(object)) {
      // The pivot is the bit's: a placed tile keeps none of its own.
      const OnS& pivot = mb->bit ? static_cast<const OnS&>(*mb->bit) : *mb;
      // A tile in column 2 whose bit has a pivot_x of 8 puts the light at 40.
      light->x = mb->x * 16 + pivot.pivot_x;
      light->y = mb->y * 16 + pivot.pivot_y;
    } else {
      light->x = object->x;
      light->y = object->y;
    }
    room->lights.push_back(light);
  } else if (what == "bit") {
    if (NotYetBuilt::Missing(&run, ops.AddMapBit, "AddMapBit of MapLogic")) return;
    if (auto mb = ScriptRound::AsTile(object)) {
      std::string pack = mb->bit ? mb->bit->pack : "";
      // For a tile the word is looked for in the tile's own pack: "moss" on a tile of pack "cave"
      // becomes "cave.moss".
      ops.AddMapBit(int(mb->x), int(mb->y), ::Map::LAYER_MB_BACK_AUTO, mb->rotation, mb->scale,
                    pack + "." + run.Word(2), false);
    } else {
      // Other objects have their pixels turned into a cell, and the word is passed on as it
      // stands.
      ops.AddMapBit(::Map::GetMapCord(object->x), ::Map::GetMapCord(object->y), ::Map::LAYER_MB_BACK_AUTO,
                    object->rotation, object->scale, run.Word(2), false);
    }
  } else if (what == "unit") {
    // Units are added only at units; on a tile or an area the line does nothing.
    if (!ScriptRound::AsUnit(object) || NotYetBuilt::Missing(&run, ops.AddUnitLIST, "AddUnitLIST of UnitsLogic"))
      return;
    ops.AddUnitLIST(run.Word(2), object->x, object->y, object->rotation);
  } else {
    run.Note("Unknown thing to add \"" + what + "\"");
  }
}

// Clears one kind of thing from an object's box. Tiles and lights are collected first and removed
// afterwards, so the removal does not change a list that is still being walked.
void MapCommands::KillOnsInZone(const std::shared_ptr<OnS>& object, const std::string& kind) {
  ::Room* room = ScriptRound::CurrentRoom();
  if (!room || !object) return;
  NotYetBuilt::Ops& ops = NotYetBuilt::ops;
  if (kind == "bits") {
    // The layer-4 tiles under the object's box, taken from the room's own tiles so that a huge box
    // costs no more than the tiles there are.
    const double x0 = std::floor(object->x / 16), y0 = std::floor(object->y / 16);
    // An object at x 40 with width 32 starts in column 2 and ends before column 4, so columns 2
    // and 3 are hit.
    const double x1 = x0 + std::ceil(object->width / 16.0), y1 = y0 + std::ceil(object->height / 16.0);
    std::vector<std::pair<int, int>> cells;
    room->field.Walk(::Map::LAYER_MB_SOLID, [&](const TileRef& t) {
      if (t.x >= x0 && t.x < x1 && t.y >= y0 && t.y < y1) cells.emplace_back(t.x, t.y);
    });
    std::vector<MapBitPtr> doomed;
    for (const auto& [cx, cy] : cells)
      if (MapBitPtr mb = room->Tile(cx, cy, ::Map::LAYER_MB_SOLID)) doomed.push_back(mb);
    if (doomed.empty() || NotYetBuilt::Missing(&run_, ops.KillMapBit, "KillMapBit of MapLogic")) return;
    // Removing one tile may take others with it, so each is checked again just before its turn.
    for (const MapBitPtr& mb : doomed)
      if (ScriptRound::InCurrentRoom(mb)) ops.KillMapBit(mb, true);
  } else if (kind == "units") {
    if (!object->f_body || NotYetBuilt::Missing(&run_, ops.GetUnitsInRect, "GetUnitsInRect of Fzx")) return;
    // This branch measures by the body's bounds, not by the object's own x, y and size, so an
    // object without a body clears no units.
    PhysRect b = object->f_body->Bounds();
    std::vector<std::shared_ptr<::Unit>> inside;
    ops.GetUnitsInRect(MapRect{b.x, b.y, b.width, b.height}, inside, true);
    // Units are not removed here, only set to 0 hit points. Those with a basic value of 0 and
    // those with the player's team bit are spared.
    for (const auto& u : inside)
      if (u && u->hp_basic > 0 && !(u->team_id & Teams::PLAYER)) u->hp = 0;
  } else if (kind == "lights") {
    MapRect area = object->LiveRectangle();
    std::vector<LightPtr> gone;
    for (const LightPtr& l : room->lights)
      if (l && ScriptRound::Inside(area, l->x, l->y)) gone.push_back(l);
    // Removal goes through the round's map, so without a round the collected lights stay.
    if (GrubwickTheGame* g = ScriptRound::Round())
      for (const LightPtr& l : gone) g->map->RemoveLight(l);
  } else {
    run_.Note("Unknown thing to kill \"" + kind + "\"");
  }
}
