#pragma once
#include <memory>
#include <vector>

class OnS;
class Chip;
class FieldRay;

// The round's small visual effects: debris chips that fly, fall, bleed, drip, float and bubble; debris
// by material; flames on burning objects; the animated effects placed on the field; the fading of ray
// beams. The pictures are field visuals; this decides where they go and how chips move.
class FxLogic {
 public:
  std::vector<std::shared_ptr<Chip>> chips;     // live debris chips, on field layer 6
  std::vector<std::shared_ptr<FieldRay>> rays;  // live beam pictures
  bool particles = true;  // the player's setting: off makes no chips at all
  int limit = 7;          // the most chips one call adds (3 with light effects off)

  FxLogic();
  // Moves and ages the chips and thins the beams.
  void Frame();
  // Empties the beams (room left, round cleaned); chips die of age.
  void Clean();

  // Up to `limit` chips of a particle kind at a point, each flying within half a turn of the angle.
  void AddChip(int count, int kind, double x, double y, double angle, double length);
  // count + 1 single chips in random directions with random lengths up to max_length.
  void AddChipRound(double x, double y, int kind, int count, double max_length);
  // Debris by material (a hit): power (whole, at most 5) decides how many chips fly.
  void Chipper(double angle, double length, double x, double y, double power, int material, int block = 0);
  // Debris and death effect of a destroyed unit or tile.
  void OnsDeath(OnS& o, int material, int block = 0, double max_length = 3);
  // Sometimes a flame and its flash at a random point of a burning object's body.
  void OnsInsFire(OnS& o);
  // The effect of that id played once as a clip on a field layer; id 0 (and no field) places nothing.
  void PlaceFx(double x, double y, double rotation, int fx_id, double scale = 1, int layer = 6);

  // Debris draws from the play's numbers, as it is made with or without a view. What only an object on
  // screen makes (a hit on a tile with a picture, a swimmer's bubbles, a boss's damage look) is made inside
  // a Looks, from the view's numbers, so a round without a view draws the same play numbers.
  class Looks {
   public:
    explicit Looks(FxLogic* fx);
    ~Looks();
    Looks(const Looks&) = delete;
    Looks& operator=(const Looks&) = delete;

   private:
    FxLogic* fx_;
    double (*was_)();
  };
  // The next number of the source in use (0 to 1).
  double Draw() const;

 private:
  double (*draw_)() = nullptr;  // null: the play's numbers
  void MoveChip(Chip& c, bool& gone) const;
};
