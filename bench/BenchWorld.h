#pragma once
// Set-ups that several benchmark programs share.
#include <string>

#include "Game.h"
#include "Main.h"
#include "parts/coins/Coiner.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Garderob.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/FinishWeapons.h"
#include "parts/weapons/WeArePons.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "playerdata/User.h"
#include "snd/SounDuck.h"
#include "sys/Disk.h"
#include "sys/RoundRandom.h"
#include "sys/Sys.h"

// The game parts on the shipped data folder without a window or the start-up chain; user folders under
// `scratch`. With `for_round` the services, the seeded random, the user and the sound come too, as a
// round needs them.
inline void BenchParts(const std::string& scratch, bool for_round) {
  Sys::log_sink = [](const std::string&) {};
  Device::Facts().folder_app = GW_SOURCE_DATA_DIR;
  Device::Facts().folder_documents = scratch;
  Device::Facts().folder_storage = scratch;
  Game::WireServices();  // the parts call up through their slots as in the game
  if (for_round) RoundRandom::Seed(7);
  Sys::disk.Make();
  Game::coiner.Make();
  Game::wp.Make();
  Game::garderob.Make();
  Game::skill.Make();
  Game::uman.Make();
  if (for_round) {
    Game::user.Make();
    Game::sound.Make();
  }
  FinishWeapons();
}

// The real start-up chain, headless on the shipped data folder, up to the main menu (at most `frames`
// frames); user folders under `scratch`. Device facts set before the call stay.
inline void BenchStartToMenu(const std::string& scratch, int width, int height, int frames) {
  DeviceFacts& f = Device::Facts();
  f.folder_app = GW_SOURCE_DATA_DIR;
  f.folder_documents = scratch + "docs/";
  f.folder_storage = scratch + "store/";
  f.headless = f.injected = true;
  AppOptions o;
  o.headless = true;
  o.width = width;
  o.height = height;
  App::Get().Start(o);
  Main::Start("pc");
  for (int i = 0; i < frames && !Game::mainMenu; ++i) App::Get().Step();
}

// A one-room map text named "main" with the given units and field elements.
inline std::string BenchRoomMap(const std::string& units, const std::string& field) {
  return "<map><settings><last_room>main</last_room><version>1</version><saved_at>0</saved_at><uid/></settings>"
         "<room><settings><name>main</name><light>16777215</light><gravity>9.8</gravity>"
         "<gravity_direction>0</gravity_direction><x>0</x><y>0</y><scale>1</scale></settings><xgers/><lights/><units>" +
         units + "</units><field>" + field + "</field></room></map>";
}
