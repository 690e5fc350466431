#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "amap/MapPoint.h"

#include "platform/display/DisplayObject.h"
#include "platform/physics/PhysVec.h"

class PhysSpace;
class PhysBody;
class Room;
class MapBit;
class Unit;
class Trigger;
class OnS;

// The round's physics facade: one space for the current room, rebuilt at every entry into another room,
// stepped once a frame by the round's fixed step; the view sensor follows the camera.
class Fzx {
 public:
  std::shared_ptr<PhysSpace> space;  // the current room's space; null after Clean
  bool debug = false;
  std::shared_ptr<PhysBody> scope;  // the view sensor (a kinematic body the view's size)
  std::shared_ptr<PhysBody> water;  // the current room's water body, or null
  PhysVec frame_gravy;  // the velocity gravity adds in one frame
  PhysVec light_gravy;  // frame_gravy x 0.02: the fall of light particles

  Fzx();
  virtual ~Fzx();

  // A new room: the old space goes and the room's bodies are built; the view sensor is w by h at x, y.
  void SwitchRoom(Room& room, double w, double h, double x, double y);
  // One running frame: the space steps by `step`, the frame's gravity is refreshed, the view sensor
  // moves to the camera's top-left corner (vx, vy).
  void Frame(double step, double vx, double vy);
  void Clean();
  // Moves the view sensor to a top-left corner (the room switch puts it at the new camera).
  void MoveScope(double x, double y);
  // The view sensor's bounds in field pixels: what the round sees this frame.
  Rect2 ScopeBounds() const;

  // Body of one map object in the current space: add true builds it, false takes it out and drops it.
  void DrawMb(MapBit& mb, bool add);
  void DrawUnit(Unit& u, bool add);
  void DrawTrigger(Trigger& t, bool add);

  // The water body at a level (field pixels); 0 leaves the room without water.
  void MakeWater(double level);
  // Solid units of the current room whose bodies lie in the box (wholly inside with `full`, else touching).
  void GetUnitsInRect(const MapRect& r, std::vector<std::shared_ptr<Unit>>& out, bool full = true) const;
  // A random point inside the body; its position when none is found in a bounded number of draws.
  PhysVec GetRandPointInBody(const PhysBody& b) const;

  // Collision bits (the room's callback set uses the same values).
  static constexpr uint32_t i_visible = 0x01, i_trigger = 0x02, i_mb = 0x08, i_unit = 0x10, i_player = 0x20;
  static constexpr uint32_t i_actor_mask = 0x40, i_actor_group = 0x80;
  static constexpr uint32_t suppot_mask = 0x18, action_mask = 0xC0;

  // Room gravity: strength 9.8 and direction 0 (straight down) give (0, 588).
  void SetDravity(double g, double d);
  void TurnOnDebug();
  // A solid tile's body under the point.
  bool WallsInPoint(PhysVec p) const;
  // Solid bodies under a point given in the body's own frame.
  int SolidInPoint(const PhysBody& b, double x, double y) const;
  // Contact tests of the movers: a support body beside the unit on its moving side, under its feet.
  void HangChek(Unit& u) const;
  void SolidChek(Unit& u) const;
  // Map objects with an action script whose bodies overlap the circle.
  void GetActors(double x, double y, double radius, std::vector<std::shared_ptr<OnS>>& out) const;
  // Mirrors a custom-shaped unit's body to its facing.
  void ScaleXUnit(Unit& u);
  // The map object of a body, or null.
  static std::shared_ptr<OnS> OnsOf(const PhysBody& b);
  // Where a unit's body is (false without one) and its velocity: what rail ways steer by.
  static bool BodyPosition(const Unit& u, double& x, double& y);
  static void SetBodyVelocity(Unit& u, double vx, double vy);

 private:
  Rect2 scope_rect_;
  std::shared_ptr<PhysBody> BuildBody(OnS& o, const OnS& source, bool trigger) const;
  void Add(const std::shared_ptr<PhysBody>& b);
};
