#pragma once
#include <memory>
#include <vector>

#include "microgames/MicroGame.h"
#include "platform/display/DisplayObject.h"

class ButtonX;

// The landing micro-game: an approach on an instrument panel. Two deviations drift off faster and faster
// while the altitude runs down for 1800 frames; four controls push their drifts back. At touchdown the
// aircraft flies onto the strip (won: both deviations within LIMIT of the centre) or beside it.
// Sheet pixels throughout; `keep` is scaled to whole screen pixels per sheet pixel.
class MgLanding : public MicroGame {
 public:
  static constexpr double LIMIT = 0.2;  // a deviation this far from the centre or farther is off centre
  static constexpr double STEP = 0.004;
  static constexpr int DESCENT = 1800;
  static constexpr int ANIMATION = 260;
  static constexpr int CLOSE_AFTER = 60;

  explicit MgLanding(Callback onwin = nullptr, Callback onlose = nullptr);

  double v_pos = 0, h_pos = 0;
  double v_speed = 0, h_speed = 0;
  double max_speed = 0.02;
  int alt = DESCENT, starting_alt = DESCENT;
  bool done = false;
  bool win = false;
  int counter_close = 0;
  int tX = 0, tY = 0;

  SpritePtr keep;
  std::shared_ptr<Bitmap> bord, background, blinker, alt_bar, plt_SQR, plt_TRI, BR_pitch, BR_yaw;
  std::shared_ptr<Bitmap> WR_pitch, WR_yaw, WR_alt, WR_lng;
  std::shared_ptr<Bitmap> AN_pln, AN_fail, AN_win, AN_land;
  PicturePtr bt_RU, bt_EN, AN_crash;
  std::vector<std::shared_ptr<ButtonX>> buttons;
  SpritePtr animation;

  void Load() override;
  void InputAction(int code, bool down) override;
  void DevInput(int key_code) override;
  void BackButton() override;
  void FullCleanLocal() override;

  void Tick();              // one frame of the descent
  void ChekResult();        // touchdown
  void LandingAnimation();  // one frame of the landing
  void OnAllDone();         // the result was shown: report it, or leave

  static bool OffCentre(double deviation);
  bool Descending() const { return tick_id_ != 0; }

 private:
  void Draw();  // instruments and warnings from the current state
  int tick_id_ = 0;
  int anim_id_ = 0;
  bool reported_ = false;
};
