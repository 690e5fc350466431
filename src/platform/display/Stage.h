#pragma once
#include <functional>
#include <string>

#include "platform/display/DisplayObject.h"

// The root of the display tree: the window's content. Two layers stand on it, the GPU layer below and the
// flat layer above (children 0 and 1 once the system has built them). Sizes are in screen pixels.
class Stage : public DisplayContainer {
 public:
  static Stage* Current();  // the running stage, or nullptr before the app has started

  int StageWidth() const { return width_; }
  int StageHeight() const { return height_; }
  // Sets the window (or, headless, the surface) size; does not fire the resize listeners.
  void SetSize(int w, int h);
  bool FullScreen() const { return fullscreen_; }
  void SetFullScreen(bool on);  // interactive full screen at the screen resolution / back to a window

  double FrameRate() const { return frame_rate_; }
  void SetFrameRate(double fps);
  uint32_t Color() const { return color_; }
  void SetColor(uint32_t rgb);

  // Fired when the window's size was changed from outside (the user or the window manager).
  int OnResize(std::function<void()> fn);
  void OffResize(int id);
  void MuteResize(bool mute) { resize_muted_ = mute; }
  void FireResize();  // the app layer calls this; muted = ignored

  // Pointer position in stage pixels (last known).
  double MouseX() const { return mouse_x_; }
  double MouseY() const { return mouse_y_; }
  void SetMouse(double x, double y) { mouse_x_ = x; mouse_y_ = y; }
  void ShowSystemCursor(bool show);
  bool SystemCursorShown() const { return cursor_shown_; }

  Stage();
  ~Stage() override;

 private:
  int width_ = 0, height_ = 0;
  bool fullscreen_ = false;
  double frame_rate_ = 60;
  uint32_t color_ = 0;
  bool resize_muted_ = false;
  bool cursor_shown_ = true;
  double mouse_x_ = 0, mouse_y_ = 0;
  std::vector<std::pair<int, std::function<void()>>> resize_;
  int next_resize_ = 1;
};
