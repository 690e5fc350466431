// Every shipped map checked as data: the places the hero must reach stand where he can stand (not inside
// a solid tile), and every name the maps and the catalogues use resolves in the shipped data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Game.h"
#include "amap/Bit.h"
#include "amap/Map.h"
#include "amap/MapServices.h"
#include "amap/Room.h"
#include "amap/Teams.h"
#include "amap/Unit.h"
#include "amap/WeatherPresets.h"
#include "amap/scripts/ScriptWords.h"
#include "parts/weapons/WeArePons.h"
#include "parts/weapons/Weapon.h"
#include "platform/files/FileSystem.h"
#include "season/SeasonRun.h"
#include "snd/SounDuck.h"
#include "sys/Disk.h"
#include "sys/Lan.h"
#include "sys/Sys.h"
#include "sys/floppy/Floppy.h"

namespace {

struct Shipped {
  std::string season;
  int ep = 0;
  std::string text;
  std::string Name() const { return season + " episode " + std::to_string(ep); }
};

// Every episode file of every built-in season folder.
std::vector<Shipped> ShippedMaps() {
  std::vector<Shipped> out;
  const std::string maps = Sys::disk->folder_app + "maps/";
  for (const std::string& season : FileSystem::List(maps)) {
    if (!FileSystem::IsDir(maps + season)) continue;
    for (int ep = 1; ep <= season::EPISODES; ++ep)
      if (FileSystem::IsFile(maps + season + "/" + std::to_string(ep) + ".xml"))
        out.push_back({season, ep, Game::disk->OpenMap(season, ep, true)});
  }
  return out;
}

int Cell(double px) { return int(std::floor(px / 16)); }

// A solid placed tile covers the pixel point.
bool InSolid(const Room& room, double px, double py) {
  MapBitPtr t = room.Tile(Cell(px), Cell(py), Map::LAYER_MB_SOLID);
  return t && t->solid;
}

// A script line as the events hold it, with the object that runs it.
struct Line {
  const Room* room;
  const OnS* holder;  // the scripted object (a placed tile's bit for a tile without an object of its own)
  std::string text;
  std::string where;
};

std::string At(double x, double y) { return std::to_string(int(x)) + ", " + std::to_string(int(y)); }

// Every line a room's objects hold: trigger areas, units (their switch line too) and placed tiles.
std::vector<Line> Lines(const Room& room) {
  std::vector<Line> out;
  auto add = [&](const OnS* o, const std::string& text, const std::string& where) {
    if (!text.empty()) out.push_back({&room, o, text, where});
  };
  for (const TriggerPtr& t : room.triggers)
    for (int i = 0; i < int(OnS::ON_ACTIONS.size()); ++i)
      if (std::string(OnS::ON_ACTIONS[size_t(i)]) != "on_frame") add(t.get(), t->Event(i), "area at " + At(t->x, t->y));
  for (const UnitPtr& u : room.units) {
    for (int i = 0; i < int(OnS::ON_ACTIONS.size()); ++i)
      if (std::string(OnS::ON_ACTIONS[size_t(i)]) != "on_frame") add(u.get(), u->Event(i), "unit " + u->name);
    add(u.get(), u->script, "unit " + u->name + " (its switch line)");
  }
  room.field.Walk([&](const TileRef& t) {
    for (int i = 0; i < int(OnS::ON_ACTIONS.size()); ++i)
      if (std::string(OnS::ON_ACTIONS[size_t(i)]) != "on_frame")
        add(t.GetBit().get(), t.Event(i), "tile at cell " + std::to_string(t.x) + ", " + std::to_string(t.y));
  });
  return out;
}

// Checks one line's names and door targets; lines that hold lines ("if", "unit") are checked in turn.
void CheckLine(const Map& map, const Line& line, const std::string& ep) {
  SCOPED_TRACE(ep + ", " + line.where + ": " + line.text);
  std::vector<std::string> w = ScriptWords::Split(line.text);
  if (w.size() < 2) return;
  const std::string& act = w[1];
  auto word = [&](size_t i) { return i + 1 < w.size() ? w[i + 1] : std::string(); };  // argument i from 1
  for (size_t i = 2; i + 2 < w.size(); ++i)
    if (w[i] == "lock") {
      EXPECT_TRUE(FileSystem::IsDir(Sys::disk->folder_app + "textures/lockers/" + w[i + 1]))
          << "no PIN pad pictures " << w[i + 1];
      break;
    }
  std::vector<std::string> args;
  for (size_t i = 2; i < w.size(); ++i)
    if (w[i] != "dae" && w[i] != "kss") args.push_back(w[i]);
  if (act == "goto") {
    std::string room = args.size() == 2 ? line.room->name : (args.empty() ? "" : args[0]);
    int x = 0, y = 0;
    const size_t at = args.size() == 2 ? 0 : 1;
    ASSERT_TRUE(args.size() > at + 1 && ScriptWords::Int(args[at], &x) && ScriptWords::Int(args[at + 1], &y));
    ASSERT_TRUE(map.rooms.count(room)) << "the door leads to a room the map lacks: " << room;
    EXPECT_FALSE(InSolid(*map.rooms.at(room), x, y)) << "the door leads into a solid tile of " << room;
  } else if (act == "info") {
    const std::string name = line.holder && !line.holder->script.empty() ? line.holder->script : word(1);
    EXPECT_TRUE(FileSystem::IsFile(Sys::disk->folder_app + "textures/infos/" + name + ".png"))
        << "no info picture " << name;
  } else if (act == "weapon") {
    EXPECT_TRUE(Game::wp->weapons.count(word(1))) << "no weapon " << word(1);
  } else if (act == "add" && word(1) == "unit") {
    EXPECT_NE(Unit::Find(word(2)), nullptr) << "no unit " << word(2);
  } else if (act == "add" && word(1) == "bit") {
    const Bit* own = dynamic_cast<const Bit*>(line.holder);
    const std::string key = own ? own->pack + "." + word(2) : word(2);
    EXPECT_NE(Bit::Find(key), nullptr) << "no bit " << key;
  } else if (act == "fx") {
    EXPECT_EQ(word(1), "sparks") << "no scripted effect " << word(1);
  } else if (act == "pop" && (word(1) == "bs" || word(1) == "bigstring")) {
    EXPECT_FALSE(Lan::BigGo(word(2)).empty()) << "no long phrase " << word(2);
  } else if (act == "if") {
    std::vector<std::string> rest;
    for (const std::string& a : args)
      if (a.empty() || (a[0] != '$' && a[0] != '#')) rest.push_back(a);
    CheckLine(map, {line.room, line.holder, ScriptWords::Join(rest), line.where + " (its if)"}, ep);
  } else if (act == "unit") {
    CheckLine(map, {line.room, nullptr, "this " + ScriptWords::Join(args), line.where + " (its unit line)"}, ep);
  }
}

// The action a line starts, "" for none.
std::string ActionOf(const std::string& line) {
  std::vector<std::string> w = ScriptWords::Split(line);
  return w.size() < 2 ? "" : w[1];
}

class SeasonData : public ::testing::Test {
 protected:
  RoundRun r{season::RunOptions()};
  void SetUp() override {
    r.Start("");
    // The whole catalogues, as the editor and the map generator load them.
    Bit::AllBitsLoader();
    Unit::AllUnitsLoader();
  }
};

}  // namespace

