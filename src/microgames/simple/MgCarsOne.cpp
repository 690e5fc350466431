/*
 * Runs a timed drive up a scrolling road. Load cuts the pictures from the sheet, builds the scene
 * under `keep` and only then sets the mode and lets the timer's ticks through to Frame.
 * InputAction merely records which controls are held, and Frame turns those flags into movement,
 * so speed depends on ticks and not on key repeats. `time` drives the lane lines, the buildings
 * and the end of the race alike.
 */
#include "microgames/simple/MgCarsOne.h"

#include <algorithm>

#include "microgames/MgButtons.h"
#include "sys/Display.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"

namespace {
constexpr int WIDTH = 79, HEIGHT = 120;
constexpr int LANE_W = 61, LANE_H = 6;
constexpr int OUT_OF_VIEW = -19;  // the car's y once it has left the top of the road
}  // namespace

MgCarsOne::MgCarsOne(Callback win_fn, Callback lose_fn) : MicroGame("carmos", std::move(win_fn), std::move(lose_fn), 60) {}

void MgCarsOne::Load() {
  PicturePtr sheet = OpenSheet();
  for (int i = 0; i < 9; ++i) builds.push_back(Cut(sheet, {16 + 7 * i, 7, 7, 40}));
  PicturePtr row = Cut(sheet, {0, 6, WIDTH, 1});
  auto side = std::make_shared<Picture>(WIDTH, HEIGHT);
  for (int y = 0; y < HEIGHT; ++y) side->CopyPixels(*row, {0, 0, WIDTH, 1}, 0, y);
  PicturePtr lane = Cut(sheet, {0, 0, LANE_W, LANE_H});
  // One LANE_H taller than the road, so the strip still reaches the bottom while Frame shifts it
  // between -6 and -1.
  auto lanes = std::make_shared<Picture>(LANE_W, 126);
  for (int i = 0; i < 22; ++i) lanes->CopyPixels(*lane, {0, 0, LANE_W, LANE_H}, 0, i * LANE_H);

  keep = std::make_shared<DisplayContainer>();
  const double w = Sys::screen ? Sys::screen->width : 0;
  const double scale = (Sys::screen ? Sys::screen->hight : HEIGHT) / double(HEIGHT);
  keep->scale_x = keep->scale_y = scale;
  keep->x = (w - WIDTH * scale) / 2;
  keep->y = 0;
  roadside = std::make_shared<Bitmap>(side);
  keep->AddChild(roadside);
  buildings = std::make_shared<DisplayContainer>();
  keep->AddChild(buildings);
  road = std::make_shared<DisplayContainer>();
  road->x = 9;
  keep->AddChild(road);
  lines = std::make_shared<Bitmap>(lanes);
  lines->y = -LANE_H;
  road->AddChild(lines);
  car = std::make_shared<Bitmap>(Cut(sheet, {0, 7, 7, 15}));
  car->x = 0;
  car->y = 100;
  road->AddChild(car);
  // Lowest pair first: Frame removes children from the front, so the list has to run from bottom
  // to top.
  for (double y : {120.0, 80.0, 40.0, 0.0}) AddPair(y);

  if (Sys::screen && Sys::screen->swf) Sys::screen->swf->content->AddChild(keep);
  mode = MODE_ROAD;
  use_timer = true;
}

void MgCarsOne::AddPair(double y) {
  // The index is capped at the last building; `builds` must be filled before, since an empty list
  // has no last index.
  auto pick = [this] { return builds[std::min<size_t>(size_t(Random() * builds.size()), builds.size() - 1)]; };
  auto left = std::make_shared<Bitmap>(pick());
  left->y = y;
  buildings->AddChild(left);
  auto right = std::make_shared<Bitmap>(pick());
  // Mirroring makes the picture extend leftwards from its x, so it covers 72 to 79.
  right->x = WIDTH;
  right->y = y;
  right->scale_x = -1;
  buildings->AddChild(right);
}

void MgCarsOne::InputAction(int code, bool down) {
  if (mode != MODE_ROAD) return;
  switch (code) {
    case MgButtons::UP:
      move_up = down;
      break;
    case MgButtons::DOWN:
      move_down = down;
      break;
    case MgButtons::LEFT:
      move_l = down;
      break;
    case MgButtons::RIGHT:
      move_r = down;
      break;
    default:
      break;
  }
}

void MgCarsOne::Frame() {
  ++time;
  if (time >= total_race) mode = MODE_WIN;
  if (mode == MODE_WIN) {
    if (car->y > OUT_OF_VIEW) car->y -= 1;
    if (car->y <= OUT_OF_VIEW) StopTimer();
    return;
  }
  lines->y = -LANE_H + time % LANE_H;
  // The car is 7 wide, so 53 leaves one pixel free of the 61 wide lane.
  car->x = std::clamp(car->x + (move_r ? 1 : 0) - (move_l ? 1 : 0), 1.0, 53.0);
  car->y = std::clamp(car->y + (move_down ? 1 : 0) - (move_up ? 1 : 0), 16.0, 100.0);
  buildings->y = time;
  if (time % 40 == 0) {
    // Two children make one pair. At time 40 this drops the pair built at y 120, which the
    // container has moved to 160, below the view.
    for (int i = 0; i < 2 && buildings->NumChildren(); ++i) buildings->RemoveChildAt(0);
    AddPair(-time - 40);
  }
}

void MgCarsOne::BackButton() { Leave(); }

void MgCarsOne::FullCleanLocal() {
  if (!keep) return;
  ReleasePictures(*keep);
  keep->RemoveFromParent();
}
