#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "sys/Clickable.h"

class RastTextField;
struct KeyEvent;

// The kit's editable one-line text field: white raster text on black in a blue border, with a caret.
// A press of the pointer, a touch or a click of the virtual cursor gives it the keyboard focus; while it
// has the focus, it holds the keyboard (HardInput::focus) and keys go to it and not to the screen's input object; typed
// text and pasted text (Ctrl+V, Shift+Insert) go in at the caret, arrows, Home and End move the caret,
// Backspace and Delete remove, and Enter, Escape or the phone's Back key give the focus up. A press
// anywhere else takes it away. Text that does not fit scrolls so that the caret stays in view.
class MySmartInput : public DisplayContainer, public Clickable {
 public:
  static constexpr uint32_t TEXT_COLOUR = 0xFFFFFF;
  static constexpr uint32_t BACKGROUND = 0x000000;
  static constexpr uint32_t BORDER = 0x2276BF;
  static constexpr double BLINK_MS = 500;
  static constexpr int PAD = 2;  // text inset from the box's left edge

  MySmartInput(int width, int height);
  ~MySmartInput() override;

  int max_chars = 0;        // the longest text in UTF-16 units; 0 = no limit
  bool single_line = true;  // line breaks are never taken in (this field has one line)
  std::function<void(const std::string& text)> on_change;  // after each edit by the player

  std::string Text() const;
  void SetText(const std::string& text);  // cut to the limit; the caret goes to the end

  bool HasFocus() const;
  void Focus();
  void Blur();
  void Click(DisplayEvent& e) override { Focus(); }

  // Editing at the caret, as the keys and typed text do it.
  void Insert(const std::string& utf8);
  void Paste();
  void KeyDown(const KeyEvent& e);

  int Caret() const { return caret_; }
  bool CaretShown() const;
  // The text that the box shows (the part in view).
  std::string Shown() const;

 private:
  void OnFocusIn();
  void OnFocusOut();
  void Listen(bool on);
  void Changed();
  void Redraw();
  int Advance(char16_t unit) const;
  std::u16string text_;
  int caret_ = 0;
  size_t first_ = 0;  // first unit in view
  int w_, h_;
  std::shared_ptr<RastTextField> field_;
  std::shared_ptr<Shape> caret_shape_;
  bool listening_ = false;
  int key_id_ = 0, text_id_ = 0, blink_ = 0;
};
