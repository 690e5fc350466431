/*
 * Keeps the view's corner gliding after a target and derives the listening point from it. The
 * constructor reads the logic's extent and the room, so both must be set before it runs; it fixes
 * the limits and which axes may move. After that SetTarget gives the wanted centre and Frame takes
 * one step toward it.
 */
#include "game_core/Camera.h"

#include <cmath>

#include "Game.h"
#include "amap/Map.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/screen/Field.h"
#include "amap/IBackGpu.h"
#include "sys/ScreenGame.h"
#include "sys/Wath.h"

Camera::Camera(double ex, double ey) {
  double gw = Game::screen ? Game::screen->game_width : 0;
  double gh = Game::screen ? Game::screen->game_hight : 0;
  centre_x_ = gw / 2;
  centre_y_ = gh / 2;
  calm_x_ = centre_x_ * 0.4;
  calm_y_ = centre_y_ * 0.4;
  x = target_x_ = ex - centre_x_;
  y = target_y_ = ey - centre_y_;
  Logic* logic = Game::g ? Game::g->logic.get() : nullptr;
  clamp_ = logic && logic->HasExtent();
  if (clamp_) {
    min_x = logic->min_x - 16;
    max_x = logic->max_x - gw + 16;
    max_y = logic->max_y - gh + 16;
  }
  const Room* room = Game::g && Game::g->map ? Game::g->map->room.get() : nullptr;
  if (room && !std::isnan(room->min_y)) {
    y_top_limit = true;
    min_y = room->min_y - 16;
  }
  // The room is no wider than the view, so it is centred and the axis locked. For a room from 0 to
  // 200 and a view of 320 the limits are -16 and -104, and x becomes -60.
  if (clamp_ && max_x - min_x <= 0) {
    x = min_x + (max_x - min_x) / 2;
    free_x_ = false;
  }
  if (clamp_ && y_top_limit && max_y - min_y <= 0) {
    y = min_y + (max_y - min_y) / 2;
    free_y_ = false;
  }
  // Comes after the limits because a focus point overrides them; with both axes locked Frame no
  // longer clamps.
  if (room && room->cam_focus) {
    free_x_ = free_y_ = false;
    x = room->cam_focus->x - centre_x_;
    y = room->cam_focus->y - centre_y_;
  }
  mic_x = x + centre_x_;
  mic_y = y + centre_y_;
  // The room's background sinks its strips by how far the camera is above its lowest top.
  if (Game::g && Game::g->field && Game::g->field->bck) Game::g->field->bck->maxY(max_y);
}

void Camera::SetTarget(double tx, double ty) {
  // The shake fades here and not in Frame: about a tenth goes with each call.
  if (inert_x != 0) inert_x = Wath::Round(inert_x * 0.9, 1);
  if (inert_y != 0) inert_y = Wath::Round(inert_y * 0.9, 1);
  target_x_ = tx - centre_x_ + inert_x;
  target_y_ = ty - centre_y_ + inert_y;
}

double Camera::Approach(double d, double calm) const {
  // With calm 64, a d of 32 moves 3.2, 128 moves 25.6 and 640 arrives at once. The test for calm
  // above 0 also prevents a division by zero.
  if (calm > 0 && std::fabs(d) > calm) {
    double step = d * (std::fabs(d) / calm) * mult;
    // Ten calm offsets away the square would carry the view past the target, and further out ever
    // further back and forth: a far target is reached in one step instead.
    return std::fabs(step) > std::fabs(d) ? d : step;
  }
  return d * mult;
}

void Camera::Frame() {
  move_x_ = move_y_ = 0;
  if (free_x_) {
    double d = target_x_ - x;
    if (d != 0) {
      move_x_ = Approach(d, calm_x_);
      x += move_x_;
    }
    if (clamp_) {
      if (x < min_x) x = min_x;
      if (x > max_x) x = max_x;
    }
  }
  if (free_y_) {
    double d = target_y_ - y;
    if (d != 0) {
      move_y_ = Approach(d, calm_y_);
      y += move_y_;
    }
    if (clamp_ && y > max_y) y = max_y;
    if (y_top_limit && y < min_y) y = min_y;
  }
  mic_x = x + centre_x_;
  mic_y = y + centre_y_;
}
