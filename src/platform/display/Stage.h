#pragma once
#include <functional>
#include <string>

#include "platform/display/DisplayObject.h"

// What the stage asks of the window (the app layer implements it; without one the stage only records).
class StageHost {
 public:
  virtual ~StageHost() = default;
  virtual void ApplySize(int w, int h) = 0;
  virtual void ApplyFullScreen(bool on) = 0;
  virtual void ApplyCursor(bool shown) = 0;
  virtual void ApplyHandCursor(bool hand) {}
};

enum class TouchPhase { BEGIN, MOVE, END };
enum class MouseButton { LEFT, MIDDLE, RIGHT };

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
  // True while the pointer is over an object that asks for the hand (hand_cursor on it or a parent).
  bool HandCursor() const { return hand_; }

  Stage();
  ~Stage() override;
  Stage* AsStage() override { return this; }

  // Wiring of the app layer.
  static void SetCurrent(Stage* s);
  void SetHost(StageHost* host) { host_ = host; }
  // The window's size changed from outside: records it (the app layer then calls FireResize).
  void SetSizeFromWindow(int w, int h) { width_ = w; height_ = h; }
  void SetFullScreenFromWindow(bool on) { fullscreen_ = on; }

  // Pointer and touch input in stage pixels, found by hit testing from the top. Events go to the object
  // hit (or the stage when none is) and bubble up to the stage. Only the primary (left) button makes
  // MOUSE_DOWN, MOUSE_UP and CLICK; CLICK needs down and up on the same object.
  void PointerMove(double x, double y);
  void PointerDown(double x, double y);
  void PointerUp(double x, double y);
  // Any button: the left one is PointerDown / PointerUp; the right and middle ones make RIGHT_CLICK and
  // MIDDLE_CLICK when they go down and up on the same object (no down or up events of their own, no
  // focus change, no touch).
  void ButtonDown(MouseButton button, double x, double y);
  void ButtonUp(MouseButton button, double x, double y);
  void Wheel(int delta);
  // A touch keeps the object it began on: its moves and its end go to that object while it stands on
  // the stage.
  void Touch(int id, TouchPhase phase, double x, double y);
  // Dragging: the object follows the pointer (keeping its offset from it, or with its origin under the
  // pointer when lock_center is set), held inside `bounds` (in its parent's space) when given.
  void StartDrag(DisplayObject* obj, bool lock_center = false, const Rect2* bounds = nullptr);
  void StopDrag();
  DisplayObject* Dragged() const;
  // The mouse also acts as touch 0: TOUCH_BEGIN on press, TOUCH_MOVE while pressed, TOUCH_HOVER while
  // up, TOUCH_END on release (as the GPU engine's touch handling expects). Off by default.
  void SetMouseTouches(bool on) { mouse_touches_ = on; }
  bool MouseTouches() const { return mouse_touches_; }
  // The keyboard focus: one object of the tree (a text field) or none. A press (pointer or touch) moves it
  // to the nearest focusable object at or above what was hit, or to none; FOCUS_OUT goes to the object
  // that loses it, then FOCUS_IN to the one that gains it. An object that leaves the stage stops being
  // reported by Focus() without an event.
  DisplayObject* Focus() const;
  void SetFocus(DisplayObject* object);
  // The focus for a press that hit `hit` (nullptr: none).
  void FocusFor(DisplayObject* hit);
  // Re-checks what the pointer is over after the tree has changed (once a frame).
  void RefreshOver();
  // The topmost object under a stage point (the stage itself when nothing is hit).
  DisplayObject* ObjectAt(double x, double y);

 private:
  void SetOver(DisplayObject* target);
  StageHost* host_ = nullptr;
  std::weak_ptr<DisplayObject> focus_;
  DisplayObject* focus_raw_ = nullptr;
  std::vector<std::weak_ptr<DisplayObject>> over_chain_;  // the pointer's object and its parents
  DisplayObject* over_raw_ = nullptr;
  std::weak_ptr<DisplayObject> down_;
  DisplayObject* down_raw_ = nullptr;
  std::weak_ptr<DisplayObject> other_down_[2];  // where the middle and the right button went down
  DisplayObject* other_down_raw_[2] = {nullptr, nullptr};
  bool pointer_known_ = false;
  bool mouse_touches_ = false;
  bool mouse_pressed_ = false;
  void DragTo(double px, double py);
  std::weak_ptr<DisplayObject> drag_;
  DisplayObject* drag_raw_ = nullptr;
  double drag_dx_ = 0, drag_dy_ = 0;
  bool drag_bounded_ = false;
  Rect2 drag_bounds_;
  struct TouchState {
    int id;
    std::weak_ptr<DisplayObject> target;
    DisplayObject* raw;
  };
  std::vector<TouchState> touches_;

  int width_ = 0, height_ = 0;
  bool fullscreen_ = false;
  double frame_rate_ = 60;
  uint32_t color_ = 0;
  bool resize_muted_ = false;
  bool cursor_shown_ = true;
  bool hand_ = false;
  double mouse_x_ = 0, mouse_y_ = 0;
  std::vector<std::pair<int, std::function<void()>>> resize_;
  int next_resize_ = 1;
};
