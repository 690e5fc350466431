#pragma once
#include <memory>
#include <string>

class Fg;

// The animated elements of the field's GUI layer: action hints, the waypoint arrow, coin texts.
class FieldGuiLogic {
 public:
  void Frame();
  // Removes every element (at every room clean).
  void RoomClean();
  // A floating text at a field point (the coin wallet's rising text).
  void AddCoindAdd(double x, double y, const std::string& text);
  // Takes an action hint off the field and clears its owner's slot.
  void RemoveFg(const std::shared_ptr<Fg>& element);
  // A floating text of a field point (the point under the mouse when both are 0).
  void TestPin(double x = 0, double y = 0);
};
