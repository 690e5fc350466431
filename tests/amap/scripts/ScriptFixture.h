#pragma once
// A headless round of a fixture map for the map-script tests, with recording stand-ins for the round
// operations the script commands call (ScriptServices).
//
//   ScriptFixture f;                       // the round of FixtureMap() up to its first room
//   f.Reset();                             // a restart: the map read again, records and stand-ins fresh
//   f.Run(f.Tr(2), "map rv a 1");          // the line as the area's "on_touch" (force-unlocked)
//   EXPECT_TRUE(f.Did("Blow 32 200 160")); // what the stand-ins were asked
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game.h"
#include "amap/Map.h"
#include "amap/scripts/ScriptServices.h"
#include "amap/scripts/OnsScript.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/TriggersLogic.h"
#include "microgames/MicroGame.h"
#include "platform/text/NumText.h"
#include "sys/Display.h"
#include "sys/SwfStage.h"
#include "support/MapText.h"
#include "support/RoundRun.h"

// Room "main": a brick floor in row 12 (columns 0 to 12) with a column under it at 5 (rows 13, 14), a
// plain tile at cell 20, 5 whose script is "7"; trigger areas 0 to 7 (below); two zombies, one inside
// area 2 and one on its right edge; a checkpoint above the floor, a gun bonus, a button, a jeep, a lift.
// Room "cave": an area called by number 2.
inline std::string FixtureMap() {
  MapText m;
  auto& main = m.Room("main");
  for (int x = 0; x <= 12; ++x) main.Tile(4, x, 12, "wls.brick");
  main.Tile(4, 5, 13, "wls.brick").Tile(4, 5, 14, "wls.brick").Tile(2, 20, 5, "grf.blds1", "7");
  main.Trigger("on_call=map if $last map rv both yes", 0, 0, 32, 32, 1);  // 0: the second of number 1
  main.Trigger("on_call=map rv last t1", 40, 0, 32, 32, 1);                // 1: the first of number 1
  main.Trigger("", 200, 160, 64, 64);                                      // 2: an area for area commands
  main.Trigger("on_call=map call 5 kss", 300, 0, 16, 16, 5);               // 3: calls itself
  main.Trigger("on_call=map call 7 kss", 320, 0, 16, 16, 6);               // 4 and 5 call each other
  main.Trigger("on_call=map call 6 kss", 340, 0, 16, 16, 7);
  main.Trigger("on_call=map rv won yes", 360, 0, 16, 16, 3);               // 6, 7: the micro-game's ends
  main.Trigger("on_call=map rv lost yes", 380, 0, 16, 16, 4);
  main.Unit("zombie", 220, 180).Unit("zombie", 264, 180).Unit("chekpoint", 100, 180);
  main.Unit("gun", 300, 100).Unit("button", 350, 100, "map rv pressed yes").Unit("jeep", 400, 100).Unit("lift", 450, 100);
  m.Room("cave").Trigger("on_call=map rv cave yes", 0, 0, 32, 32, 2);
  return m.Text();
}

struct ScriptFixture {
  RoundRun r;
  std::vector<std::string> calls;  // what the stand-ins were asked, in order
  size_t mark = 0;                 // log lines before this one belong to earlier cases

  ScriptFixture() {
    r.Start(FixtureMap());
    Install();
    mark = r.System().log.size();
  }
  ~ScriptFixture() {
    ScriptServices::services = {};
    Game::WireMap();
  }

  void Reset() {
    if (auto game = Game::microgame) game->FullClean();
    r.Round().RunRound();
    calls.clear();
    Install();
    mark = r.System().log.size();
  }