TEST_F(SeasonData, EveryPlaceTheHeroMustReachStandsWhereHeCanStand) {
  const std::vector<Shipped> maps = ShippedMaps();
  ASSERT_GE(maps.size(), size_t(season::EPISODES));
  for (const Shipped& s : maps) {
    SCOPED_TRACE(s.Name());
    Map map;
    ASSERT_TRUE(map.ReadMap(s.text));
    bool start = false;
    for (const auto& [name, room] : map.rooms) {
      SCOPED_TRACE("room " + name);
      // Waypoints and the start (the checkpoint of "map start"): the cell centres of their tiles.
      room->field.Walk([&](const TileRef& t) {
        for (int i = 0; i < int(OnS::ON_ACTIONS.size()); ++i) {
          const std::string act = ActionOf(t.Event(i));
          if (act != "waypoint" && act != "start") continue;
          start = start || act == "start";
          EXPECT_FALSE(InSolid(*room, t.x * 16 + 8, t.y * 16 + 8))
              << "the " << act << " tile at cell " << t.x << ", " << t.y << " stands inside a solid tile";
        }
      });
      // Every unit (checkpoint posts, bonuses, enemies, vehicles, switches) by its position.
      for (const UnitPtr& u : room->units)
        EXPECT_FALSE(InSolid(*room, u->x, u->y)) << "the unit " << u->name << " at " << At(u->x, u->y)
                                                  << " stands inside a solid tile";
      // Areas the hero must reach (by the action key or by touching them): at least one cell is free.
      for (const TriggerPtr& t : room->triggers) {
        if (t->on_action.empty() && t->on_player_touch.empty()) continue;
        bool free = false;
        for (int cx = Cell(t->x); cx <= Cell(t->x + t->width - 1) && !free; ++cx)
          for (int cy = Cell(t->y); cy <= Cell(t->y + t->height - 1) && !free; ++cy)
            free = !InSolid(*room, cx * 16 + 8, cy * 16 + 8);
        EXPECT_TRUE(free) << "the area at " << At(t->x, t->y) << " lies wholly inside solid tiles";
      }
    }
    EXPECT_TRUE(start) << "no start tile: the hero would start at 0, 0 of main";
    // A hero who comes back (at the start or a checkpoint post) appears out of every enemy gun's reach.
    for (const auto& [name, room] : map.rooms) {
      std::vector<std::pair<double, double>> back;
      room->field.Walk([&](const TileRef& t) {
        for (int i = 0; i < int(OnS::ON_ACTIONS.size()); ++i)
          if (ActionOf(t.Event(i)) == "start") back.emplace_back(t.x * 16 + 8, t.y * 16 + 8);
      });
      for (const UnitPtr& u : room->units)
        if (u->name == "chekpoint") back.emplace_back(u->x, u->y);
      for (const UnitPtr& u : room->units) {
        if (!(u->team_id & (Teams::BAD | Teams::ZOMBIES)) || u->weapon.empty() || !Game::wp->weapons.count(u->weapon))
          continue;
        const double reach = Game::wp->weapons.at(u->weapon)->range + 32;
        for (auto [x, y] : back)
          EXPECT_FALSE(std::fabs(u->x - x) < reach && std::fabs(u->y - y) < 48)
              << "room " << name << ": the " << u->name << " at " << At(u->x, u->y) << " has the hero coming back at "
              << At(x, y) << " in its gun's reach";
      }
    }
    // Door targets and the names the lines use.
    for (const auto& [name, room] : map.rooms)
      for (const Line& line : Lines(*room)) CheckLine(map, line, s.Name());
  }
}

