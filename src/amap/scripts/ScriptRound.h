#pragma once
#include <memory>

#include "amap/MapPoint.h"

class OnS;
class Unit;
class Trigger;
class MapBit;
class Room;
class Logic;
class GrubwickTheGame;
class PlayerLogic;

// What script commands ask of the running round, with nulls where there is none: the round, its logic,
// the current room, the controlled unit, and map objects by their kind (the kind number and the class
// must agree, so data that gives an object another kind number cannot make it pose as another class).
class ScriptRound {
 public:
  static GrubwickTheGame* Round();  // the round with a map, or null
  static Logic* L();
  static Room* CurrentRoom();
  static PlayerLogic* Player();
  static std::shared_ptr<Unit> MainUnit();

  static std::shared_ptr<Unit> AsUnit(const std::shared_ptr<OnS>& o);
  static std::shared_ptr<Trigger> AsTrigger(const std::shared_ptr<OnS>& o);
  static std::shared_ptr<MapBit> AsTile(const std::shared_ptr<OnS>& o);

  // The object's point in field pixels: a placed tile's cell centre, else its x, y.
  static MapPoint PixelPoint(const OnS& o);
  // Where its body is (its x, y without a body).
  static MapPoint BodyPoint(const OnS& o);
  // Whether the object still stands in the current room's list of its kind.
  static bool InCurrentRoom(const std::shared_ptr<OnS>& o);
  // Whether a point lies in the rectangle (left and top edges in, right and bottom edges out).
  static bool Inside(const MapRect& r, double x, double y);
};
