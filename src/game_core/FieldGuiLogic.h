#pragma once
#include <memory>
#include <string>
#include <vector>

class Fg;
class OnS;
class PlayerWP;

// The animated elements of the field's GUI layer: action hints, the waypoint arrow, coin texts. Their
// steps are fixed per frame and do not follow the speed multiplier.
class FieldGuiLogic {
 public:
  std::vector<std::shared_ptr<Fg>> elements;  // live elements, in the order they were added

  void Frame();
  // Clears the owner's link, takes the element off the GUI layer and out of the list.
  void RemoveFg(const std::shared_ptr<Fg>& element);
  // Removes every element (at every room clean).
  void RoomClean();
  // Shows the object's action hint (growing, then pulsing) / lets it shrink away.
  void AddByOns(OnS& o);
  void RemoveByOns(OnS& o);
  // The arrow of the room's current waypoint: grows from nothing / shrinks away and drops the links.
  void AddWp(PlayerWP& wp);
  void RemoveWp(PlayerWP& wp);
  // A floating text at a field point (the coin wallet's rising text).
  void AddCoindAdd(double x, double y, const std::string& text);
  // A floating text of a field point: the one under the mouse pointer unless a point is given.
  void TestPin(double x = 0, double y = 0);

 private:
  void Add(const std::shared_ptr<Fg>& element);
};
