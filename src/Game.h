#pragma once
#include <memory>
#include <string>

#include "sys/Owned.h"

class ScreenGame;
class User;
class Floppy;
class Coiner;
class WeArePons;
class Garderob;
class Skills;
class Umanity;
class SounDuck;
class Multiplayer;
class SmallMenu;
class MapEditor;
class GrubwickTheGame;
class MicroGame;

// The game registry and composition root: the managers for the whole run, the current screen objects and
// the one place where the upward services of the lower layers are installed. Static only.
//
// Each entry is an `Owned<T>`: it reads as a plain pointer (`Game::user->settings`, `if (Game::g)`). The
// managers are built by `InitGame` in one written order (`slot.Make()`) and freed in reverse by
// `DropManagers`, which `Clean(true)` and the test reset go through. A screen object enters its slot
// from its own constructor (`Game::g.Enter(this)`) and is owned by the registry once made through
// `Game::g.Make(...)` (or handed over with `Game::g.Adopt(new ...)`); `Clean` frees it. The running
// micro-game is the one shared entry (MicroGame::Start registers it).
class Game {
 public:
  static constexpr const char* BUILD_NAME = "Marrowkin";
  static constexpr int DATA_VERSION = 913;

  static Owned<ScreenGame> screen;
  static Owned<User> user;
  static Owned<Floppy> disk;
  static Owned<Coiner> coiner;
  static Owned<WeArePons> wp;
  static Owned<Garderob> garderob;
  static Owned<Skills> skill;
  static Owned<Umanity> uman;
  static Owned<SounDuck> sound;
  static Owned<Multiplayer> mp;

  static Owned<SmallMenu> mainMenu;
  static Owned<MapEditor> editor;
  static Owned<GrubwickTheGame> g;
  // A micro-game may end itself from inside its own frame handler, so the running one is shared: the
  // registry's reference is the owning one, a caller keeps a copy while it ends it.
  static std::shared_ptr<MicroGame> microgame;

  static void InitGame();
  // Installs every slot of SysServices, MapServices and PartsServices that is still empty (a stand-in that a
  // test set is kept). Main::Start and InitGame call it.
  static void WireServices();
  // The editor's part of the wiring (its screen, its input object, the light map's editor room and icons).
  static void WireEditor();
  // Empties every slot of the three Services structs.
  static void UnwireServices();
  static void Clean(bool total = false);
  // Frees the managers, last built first.
  static void DropManagers();
  // Frees every manager and screen object and re-wires the services; used between headless runs in one
  // process.
  static void ResetForTests();

 private:
  static OwnedOrder managers_;
};
