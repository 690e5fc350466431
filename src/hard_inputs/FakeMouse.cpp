/*
 * Runs a cursor driven by held directions instead of a pointer. Direction events only update the
 * held flags and the resulting motion; the timer tick does the moving, draws the cursor and counts
 * down its idle time and the click cooldown. All state is static, so the position outlasts
 * switching off and on.
 */
#include "hard_inputs/FakeMouse.h"

#include "Game.h"
#include "hard_inputs/FakeClickFunction.h"
#include "platform/app/App.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "sys/Disk.h"
#include "sys/Display.h"
#include "sys/SysServices.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"

double FakeMouse::X = 0;
double FakeMouse::Y = 0;
// Indexed by the direction code itself, so only entries 1, 2, 4 and 8 affect the motion.
bool FakeMouse::held_[16] = {};
int FakeMouse::mx_ = 0;
int FakeMouse::my_ = 0;
std::shared_ptr<Bitmap> FakeMouse::cursor_;
// Both countdowns are in ticks: 80 idle ticks are about 1.3 seconds.
int FakeMouse::idle_ = 0;
int FakeMouse::cooldown_ = 0;
int FakeMouse::timer_ = 0;

namespace {
// Menu size and scale; before the scales exist, the stage at scale 1.
void MenuSize(double* w, double* h, double* scale) {
  if (Game::screen) {
    *w = Game::screen->menu_width;
    *h = Game::screen->menu_hight;
    *scale = Game::screen->menu_scale;
    return;
  }
  Stage* s = Sys::GetStage() ? Sys::GetStage() : Stage::Current();
  *w = s ? s->StageWidth() : 0;
  *h = s ? s->StageHeight() : 0;
  *scale = 1;
}

Stage* TheStage() { return Sys::GetStage() ? Sys::GetStage() : Stage::Current(); }
}  // namespace

bool FakeMouse::Enabled() { return SysServices::services.fake_mouse(); }

void FakeMouse::On() {
  for (bool& h : held_) h = false;
  mx_ = my_ = 0;
  double w, h, s;
  MenuSize(&w, &h, &s);
  // Zero counts as not yet placed, so a cursor used before returns to its old spot.
  if (X == 0) X = w / 2;
  if (Y == 0) Y = h / 2;
  // Without this a second call would leave two timers running and double the speed.
  if (timer_) App::Get().ClearTimer(timer_);
  timer_ = App::Get().SetInterval(TICK_MS, [] { Tick(); });
}

void FakeMouse::Off() {
  RemoveCursor();
  for (bool& h : held_) h = false;
  mx_ = my_ = 0;
  if (timer_) App::Get().ClearTimer(timer_);
  timer_ = 0;
}

void FakeMouse::Move(int direction, bool begin) {
  if (!Enabled() || direction < 0 || direction >= 16) return;
  held_[direction] = begin;
  Recompute();
}

// Opposite directions cancel out; when one is released, the other takes effect again because its
// flag is still set.
void FakeMouse::Recompute() {
  bool l = held_[1], d = held_[2], r = held_[4], u = held_[8];
  mx_ = (l && !r) ? -1 : (r && !l) ? 1 : 0;
  my_ = (u && !d) ? -1 : (d && !u) ? 1 : 0;
}

void FakeMouse::Click() {
  // Once the idle cursor has gone, clicks do nothing until a move brings it back.
  if (!cursor_ || cooldown_ != 0 || !Enabled()) return;
  auto c = cursor_;
  Point2 at = c->OnStage() ? c->LocalToGlobal({0, 0}) : Point2{c->x, c->y};
  FakeClickFunction(at.x, at.y);
  cooldown_ = CLICK_COOLDOWN;
  idle_ = IDLE_TICKS;
}

void FakeMouse::Tick() {
  if (idle_ > 0 && --idle_ == 0) RemoveCursor();
  if (cooldown_ > 0) --cooldown_;
  if (mx_ == 0 && my_ == 0) return;
  double w, h, s;
  MenuSize(&w, &h, &s);
  X += STEP * mx_;
  Y += STEP * my_;
  // With a width of 640, a step from 634 to 636 is cut back to 635.
  if (X < 1) X = 1;
  else if (X > w - 5) X = w - 5;
  if (Y < 1) Y = 1;
  else if (Y > h - 5) Y = h - 5;
  if (Stage* st = TheStage()) st->ShowSystemCursor(false);
  if (!cursor_ || !cursor_->picture) {
    PicturePtr pic = Sys::disk ? Sys::disk->OpenPicture(PICTURE) : nullptr;
    cursor_ = std::make_shared<Bitmap>(pic ? pic : std::make_shared<Picture>(1, 1, 0xFFFFFFFF));
    cursor_->name = "fake_cursor";
    cursor_->scale_x = cursor_->scale_y = s;
  }
  if (!cursor_->Parent() && Sys::screen && Sys::screen->swf) Sys::screen->swf->AddToLoader(cursor_);
  // Menu units become layer units: 100 at scale 3 is drawn at 300.
  cursor_->x = X * s;
  cursor_->y = Y * s;
  idle_ = IDLE_TICKS;
}

void FakeMouse::RemoveCursor() {
  if (Stage* st = TheStage()) st->ShowSystemCursor(true);
  if (cursor_) cursor_->RemoveFromParent();
  cursor_.reset();
}

void FakeMouse::ResetForTests() {
  if (timer_ && App::Get().Started()) App::Get().ClearTimer(timer_);
  timer_ = 0;
  cursor_.reset();
  for (bool& h : held_) h = false;
  mx_ = my_ = idle_ = cooldown_ = 0;
  X = Y = 0;
}
