#pragma once
#include <string>

// The animated elements of the field's GUI layer: action hints, the waypoint arrow, coin texts.
class FieldGuiLogic {
 public:
  void Frame();
  // Removes every element (at every room clean).
  void RoomClean();
  // A floating text at a field point (the coin wallet's rising text).
  void AddCoindAdd(double x, double y, const std::string& text);
};