TEST_F(SeasonData, EveryNameTheCataloguesUseResolves) {
  // Effects, guns and the lines of every unit and bit definition.
  Map none;
  Room nowhere("nowhere");
  for (const auto& [name, u] : Unit::Units) {
    if (!u) continue;
    SCOPED_TRACE("unit " + name);
    if (!u->fx_ondeath.empty()) {
      EXPECT_NE(MapServices::services.FxIdOf(u->fx_ondeath), 0) << "no effect " << u->fx_ondeath;
    }
    if (!u->weapon.empty()) {
      EXPECT_TRUE(Game::wp->weapons.count(u->weapon)) << "no weapon " << u->weapon;
    }
    for (int i = 0; i < int(OnS::ON_ACTIONS.size()); ++i)
      if (std::string(OnS::ON_ACTIONS[size_t(i)]) != "on_frame") CheckLine(none, {&nowhere, u.get(), u->Event(i), name}, "units");
  }
  for (const auto& [key, b] : Bit::Bits) {
    if (!b) continue;
    SCOPED_TRACE("bit " + key);
    if (!b->fx_ondeath.empty()) {
      EXPECT_NE(MapServices::services.FxIdOf(b->fx_ondeath), 0) << "no effect " << b->fx_ondeath;
    }
    for (int i = 0; i < int(OnS::ON_ACTIONS.size()); ++i)
      if (std::string(OnS::ON_ACTIONS[size_t(i)]) != "on_frame") CheckLine(none, {&nowhere, b.get(), b->Event(i), key}, "bits");
  }
  // Every gun's shot sounds.
  for (const auto& [name, w] : Game::wp->weapons) {
    if (w) {
      EXPECT_GE(Game::sound->SoundSetIndex(w->sound_model), 0) << "gun " << name << ": no sounds " << w->sound_model;
    }
  }
  // Every room's backdrop and weather.
  const std::vector<std::string> presets = WeatherPresets::AllPresets();
  for (const Shipped& s : ShippedMaps()) {
    SCOPED_TRACE(s.Name());
    Map map;
    ASSERT_TRUE(map.ReadMap(s.text));
    for (const auto& [name, room] : map.rooms) {
      if (!room->background.empty()) {
        EXPECT_TRUE(FileSystem::IsFile(Sys::disk->folder_app + "textures/backgrounds/" + room->background + ".png"))
            << "room " << name << ": no backdrop " << room->background;
      }
      if (!room->weather.empty()) {
        EXPECT_NE(std::find(presets.begin(), presets.end(), room->weather), presets.end())
            << "room " << name << ": no weather " << room->weather;
      }
    }
  }
}

TEST(SeasonDataRounds, EveryEpisodeStartsWithEveryPictureAndSoundItNames) {
  // Drawn and heard: each episode's round with its view, a few seconds in, logs no missing file, sound,
  // unit or bit.
  for (int ep = 1; ep <= season::EPISODES; ++ep) {
    SCOPED_TRACE("zomtober episode " + std::to_string(ep));
    RoundRun::Options o = season::RunOptions();
    o.with_view = true;
    RoundRun round(o);
    season::Start(round, ep);
    round.Run(120);
    const std::string app_file = "File DNE " + Sys::disk->folder_app;  // the new player's own files may be missing
    for (const std::string& missing : {app_file, std::string("Sound DNE"), std::string("Cant create unit"),
                                       std::string("Bit do not exist"), std::string("[ErrorCatcher]"),
                                       std::string("No atlas picture"), std::string("Unknown effect")})
      EXPECT_EQ(round.Count(missing), 0) << missing;
  }
}
