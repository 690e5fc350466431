// Map script lines over any bytes, run by the objects of a running round: never a crash or a hang.
// The game starts headless once; every input restarts the round of a small map and runs up to eight
// lines (split at newlines). The first byte of a line picks who runs it and how (event, other party,
// PIN lock honoured or not); the rest is the line. The round operations still being built get simple
// stand-ins, so the commands behind them run too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Game.h"
#include "Main.h"
#include "amap/Map.h"
#include "amap/scripts/ScriptServices.h"
#include "amap/scripts/OnsScript.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "microgames/MicroGame.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/files/FileSystem.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"

namespace {
// Pick takes objects from this map by position or cell, so the order and coordinates matter: the
// third xger of "main", its first and fourth u, and the tile at x 20, y 5, z 2. The third xger
// spans 200 to 264 across and 160 to 224 down, so it covers both zombies. The room "cave" has one
// xger and no units, so after a change to it several picks come back null.
const char* kMap =
    "<map><settings><last_room>main</last_room><version>1</version><saved_at>0</saved_at><uid/></settings>"
    "<room><settings><name>main</name></settings><xgers>"
    "<xger script=\"on_call=map rv a 1\" x=\"0\" y=\"0\" width=\"32\" height=\"32\" u=\"1\"/>"
    "<xger script=\"on_call=map call 2, on_touch=map win\" x=\"40\" y=\"0\" width=\"32\" height=\"32\" u=\"2\"/>"
    "<xger script=\"\" x=\"200\" y=\"160\" width=\"64\" height=\"64\" u=\"0\"/>"
    "</xgers><lights/><units>"
    "<u name=\"zombie\" x=\"220\" y=\"180\" db=\"0\" scale=\"1\" script=\"\"/>"
    "<u name=\"zombie\" x=\"222\" y=\"182\" db=\"0\" scale=\"1\" script=\"\"/>"
    "<u name=\"chekpoint\" x=\"100\" y=\"180\" db=\"0\" scale=\"1\" script=\"\"/>"
    "<u name=\"button\" x=\"350\" y=\"100\" db=\"0\" scale=\"1\" script=\"this switch\"/>"
    "<u name=\"gun\" x=\"300\" y=\"100\" db=\"0\" scale=\"1\" script=\"\"/>"
    "</units><field><z id=\"4\"><x id=\"5\"><y id=\"12\" bit=\"wls.brick\" rotation=\"0\" scale=\"1\" script=\"\"/>"
    "<y id=\"13\" bit=\"wls.brick\" rotation=\"0\" scale=\"1\" script=\"\"/></x></z>"
    "<z id=\"2\"><x id=\"20\"><y id=\"5\" bit=\"grf.blds1\" rotation=\"0\" scale=\"1\" script=\"7\"/></x></z>"
    "</field></room>"
    "<room><settings><name>cave</name></settings><xgers>"
    "<xger script=\"on_call=map goto main 1 1\" x=\"0\" y=\"0\" width=\"32\" height=\"32\" u=\"2\"/>"
    "</xgers><lights/><units/><field/></room></map>";

// Null while there is no round or no map. The pointer owns nothing and a line may change the room,
// so callers ask again each time instead of keeping it.
Room* Current() { return Game::g && Game::g->map ? Game::g->map->room.get() : nullptr; }

void StandIns() {
  ScriptServices& o = ScriptServices::services;
  o.KillUnit = [](const UnitPtr& u) {
    if (Current()) Game::g->map->RemoveUnit(u);
  };
  o.SetUnit = [](const UnitPtr& u) {
    // The cap keeps spawning lines from growing the room without end: once 64 units are present, a
    // further one is dropped.
    if (Current() && Current()->units.size() < 64) Current()->units.push_back(u);
  };
  o.AddUnitLIST = [](const std::string&, double, double, double) {};
  // Appends to out without clearing it. A unit counts by its x and y alone, left and top edges
  // included, right and bottom excluded: with x 200 and width 64, a unit at 200 is in and one at
  // 264 is out.
  o.GetUnitsInRect = [](const MapRect& b, std::vector<UnitPtr>& out, bool) {
    if (Room* r = Current())
      for (const UnitPtr& u : r->units)
        if (u->x >= b.x && u->y >= b.y && u->x < b.x + b.width && u->y < b.y + b.height) out.push_back(u);
  };
  o.Blow = [](int, int, int) {};
  o.ApearBullet = [](double, double, int, double) {};
  o.AddChip = [](int, int, double, double, double, double) {};
  o.AddChipRound = [](double, double, int, int, double) {};
  o.PlaceFx = [](double, double, double, int) {};
  o.KillMapBit = [](const MapBitPtr& mb, bool) {
    if (Current()) Game::g->map->SwitchMapBit(int(mb->x), int(mb->y), mb->z, 0, 1, nullptr);
  };
  o.AddMapBit = [](int, int, int, double, double, const std::string&, bool) {};
  o.ToTransport = [](const UnitPtr&) {};
  o.MoveKinToNextPoint = [](const UnitPtr&) {};
  // A switch runs its unit's own line with the lock honoured, as the brain dispatcher does.
  o.Switch = [](const UnitPtr& u) { OnsScript run(u, nullptr, "script", true, false); };
  o.OnsCleanPop = [](const std::shared_ptr<OnS>&) {};
  o.SetOnframe = [](OnS& ons) { ons.on_frame_ID = int(ons.on_frame.size()); };
  o.Bonus = [](int, std::optional<MapPoint>, const std::shared_ptr<Uman>&) {};
}

bool Start() {
  // A writable array, because mkdtemp fills in the X characters in place.
  char folder[] = "/tmp/fuzz_script_XXXXXX";
  if (!mkdtemp(folder)) return false;
  const std::string tmp = std::string(folder) + "/";
  // Set before the app starts, so that the documents, storage, desktop and marker folders all lie
  // under the fresh temporary folder; only folder_app points at the source data.
  DeviceFacts f;
  f.platform = "pc";
  f.folder_app = GW_SOURCE_DATA_DIR;
  f.folder_documents = tmp + "documents/";
  f.folder_storage = tmp + "storage/";
  f.folder_desktop = tmp + "desktop/";
  f.dev_marker_folder = tmp + "marker/";
  f.headless = f.injected = true;
  FileSystem::MakeDirs(f.folder_documents);
  FileSystem::MakeDirs(f.folder_storage);
  Device::Facts() = f;
  AppOptions ao;
  ao.headless = true;
  ao.width = 320;
  ao.height = 240;
  if (!App::Get().Start(ao)) return false;
  Sys::log_sink = [](const std::string&) {};
  Main::Start("pc");
  // The menu takes a number of steps to appear; the bound turns a stalled start into a false
  // return instead of an endless loop.
  for (int i = 0; i < 200 && !Game::mainMenu; ++i) App::Get().Step();
  if (!Game::mainMenu) return false;
  Sys::Clean();
  Game::Clean(false);
  if (Game::screen) Game::screen->SetSizes();
  GrubwickTheGame::Start(kMap, nullptr, false);
  StandIns();
  // The app's own static would shut it down after the audio statics are gone: shut it down first.
  std::atexit([] { App::Get().Shutdown(); });
  return true;
}

// Sizes are checked on every pick because an earlier line may have removed units or changed the
// room. The shared pointer keeps the picked object alive even if its own line removes it from the
// room. Callers must accept null.
std::shared_ptr<OnS> Pick(int who) {
  Room* room = Current();
  if (!room) return nullptr;
  switch (who) {
    case 0: return room->triggers.size() > 2 ? room->triggers[2] : nullptr;
    case 1: return room->units.empty() ? nullptr : room->units.front();
    case 2: return room->Tile(20, 5, 2);
    case 3: return room->units.size() > 3 ? room->units[3] : nullptr;
    case 4: return room->triggers.empty() ? nullptr : room->triggers.back();
    default: return Game::g->logic->player_logic->mainunit;
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = Start();
  if (!ready) std::abort();
  std::string all(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  size_t from = 0;
  // The test is <= so that text after a final newline still counts: "a\n" gives "a" and an empty
  // line, and empty input gives one empty line. Text beyond the eighth line is ignored.
  while (from <= all.size() && lines.size() < 8) {
    size_t at = all.find('\n', from);
    lines.push_back(all.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  for (const std::string& l : lines) {
    if (!Game::g || !Game::g->logic) break;
    // Unsigned, so that bytes above 127 do not give a negative remainder below. Example: 'A' is
    // 65, so 65 % 6 = 5 picks the player's unit, bit 0x40 is set and 8 % 6 = 2 makes the tile the
    // other party, the lock is not honoured, and 32 % 5 = 2 selects "on_call".
    const unsigned char how = l.empty() ? 0 : static_cast<unsigned char>(l[0]);
    const std::string line = l.empty() ? l : l.substr(1);
    std::shared_ptr<OnS> me = Pick(how % 6);
    std::shared_ptr<OnS> other = (how & 0x40) ? Pick((how >> 3) % 6) : nullptr;
    const bool honour_lock = how & 0x80;
    // Two ways in: the text is handed over directly, which also works without an object, or it is
    // stored in the object's event field and run by event name. A stored line stays there, so
    // later lines of the same input can set it off.
    if ((how & 0x20) || !me) {
      OnsScript run(me, other, line, true, !honour_lock, true);
    } else {
      const char* events[] = {"on_touch", "on_action", "on_call", "on_death", "script"};
      const std::string event = events[(how >> 1) % 5];
      std::string* field = event == "script" ? &me->script : me->EventByName(event);
      if (field) *field = line;
      OnsScript run(me, other, event, true, !honour_lock);
    }
    App::Get().Step();
  }
  if (auto game = Game::microgame) game->FullClean();
  if (Game::g) Game::g->RunRound();
  StandIns();
  return 0;
}
