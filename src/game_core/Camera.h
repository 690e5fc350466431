#pragma once

// The view of the current room: made at every entry into another room, moved once a frame toward the
// target the player logic gives, held inside the room's extent, or fixed on a focus point.
class Camera {
 public:
  double x = 0, y = 0;  // top-left corner of the view, field pixels
  double min_x = 0, max_x = 0;
  double max_y = 0;
  double min_y = 0;
  bool y_top_limit = false;
  double inert_x = 0, inert_y = 0;  // shake offsets added to the target
  double mic_x = 0, mic_y = 0;      // listening point of positional sound: the view's centre
  double mult = 0.1;

  Camera(double x, double y);
  void SetTarget(double tx, double ty);
  void Frame();

 private:
  double target_x_ = 0, target_y_ = 0;
  bool free_x_ = true, free_y_ = true;
  bool clamp_ = true;  // false in a room whose extent is unknown: nothing to clamp to
  double centre_x_ = 0, centre_y_ = 0;
  double calm_x_ = 0, calm_y_ = 0;
  double move_x_ = 0, move_y_ = 0;
  // The distance to move this frame toward a target d away: a tenth within the calm offset, growing with
  // the square beyond it, never past the target.
  double Approach(double d, double calm) const;
};
