#pragma once

// Writes the default places of the six touch controls into the player's settings, as fractions of the
// free GUI area (0 = against the left or top edge, 1 = against the right or bottom edge).
class PadPositionsReset {
 public:
  static constexpr int LARGE = 62;
  static constexpr int MIDDLE = 30;
  static constexpr int SMALL = 16;

  explicit PadPositionsReset(bool shke_all = false);
  void WASD();
  void E();
  void R();
  void Q();
  void JUMP();
  void FIRE();

 private:
  double W() const;
  double H() const;
  double H30() const;
  static void Put(const char* x_field, const char* y_field, double fx, double fy);
};
