#pragma once
// A scripted walker: plays an episode's plan headless, frame by frame, looking at the round as a player
// looks at the screen, and records the inputs it gives. The recording wins the episode when replayed
// from the same start, since the round is deterministic (fixed step, one seeded random source).
//
// Plan steps, one a line (x and y in field pixels; each step gives up after its frame budget):
//   walk X            go to x = X (on foot, or in the vehicle driven) and stand still there
//   leap X            jump toward X and keep going until past it, then stand still
//   jump              jump where the hero stands
//   climb Y / descend Y   hold up / down until the hero's y is at most / at least Y (ladders, water, lifts)
//   fly X Y           steer a flying vehicle to a point
//   action | switch | reload   press the action key, the hero switch, reload
//   back              close the pop-up that paused the round (Escape), when one did
//   face left|right   turn without going anywhere
//   fire N            hold fire for N frames
//   shoot NAME [KEEP] fire at the nearest unit of that name in the hero's line (within 260 px across and
//                     about level), walking up to it when the gun does not reach, until none is left in
//                     the line; staying KEEP px from it at least
//   hunt NAME [KEEP]  the same until none is left in the room: one out of the line is followed
//   shoot-enemies     the same for every unit of the bad and zombie teams
//   break COL         fire at the wall in that cell column until the hero's rows of it are open
//   wait-trap COL     wait for the fire trap over that column to flare (then run through before the next)
//   wait-strike       wait for a falling air-strike rocket to land (then run through before the next)
//   wait N            let N frames pass
//   room NAME         wait until the hero is in that room
//   until-still       wait until the hero stands still (a lift arrived, a fall ended)
//   pin CODE          type a code on the PIN pad that is up and press enter
//   landing           fly the landing micro-game that is up to its end, and won
//   win               wait for the victory
#include <functional>
#include <string>
#include <vector>

#include "season/SeasonRun.h"

class DisplayObject;
class Unit;

namespace season {

// The first object of that name under a root, depth first.
DisplayObject* Find(DisplayObject* root, const std::string& name);

class Walker {
 public:
  explicit Walker(RoundRun& r) : r_(r) {}
  // Plays the steps in order; false with the reason (step, what was expected, where the hero is) when a
  // step does not reach its goal.
  bool Play(const std::vector<std::string>& steps, std::string* why);
  const Recording& Recorded() const { return rec_; }

 private:
  RoundRun& r_;
  Recording rec_;
  std::vector<Input> pending_;
  bool held_[256] = {};
  std::string fail_;
  double keep_ = 0;     // the distance a shoot step keeps from its target
  bool hunt_ = false;   // a hunt step: the target is followed out of the line

  void Frame();
  void Frames(int n);
  void Key(int code, bool down);
  void Tap(int code);
  void Release();  // lets go of every held key
  void Pointer(bool down, int x, int y);

  Unit* Hero() const;
  bool HeroState(double* x, double* y, double* vx, double* vy) const;
  bool Fail(const std::string& what);

  bool Walk(double x, int budget);
  bool Leap(double x);
  bool Vertical(double y, bool up);
  bool Fly(double x, double y);
  bool Shoot(const std::string& name);
  bool Break(int col);
  bool Fire(const std::string& what, const std::function<bool(double, double, double*)>& target);
  bool WaitTrap(int col);
  bool WaitStrike();
  bool UntilStill();
  bool Pin(const std::string& code);
  bool Landing();
  bool Back();
  bool WaitWin();
  bool WaitRoom(const std::string& room);
  bool Step(const std::string& line);
};

}  // namespace season
