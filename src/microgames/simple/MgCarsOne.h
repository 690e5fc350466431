#pragma once
#include <memory>
#include <vector>

#include "microgames/MicroGame.h"
#include "platform/display/DisplayObject.h"

// The cars micro-game: a car drives up a road between scrolling rows of buildings for 1800 timer ticks,
// steered in four directions, then leaves the top of the road and the game stands still. Nothing on the
// road can be hit, so a race cannot be lost; the back action leaves the game at any time.
class MgCarsOne : public MicroGame {
 public:
  static constexpr int MODE_ROAD = 1;
  static constexpr int MODE_FAIL = 2;  // never entered
  static constexpr int MODE_WIN = 3;

  explicit MgCarsOne(Callback onwin = nullptr, Callback onlose = nullptr);

  SpritePtr keep, buildings, road;
  std::shared_ptr<Bitmap> roadside, lines, car;
  std::vector<PicturePtr> builds;
  int mode = 0;
  int time = 0;
  int total_race = 1800;
  bool move_l = false, move_r = false, move_up = false, move_down = false;

  void Load() override;
  void InputAction(int code, bool down) override;
  void Frame() override;
  void BackButton() override;
  void FullCleanLocal() override;

 private:
  void AddPair(double y);  // a random building at the left edge and a mirrored one at the right
};