  Room& Main() const { return *r.Round().map->rooms.at("main"); }
  Room& Now() const { return *r.Round().map->room; }
  Logic& L() const { return r.L(); }
  TriggerPtr Tr(size_t i) const { return i < Main().triggers.size() ? Main().triggers[i] : nullptr; }
  // The n-th unit of that name in the current room.
  UnitPtr U(const std::string& name, int nth = 0) const {
    for (const UnitPtr& u : Now().units)
      if (u && u->name == name && nth-- == 0) return u;
    return nullptr;
  }
  MapBitPtr Tile(int x, int y, int z) const { return Main().Tile(x, y, z); }
  UnitPtr Hero() const { return L().player_logic->mainunit; }
  std::string Rv(const std::string& name) const {
    auto it = L().round_vars.find(name);
    return it == L().round_vars.end() ? "<unset>" : it->second;
  }
  bool Did(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
  // Log lines since the last Reset that hold the text, or that are exactly the line.
  int Logged(const std::string& needle) {
    const auto& log = r.System().log;
    return int(std::count_if(log.begin() + long(std::min(mark, log.size())), log.end(),
                             [&](const std::string& l) { return l.find(needle) != std::string::npos; }));
  }
  int LoggedLine(const std::string& line) {
    const auto& log = r.System().log;
    return int(std::count(log.begin() + long(std::min(mark, log.size())), log.end(), line));
  }

  // The line as the object's event (force-unlocked unless `lock`), or as a line given as text.
  void Run(const std::shared_ptr<OnS>& who, const std::string& line, const std::string& event = "on_touch",
           const std::shared_ptr<OnS>& other = nullptr, bool lock = false) {
    if (event.empty()) {
      OnsScript run(who, other, line, true, !lock, true);
      return;
    }
    std::string* field = event == "script" ? &who->script : who->EventByName(event);
    ASSERT_NE(field, nullptr) << event;
    *field = line;
    OnsScript run(who, other, event, true, !lock);
  }

  template <class T>
  std::shared_ptr<T> PopUp() const {
    for (const auto& c : Sys::screen->swf->content->Children())
      if (auto p = std::dynamic_pointer_cast<T>(c)) return p;
    return nullptr;
  }

  static std::string N(double v) { return NumText::Of(v); }

  void Install() {
    ScriptServices& o = ScriptServices::services;
    o.KillUnit = [this](const UnitPtr& u) {
      calls.push_back("KillUnit " + u->name);
      r.Round().map->RemoveUnit(u);
    };
    o.SetUnit = [this](const UnitPtr& u) {
      calls.push_back("SetUnit " + u->name + " " + N(u->x) + " " + N(u->y));
      Now().units.push_back(u);
    };
    o.AddUnitLIST = [this](const std::string& n, double x, double y, double rot) {
      calls.push_back("AddUnitLIST " + n + " " + N(x) + " " + N(y) + " " + N(rot));
    };
    o.GetUnitsInRect = [this](const MapRect& b, std::vector<UnitPtr>& out, bool full) {
      calls.push_back("GetUnitsInRect " + N(b.x) + " " + N(b.y) + " " + N(b.width) + " " + N(b.height) +
                      (full ? " full" : " touching"));
      for (const UnitPtr& u : Now().units)
        if (u->x >= b.x && u->y >= b.y && u->x < b.x + b.width && u->y < b.y + b.height) out.push_back(u);
    };
    o.Blow = [this](int p, int x, int y) {
      calls.push_back("Blow " + std::to_string(p) + " " + std::to_string(x) + " " + std::to_string(y));
    };
    o.ApearBullet = [this](double x, double y, int id, double dir) {
      calls.push_back("ApearBullet " + N(x) + " " + N(y) + " " + std::to_string(id) + " " + N(dir));
    };
    o.AddChip = [this](int n, int kind, double x, double y, double a, double len) {
      calls.push_back("AddChip " + std::to_string(n) + " " + std::to_string(kind) + " " + N(a) + " " + N(len));
    };
    o.AddChipRound = [this](double x, double y, int kind, int n, double len) {
      calls.push_back("AddChipRound " + N(x) + " " + N(y) + " " + std::to_string(kind) + " " + std::to_string(n) +
                      " " + N(len));
    };
    o.PlaceFx = [this](double x, double y, double rot, int id) { calls.push_back("PlaceFx " + std::to_string(id)); };
    o.KillMapBit = [this](const MapBitPtr& mb, bool bridge) {
      calls.push_back("KillMapBit " + N(mb->x) + " " + N(mb->y) + (bridge ? " bridge" : ""));
      r.Round().map->SwitchMapBit(int(mb->x), int(mb->y), mb->z, 0, 1, nullptr);
    };
    o.AddMapBit = [this](int x, int y, int z, double rot, double s, const std::string& bit, bool px) {
      calls.push_back("AddMapBit " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + " " +
                      bit);
    };
    o.ToTransport = [this](const UnitPtr& u) { calls.push_back("ToTransport " + u->name); };
    o.MoveKinToNextPoint = [this](const UnitPtr& u) { calls.push_back("MoveKinToNextPoint " + u->name); };
    o.Switch = [this](const UnitPtr& u) { calls.push_back("Switch " + u->name); };
    o.OnsCleanPop = [this](const std::shared_ptr<OnS>&) { calls.push_back("OnsCleanPop"); };
    o.SetOnframe = [this](OnS& ons) {
      calls.push_back("SetOnframe " + ons.on_frame);
      ons.on_frame_ID = ons.on_frame == "reactive" ? 12 : 0;
    };
    o.Bonus = [this](int kind, std::optional<MapPoint> at, const std::shared_ptr<Uman>&) {
      calls.push_back("Bonus " + std::to_string(kind) + (at ? " " + N(at->x) + " " + N(at->y) : ""));
    };
  }
};
