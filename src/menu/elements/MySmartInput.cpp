/*
 * Edits a UTF-16 string at a caret and shows the stretch of it that fits the box. Focus events
 * switch the key and text listeners, the hold on the keyboard and the blink timer on and off
 * together. Typed text goes through Insert and keys through KeyDown; both change text_ and caret_,
 * and Redraw then works out the view from them. caret_ stays between 0 and the text's length.
 * on_change follows typing, pasting and deleting, but not SetText or a direct Insert.
 */
#include "menu/elements/MySmartInput.h"

#include <algorithm>
#include <vector>

#include "menu/elements/FilledRect.h"
#include "platform/app/App.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "platform/input/KeyTable.h"
#include "sys/HardInput.h"
#include "sys/Sys.h"
#include "sys/Utf16.h"
#include "sys/fonts/Font.h"
#include "sys/fonts/RastTextField.h"

namespace {
const Font* DefaultFont() {
  // Gives null when the default font is not in the table; the callers then fall back to a fixed
  // line height or to zero advances.
  auto it = RastTextField::FONTS.find(RastTextField::defaultFont);
  return it == RastTextField::FONTS.end() ? nullptr : it->second.get();
}
// A character above U+FFFF takes two units, a high one and then a low one; the caret must not stop
// between them.
bool High(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool Low(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
}  // namespace

// The minimum of 4 keeps the inner width, w_ less PAD at both sides, from going below 0.
MySmartInput::MySmartInput(int width, int height) : w_(std::max(width, 4)), h_(std::max(height, 4)) {
  focusable = true;
  AddChild(std::make_shared<FilledRect>(w_, h_, BACKGROUND));
  auto border = std::make_shared<Shape>();
  const uint32_t b = 0xFF000000u | BORDER;
  border->DrawRect(0, 0, w_, 1, b);
  border->DrawRect(0, h_ - 1, w_, 1, b);
  border->DrawRect(0, 1, 1, h_ - 2, b);
  border->DrawRect(w_ - 1, 1, 1, h_ - 2, b);
  AddChild(border);
  field_ = std::make_shared<RastTextField>("", 0, 0);
  field_->touchable = false;
  AddChild(field_);
  const Font* f = DefaultFont();
  const Picture* g = f ? f->Glyph(u'A') : nullptr;
  const int line_h = g ? g->height : Font::MISSING_H;
  caret_shape_ = std::make_shared<Shape>();
  caret_shape_->DrawRect(0, 0, 1, line_h, 0xFF000000u | TEXT_COLOUR);
  caret_shape_->visible = false;
  caret_shape_->touchable = false;
  AddChild(caret_shape_);
  field_->x = PAD;
  field_->y = caret_shape_->y = (h_ - line_h) / 2;
  On(EventType::FOCUS_IN, [this](DisplayEvent&) { OnFocusIn(); });
  On(EventType::FOCUS_OUT, [this](DisplayEvent&) { OnFocusOut(); });
  On(EventType::REMOVED_FROM_STAGE, [this](DisplayEvent& e) {
    if (e.target == this) Blur();
  });
  Redraw();
}

// The listeners and the timer hold a bare this, so they must be gone before the object is. The app
// may already have stopped, hence the check before its timer is touched.
MySmartInput::~MySmartInput() {
  if (blink_ && App::Get().Started()) App::Get().ClearTimer(blink_);
  if (listening_) Listen(false);
  if (Sys::hardInput) Sys::hardInput->focus.GiveBack(*this);
}

std::string MySmartInput::Text() const { return Utf16::ToUtf8(text_); }

void MySmartInput::SetText(const std::string& text) {
  text_.clear();
  caret_ = 0;
  first_ = 0;
  Insert(text);
}

bool MySmartInput::HasFocus() const {
  Stage* st = GetStage();
  return st && st->Focus() == this;
}

void MySmartInput::Focus() {
  if (Stage* st = GetStage()) st->SetFocus(this);
}

void MySmartInput::Blur() {
  Stage* st = GetStage();
  if (st && st->Focus() == this) st->SetFocus(nullptr);
  else if (listening_) OnFocusOut();
}

bool MySmartInput::CaretShown() const { return caret_shape_->visible; }

void MySmartInput::Listen(bool on) {
  Input& in = Input::Get();
  // Both branches check the current state, so a repeated call neither adds a second pair of
  // listeners nor removes one twice.
  if (on && !listening_) {
    key_id_ = in.OnKey([this](KeyEvent& e) {
      if (e.down) KeyDown(e);
      // Applies to releases as well as presses, though only presses edit.
      e.PreventDefault();
    });
    text_id_ = in.OnText([this](const std::string& t) {
      Insert(t);
      Changed();
    });
    in.StartTextInput(true);
  } else if (!on && listening_) {
    in.OffKey(key_id_);
    in.OffText(text_id_);
    in.StartTextInput(false);
  }
  listening_ = on;
}

void MySmartInput::OnFocusIn() {
  Listen(true);
  if (Sys::hardInput) Sys::hardInput->focus.Take(*this);
  caret_shape_->visible = true;
  // A second FOCUS_IN without a FOCUS_OUT between would otherwise leave the first timer running
  // with its id lost.
  if (blink_) App::Get().ClearTimer(blink_);
  blink_ = App::Get().SetInterval(BLINK_MS, [this] { caret_shape_->visible = !caret_shape_->visible; });
  Redraw();
}

void MySmartInput::OnFocusOut() {
  Listen(false);
  if (Sys::hardInput) Sys::hardInput->focus.GiveBack(*this);
  if (blink_ && App::Get().Started()) App::Get().ClearTimer(blink_);
  blink_ = 0;
  caret_shape_->visible = false;
}

void MySmartInput::Insert(const std::string& utf8) {
  std::u16string in;
  for (char16_t u : Utf16::ToUtf16(utf8)) {
    if (u == u'\t') u = u' ';
    if (u < 0x20 || u == 0x7F) continue;  // line breaks and other controls never enter a one-line field
    in.push_back(u);
  }
  if (max_chars > 0) {
    // The comparison comes first because the subtraction is unsigned: 12 units against a limit of
    // 10 must give 0, not a huge number.
    size_t room = text_.size() >= size_t(max_chars) ? 0 : size_t(max_chars) - text_.size();
    if (in.size() > room) {
      in.resize(room);
      // With a limit of 5 and 4 units present, a two-unit character is cut to its high half, which
      // is dropped, so nothing goes in.
      if (!in.empty() && High(in.back())) in.pop_back();  // never half a character
    }
  }
  if (in.empty()) return;
  text_.insert(size_t(caret_), in);
  caret_ += int(in.size());
  Redraw();
}

void MySmartInput::Paste() {
  Insert(Input::Get().ClipboardText());
  Changed();
}

void MySmartInput::Changed() {
  if (on_change) on_change(Text());
}

void MySmartInput::KeyDown(const KeyEvent& e) {
  const int n = int(text_.size());
  // Both steps count a whole surrogate pair as 2: with one letter and a pair before it, a caret at
  // 3 steps back to 1.
  auto step_back = [&](int at) { return at >= 2 && Low(text_[size_t(at - 1)]) && High(text_[size_t(at - 2)]) ? 2 : 1; };
  auto step_on = [&](int at) { return at + 1 < n && High(text_[size_t(at)]) && Low(text_[size_t(at + 1)]) ? 2 : 1; };
  switch (e.key_code) {
    case 13:
    case 27:
    case KeyTable::BACK:
      Blur();
      return;
    case 8:
      if (caret_ > 0) {
        int k = step_back(caret_);
        // Erased from the old caret position before the caret moves. Changed runs before the
        // Redraw at the end, so text set by on_change is drawn too.
        text_.erase(size_t(caret_ - k), size_t(k));
        caret_ -= k;
        Changed();
      }
      break;
    case 46:
      if (caret_ < n) {
        text_.erase(size_t(caret_), size_t(step_on(caret_)));
        Changed();
      }
      break;
    case 37:
      if (caret_ > 0) caret_ -= step_back(caret_);
      break;
    case 39:
      if (caret_ < n) caret_ += step_on(caret_);
      break;
    case 36:
      caret_ = 0;
      break;
    case 35:
      caret_ = n;
      break;
    // Without ctrl nothing is done here, as the letter itself comes in as text. Paste redraws
    // through Insert, so the tail of this method is not needed.
    case 86:
      if (e.ctrl) Paste();
      return;
    case 45:
      if (e.shift) Paste();
      return;
    default:
      return;
  }
  // KeyDown can also be called on a field without the focus, which must not make the caret appear.
  caret_shape_->visible = HasFocus();  // a moved caret shows at once
  Redraw();
}

int MySmartInput::Advance(char16_t unit) const {
  const Font* f = DefaultFont();
  if (!f) return 0;
  if (unit == u' ') return f->space;
  // The high unit before it has already been given the advance for the pair.
  if (Low(unit)) return 0;
  return f->MeasureChar(unit) + f->letter_spacing;
}

void MySmartInput::Redraw() {
  // x of the caret before each unit, from the text's start.
  std::vector<int> pos(text_.size() + 1, 0);
  // The difference of two entries is the width between them. With 5 units of 6 pixels, an inner
  // width of 20 and the caret at the end, pos[5] is 30; first_ moves to 2, units 2 to 4 show, and
  // the caret stands at 2 + 18 = 20.
  for (size_t i = 0; i < text_.size(); ++i) pos[i + 1] = pos[i] + Advance(text_[i]);
  const int inner = w_ - 2 * PAD;
  const size_t caret = size_t(caret_);
  // A caret left of the view pulls the view back to it.
  if (first_ > caret) first_ = caret;
  while (first_ < caret && pos[caret] - pos[first_] > inner) ++first_;
  // After a deletion the box fills up from the left again.
  while (first_ > 0 && pos[text_.size()] - pos[first_ - 1] <= inner) --first_;
  // The view must not start on the second half of a pair, so the whole character is left out.
  if (first_ > 0 && first_ < text_.size() && Low(text_[first_])) ++first_;
  size_t last = first_;
  while (last < text_.size() && pos[last + 1] - pos[first_] <= inner) ++last;
  field_->Text(Utf16::ToUtf8(text_.substr(first_, last - first_)));
  caret_shape_->x = std::min(PAD + pos[caret] - pos[first_], w_ - PAD);
}

std::string MySmartInput::Shown() const { return field_->GetText(); }
