#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "amap/MapPoint.h"
#include "game_core/fzxphys/CbB.h"
#include "platform/display/DisplayObject.h"
#include "platform/physics/Compound.h"
#include "platform/physics/PhysSpace.h"

class Room;
class OnS;
class MapBit;
class Unit;
class Trigger;
class OnsBodyBuilder;
class Shape;

// "#" + drawing name -> the drawing's shapes, held by a body that is in no space (the builder copies them).
using ShapeLibrary = std::map<std::string, std::shared_ptr<PhysBody>>;
// "$" + drawing name -> a compound prototype; every compound unit takes a copy.
using CompoundLibrary = std::map<std::string, Compound>;
using OnsList = std::vector<std::shared_ptr<OnS>>;

// The round's physics facade: one space for the current room, rebuilt at every entry into another room,
// stepped once a frame by the round's fixed step; the view sensor follows the camera, the water body
// floats what falls in, and the round's parts ask it what lies under a point, in a circle, in a box or
// along a ray. Bodies of map objects are built by OnsBodyBuilder, filters and callbacks are CbB's.
class Fzx {
 public:
  // The collision bits and query masks of the room's callbacks, for the round's own box and ray tests.
  static constexpr uint32_t i_visible = CbB::i_visible, i_trigger = CbB::i_trigger, i_mb = CbB::i_mb;
  static constexpr uint32_t i_unit = CbB::i_unit, i_player = CbB::i_player;
  static constexpr uint32_t i_actor_mask = CbB::i_actor_mask, i_actor_group = CbB::i_actor_group;
  static constexpr uint32_t suppot_mask = CbB::i_mb | CbB::i_unit, action_mask = CbB::i_actor_mask | CbB::i_actor_group;

  std::shared_ptr<PhysSpace> space;  // the current room's space; null after Clean
  bool debug = false;
  std::shared_ptr<CbB> cb;           // the current room's callbacks; a handler holds it while it runs
  std::unique_ptr<ShapeLibrary> multshaper;         // absent until a shape file gave an entry
  std::unique_ptr<CompoundLibrary> compoundprotos;  // made by CompoundProtosIniter
  PhysVec frame_gravy;  // the velocity gravity adds in one frame (zero until the first frame)
  PhysVec light_gravy;  // frame_gravy x 0.02: the fall of light particles
  std::shared_ptr<PhysBody> scope;  // the view sensor (a kinematic body the view's size)
  std::shared_ptr<PhysBody> water;  // the current room's water body, or null

  Fzx();
  virtual ~Fzx();
  Fzx(const Fzx&) = delete;
  Fzx& operator=(const Fzx&) = delete;

  // A new room: the old space goes and the room's bodies are built; the view sensor is w by h at x, y.
  void SwitchRoom(Room& room, double w, double h, double x, double y);
  // One running frame: the space steps by `step`, the frame's gravity is refreshed, the view sensor
  // moves to the camera's top-left corner (vx, vy). A script run by a contact may switch rooms inside
  // the step; the new room's sensor then stays where its own build put it.
  void Frame(double step, double vx, double vy);
  // Gravity of strength g (9.8 is the usual) towards direction d in degrees: 0 down, 90 left, 180 up.
  void SetDravity(double g, double d);
  // The water body at a level (field pixels); 0 leaves the room without water.
  void MakeWater(double level);
  void Clean();
  void TurnOnDebug();
  // Moves the view sensor to a top-left corner (the room switch puts it at the new camera).
  void MoveScope(double x, double y);
  // The view sensor's bounds in field pixels: what the round sees this frame.
  Rect2 ScopeBounds() const;

  // Body of one map object in the current space: add true builds it, places it and adds it; false takes
  // it out and drops it.
  void DrawMb(MapBit& mb, bool add);
  // A tile's new body, built and placed at its cell but in no space yet (the room build adds its tiles
  // together); null when it gets none.
  std::shared_ptr<PhysBody> PlaceMb(MapBit& mb);
  void DrawUnit(Unit& u, bool add);
  void DrawTrigger(Trigger& t, bool add);
  // Mirrors a custom-shaped unit's body to the way it faces.
  void ScaleXUnit(Unit& u);

  // Queries of the round (filters of CbB). Lists hold each map object once, in the engine's order.
  OnsList GetHitters(double x, double y) const;
  OnsList GetColdHitters(double x, double y, double radius) const;
  void GetUnitsInRadius(double x, double y, double radius, const std::function<void(const std::shared_ptr<Unit>&)>& fn) const;
  void GetUnitsInRect(const MapRect& r, std::vector<std::shared_ptr<Unit>>& out, bool full = true) const;
  void GetActors(double x, double y, double radius, OnsList& out) const;
  std::vector<RayHit> RayCastMult(double x, double y, double direction, double length) const;
  bool WallsInPoint(PhysVec p) const;
  int SolidInPoint(const PhysBody& body, double x, double y) const;
  void HangChek(Unit& u) const;
  // Whether a solid tile lies within `reach` px beside the unit on its moving side (HangChek's box moved
  // by that much; HangChek reaches 2 px and counts solid units too).
  bool WallBeside(const Unit& u, double reach) const;
  void SolidChek(Unit& u) const;
  // A random point inside the body; its position when none is found in a bounded number of draws.
  PhysVec GetRandPointInBody(const PhysBody& b) const;

  // Where a unit's body is (false without one) and its velocity: what rail ways steer by.
  static bool BodyPosition(const Unit& u, double& x, double& y);
  static void SetBodyVelocity(Unit& u, double vx, double vy);
  // The map object of a body (user data "ons"), or null (the view sensor, water, further compound bodies).
  static std::shared_ptr<OnS> OnsOf(const PhysBody& body);
  // Filters of the queries, from the current room's bits.
  static InteractionFilter SolidFilter();
  static InteractionFilter UnitFilter();
  static InteractionFilter ActorFilter();
  static InteractionFilter WallFilter();

  OnsBodyBuilder* Builder() const { return builder_.get(); }
  // Counts room builds and cleans: a caller that ran a script can tell the room went under it.
  uint64_t Builds() const { return builds_; }

 private:
  std::unique_ptr<OnsBodyBuilder> builder_;
  std::shared_ptr<Shape> debug_draw_;
  Rect2 scope_rect_;
  Room* room_ = nullptr;  // the room the space was built for, while it stands
  uint64_t builds_ = 0;
  void DropDebugDraw();
  void PlaceDebugDraw(double vx, double vy);
  static bool InSpace(const PhysBody* b, const PhysSpace* s) { return b && s && b->Space() == s; }
};
