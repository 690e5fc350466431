#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "sys/Clickable.h"

class RastTextField;
struct KeyEvent;

// The kit's editable one-line text field: white raster text on black in a blue border, with a caret.
// A press of the pointer, a touch or a click of the virtual cursor gives it the keyboard focus; while it
// has the focus, it holds the keyboard (HardInput::focus) and keys go to it and not to the screen's input object; typed
// text and pasted text (Ctrl+V, Shift+Insert) go in at the caret, arrows, Home and End move the caret,
// Backspace and Delete remove, and Enter, Escape or the phone's Back key give the focus up. A press
// anywhere else takes it away. Text that does not fit scrolls so that the caret stays in view. In wrapped
// mode (Wrap) the text breaks into lines at blanks, a word wider than the box at any character, and the
// caret moves over the lines: Up and Down go to the nearest place on the line above or below, Home and
// End to the ends of the caret's line; lines below the box scroll up so that the caret's line shows.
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
  // Puts the caret at a place of the text (never between the halves of a pair) and scrolls it into view.
  void SetCaret(int at);
  bool CaretShown() const;
  // The text that the box shows (the part in view; in wrapped mode its lines joined by "\n").
  std::string Shown() const;

  void Wrap(bool on);
  bool Wrapped() const { return wrapped_; }
  // Wrapped mode: every line of the text, the caret's line and the caret's place in the box.
  std::vector<std::string> Lines() const;
  int CaretLine() const;
  double CaretX() const;
  double CaretY() const;

 private:
  void OnFocusIn();
  void OnFocusOut();
  void Listen(bool on);
  void Changed();
  void Redraw();
  int Advance(char16_t unit) const;
  void RedrawWrapped();
  // Where each wrapped line starts, and the line that holds a caret place.
  std::vector<size_t> LineStarts() const;
  static size_t LineOf(const std::vector<size_t>& starts, size_t at);
  int XIn(size_t from, size_t to) const;
  // Up (-1) or down (1) one line, to the place nearest the goal x.
  void MoveLine(int step);
  std::u16string text_;
  int caret_ = 0;
  size_t first_ = 0;  // first unit in view
  int w_, h_;
  std::shared_ptr<RastTextField> field_;
  bool wrapped_ = false;
  std::shared_ptr<Sprite> rows_;  // wrapped mode: one raster text a line in view
  size_t first_line_ = 0;
  int goal_x_ = -1;  // Up and Down keep to the x where they started
  int line_h_ = 0;
  std::shared_ptr<Shape> caret_shape_;
  bool listening_ = false;
  int key_id_ = 0, text_id_ = 0, blink_ = 0;
};
