#pragma once
#include <memory>

#include "platform/physics/PhysVec.h"

class Unit;
class Map;

// The brain dispatcher of the round's units (the units logic's `iq`): records where the controlled unit
// is once a frame and runs each unit's brain by its code. The small brains live here (walkers, hunters,
// rail movers, pistons, elevators, buttons, the waiter, broken machines); the elevator, rail, boss and
// enemy brains are classes of their own that one step of this dispatcher makes.
class IQReader {
 public:
  bool plr = false;  // a unit is controlled this frame
  int x_plr = 0, y_plr = 0;

  // First in every units pass: the controlled unit's presence and position, cut to whole numbers.
  void TechFrame();
  // One brain step by the unit's code; a code without a brain does nothing.
  void Frame(Unit& u);
  // A unit with a brain was hit: a patrolling walker starts hunting.
  void OnHit(Unit& u);
  // A press of a button unit (the "switch" command): an elevator button calls its cabin, a regular
  // button shows its next skin; then the unit's own script line runs, behind its PIN lock if it has one.
  void Switch(Unit& u);
  // Counts the unit's brain timer down by one frame while it is above 0; true once it is spent.
  static bool LiteDoIt(Unit& u);

  // What the brains share: where the unit's body is (its x, y without a body), putting it somewhere
  // with no speed, giving it a velocity, and the rail tag of a cell of the current room.
  static PhysVec BodyAt(const Unit& u);
  static void Place(Unit& u, PhysVec at);
  static void SetVelocity(Unit& u, PhysVec v);
  static PhysVec Velocity(const Unit& u);
  static bool RailAt(int column, int row);
  static int TagAt(int column, int row);
  // Whether the physics view sensor holds the unit's body this frame.
  static bool InScope(const Unit& u);
  // floor(v + 0.5): a direction component as a whole cell step.
  static int AxisStep(double v);

 private:
  // The timed step: once the timer is spent it restarts at `time` plus a random part up to `add`; with
  // the scope test the step is due only while the unit is seen (the timer restarts either way).
  static bool DoIt(Unit& u, double time, double add, bool scope = false);
  void Walker(Unit& u);
  void Hunter(Unit& u);
  static void FullStop(Unit& u);
  bool CanISeePlayer(const Unit& u) const;
  void HorMoveToPlayer(Unit& u) const;
  static void DumbWalk(Unit& u);
  static void DumbDir(Unit& u);
  bool InFireRange(const Unit& u) const;
  static void Broken(Unit& u);
  static void FindRails(Unit& u, int moving_code);
  static void RailMove(Unit& u, bool gun);
  static void ElevatorArrives(Unit& u);
};
