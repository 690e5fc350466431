#pragma once
// Runs a round headless from a map text and a list of (frame, input) events, and digests its state.
//
//   RoundRun r;                                   // the real start-up chain on the shipped data folder,
//                                                 // temporary user folders, RoundRandom seeded
//   r.Start(map_text);                            // a round screen, as the screen switch builds it
//                                                 // (RoundRun::Options: view, seed, descriptor)
//   auto trace = r.Run(600, {RoundEvent::Down(10, 68), RoundEvent::Up(40, 68)});
//   EXPECT_EQ(trace.back().hero_x, ...);          // one digest after every frame
//   r.Digest().Text();                            // "room=main hero=1|0,0|100 units=3 coins=0/500 cond=0 t=..."
//
// A frame here is one App::Step: SDL events first (the keys of that frame's events reach the input
// object), then the flat layer's frame event, which runs one logic frame unless the round is paused or
// done. Two runs of the same map, seed and events give the same digests frame for frame.
//
// Events: key down / up (virtual-key codes, as the keyboard record binds them: W 87, A 65, S 83, D 68,
// Ctrl 17 fire, Space 32 jump...), focus lost / gained (the application's deactivate / activate), or any
// call made right before that frame's step (a script's effect, a pop-up button, a developer key).
//
// Without a view (the default) the round has no field and no GUI, exactly like the simulation benches;
// `with_view` builds both on the GPU layer and the software renderer draws them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sys/SysRun.h"

class GrubwickTheGame;
class Logic;
class RoundStarter;

struct RoundEvent {
  enum Kind { KEY_DOWN, KEY_UP, FOCUS_LOST, FOCUS_GAINED, CALL };
  int frame = 0;
  Kind kind = CALL;
  int key = 0;
  std::function<void()> call;

  static RoundEvent Down(int frame, int key) { return {frame, KEY_DOWN, key, nullptr}; }
  static RoundEvent Up(int frame, int key) { return {frame, KEY_UP, key, nullptr}; }
  static RoundEvent Deactivate(int frame) { return {frame, FOCUS_LOST, 0, nullptr}; }
  static RoundEvent Activate(int frame) { return {frame, FOCUS_GAINED, 0, nullptr}; }
  static RoundEvent Call(int frame, std::function<void()> fn) { return {frame, CALL, 0, std::move(fn)}; }
};

// The state of a round that the round's rules decide.
struct RoundDigest {
  std::string room;        // the current room ("" without a map)
  bool hero = false;       // a unit is controlled
  int hero_id = -1;        // current_uman_id
  double hero_x = 0, hero_y = 0, hero_hp = 0;  // the controlled unit (its body's position while it has one)
  int heroes_alive = 0;    // living heroes of the roster
  int units_alive = 0;     // units in every room of the map (killed units leave their room)
  int level_coins = 0;     // the round's coins
  int coins = 0;           // the player's total
  int condition = -1;      // Logic's condition (-1 without a round)
  double time = 0, mult = 0;  // Gh::TIME and Gh::MULT

  std::string Text() const;
  uint64_t Hash() const;  // FNV-1a of Text()
  bool operator==(const RoundDigest& o) const { return Text() == o.Text(); }
};

// FNV-1a over a sequence of digests: one number for a whole recorded run.
uint64_t TraceHash(const std::vector<RoundDigest>& trace);

class RoundRun {
 public:
  struct Options {
    bool with_view = false;
    uint64_t seed = 1;
    std::string platform = "pc";
    int screen_w = 1920, screen_h = 1080;  // the device's screen (the window's size follows from it)
  };
  RoundRun();
  explicit RoundRun(Options o);
  ~RoundRun();

  // Builds the round of a map text (a type 20 descriptor when none is given) in place of the menu, as the
  // screen switch does, and runs it up to its first room. The log of the whole run is kept.
  void Start(const std::string& map_text, std::shared_ptr<RoundStarter> starter = nullptr);
  // The same, with the map text and descriptor made once the game stands (its season table and map store
  // exist), as the play page makes them.
  using Maker = std::function<void(std::string* map_text, std::shared_ptr<RoundStarter>* starter)>;
  void StartWith(const Maker& make);
  // The next round in the same run, built over the one before as the screen switch builds it (the old round
  // cleaned; the managers, and whatever the old round left in the process, stay), seeded the same way.
  void Next(const std::string& map_text, std::shared_ptr<RoundStarter> starter = nullptr);
  // Runs frames, feeding each event right before its frame (frames count from 0 at every call).
  std::vector<RoundDigest> Run(int frames, const std::vector<RoundEvent>& events = {});
  RoundDigest Digest() const;

  GrubwickTheGame& Round() const;
  Logic& L() const;
  SysRun& System() { return run_; }
  Headless& H() { return run_.h; }
  int Count(const std::string& needle) const { return run_.Count(needle); }
  bool Has(const std::string& line) const { return run_.Has(line); }

 private:
  Options opt_;
  SysRun run_;
  void Switch(const Maker& make);
};
