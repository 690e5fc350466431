#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sys/Hook.h"

class RoundStarter;
class Map;
class Fzx;
class FxMachine;
class Field;
class DaddyGui;
class Logic;
class OnS;
class Room;
class MapBit;
class Unit;

// The running round (Game::g): its map, physics, effects, view and logic. Loads what the map needs
// once, starts and restarts the round from the map text, moves the player between rooms and tears
// everything down. A round made without a view (headless tests, simulation benches) has no field and
// no GUI: the logic reaches the view only through `field` and `gui`, and skips them when they are null.
//
// The constructor loads; the round is published in Game::g only once it stands, and then runs
// (`Start`): whatever reaches the round through Game::g finds a whole one, or none.
class GrubwickTheGame {
 public:
  std::shared_ptr<RoundStarter> roundStarter;  // how the round was started (a type 20 one when none given)
  std::shared_ptr<Map> map;                     // read from map_string at every RunRound; null after a clean
  std::unique_ptr<Fzx> fzx;
  std::unique_ptr<FxMachine> fx;                // the round's effect catalogue
  std::shared_ptr<Field> field;                 // on the GPU layer; null in a round without a view
  std::unique_ptr<DaddyGui> gui;                // null in a round without a view
  std::unique_ptr<Logic> logic;                 // made by the first RunRound, kept by every restart
  std::string map_string;

  // What the round needs of parts built elsewhere. Installed by Game::WireServices; tests may set them.
  struct Services {
    // MapOnLoadAndLogicReader: runs one event script of a map object at once (no other party, no PIN lock).
    Hook<void(const std::shared_ptr<OnS>& ons, const std::string& event)> run_script{"run_script"};
    // CbB, and the action key: the same with another party ("that" of the line), the touching unit of a
    // contact or the player's unit.
    Hook<void(const std::shared_ptr<OnS>& ons, const std::string& event, const std::shared_ptr<OnS>& other)>
        run_script_with{"run_script_with"};
    // CbB: the physics view sensor began or stopped touching a placed tile or a unit; its picture is made or
    // dropped (the round's field; nothing in a round without one).
    Hook<void(MapBit& tile, bool add)> map_bit_field{"map_bit_field"};
    Hook<void(Unit& unit, bool add)> unit_field{"unit_field"};
    std::vector<const char*> Unset() const;
  };
  static Services services;

  // Builds the round (the screen switch's make_round does this), publishes it in Game::g, which then owns
  // it, and runs it up to its first room.
  static GrubwickTheGame* Start(const std::string& map_text, std::shared_ptr<RoundStarter> starter,
                                bool with_view = true);
  // Loads what the map needs; nothing is published or run yet.
  GrubwickTheGame(const std::string& map_text, std::shared_ptr<RoundStarter> starter, bool with_view = true);
  virtual ~GrubwickTheGame();
  GrubwickTheGame(const GrubwickTheGame&) = delete;
  GrubwickTheGame& operator=(const GrubwickTheGame&) = delete;

  void RunRound();
  // Puts the player into a room at a point (whole field pixels); the current room only moves the hero.
  void SwitchRoom(const std::string& name, int x, int y);
  void RoundClean();
  // Ends the round for good (Game::Clean only).
  void Clean();
  bool WithView() const { return with_view_; }
  // What one round reads of the process-wide statics back to the values before the first round: the clock
  // and flags of Gh (IGC stays for the run), the skill counters, the script runs' nesting and log, the
  // baked back picture and the death header. Every round object begins with it, so a round starts the
  // same whichever round, editor play-test or test ran before it.
  static void BeginRound();

 protected:
  // A round object with nothing loaded and no descriptor: what tests of the parts that only read the
  // descriptor stand up (through a subclass).
  GrubwickTheGame();

 private:
  bool with_view_ = true;
  int frame_listener_ = 0;  // the flat layer's frame listener running Logic::Frame, 0 when unhooked
  void HookFrame();
  void UnhookFrame();
  // Without a view, the room's decorative bits get no bodies just as the view's bake would take them.
  static void BodilessLikeTheView(Room& room);
};
