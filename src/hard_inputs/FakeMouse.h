#pragma once
#include <functional>
#include <memory>

class Bitmap;

// The virtual mouse of the menus: held directions move a cursor picture over the flat layer on a 60 Hz
// main-thread timer, and an action clicks the control under it. One cursor for the whole run.
class FakeMouse {
 public:
  static constexpr double TICK_MS = 1000.0 / 60.0;
  static constexpr double STEP = 2;
  static constexpr int IDLE_TICKS = 80;
  static constexpr int CLICK_COOLDOWN = 10;
  static constexpr const char* PICTURE = "gui/cursor.png";

  static double X, Y;  // menu units

  static void On();
  static void Off();
  static void Move(int direction, bool begin);  // direction codes: left 1, down 2, right 4, up 8
  static void Click();

  // The player's setting "fake_mouse" comes through SysServices::fake_mouse; Game::WireServices puts On /
  // Off into SysServices::cursor.

  static int MotionX() { return mx_; }
  static int MotionY() { return my_; }
  static bool Running() { return timer_ != 0; }
  static Bitmap* Cursor() { return cursor_.get(); }
  static int IdleCountdown() { return idle_; }
  static int ClickCooldown() { return cooldown_; }
  static void ResetForTests();

 private:
  static void Tick();
  static void Recompute();
  static void RemoveCursor();
  static bool Enabled();
  static bool held_[16];
  static int mx_, my_;
  static std::shared_ptr<Bitmap> cursor_;
  static int idle_, cooldown_;
  static int timer_;
};
