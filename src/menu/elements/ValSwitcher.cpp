/*
 * Builds a row of back button, text plate, forward button and optional "ok", then keeps the text
 * in step with `index`. The arrows go through Step, which moves `index` and redraws by way of
 * Show. The callback gets the entry of `values`, while the plate shows the entry of `names` at the
 * same index.
 */
#include "menu/elements/ValSwitcher.h"

#include "menu/elements/BitmapFast.h"
#include "menu/elements/ButtonX.h"
#include "menu/elements/FilledCornersRect.h"
#include "sys/fonts/RastTextField.h"
#include "sys/fonts/TextFit.h"

ValSwitcher::ValSwitcher(const std::string& nm, Callback cb, int w, int start, std::vector<std::string> vals,
                         std::vector<std::string> display_names, bool ok)
    : values(std::move(vals)), width(w), oker(ok), callback(std::move(cb)) {
  name = nm;
  // Both lists must have the same length, since one index serves both; otherwise the values
  // themselves are shown.
  names = display_names.size() == values.size() ? std::move(display_names) : values;
  // A start outside the list (or an empty list) starts at the first entry rather than past the end.
  index = (start < 0 || start >= int(values.size())) ? 0 : start;
  auto back = std::make_shared<ButtonX>("-1", [this] { Step(-1); }, 18, 18,
                                        std::make_shared<BitmapFast>("gui/icons/back.png"));
  AddChild(back);
  auto fwd = std::make_shared<ButtonX>("1", [this] { Step(1); }, 18, 18,
                                       std::make_shared<BitmapFast>("gui/icons/forward.png"));
  if (oker) {
    auto okb = std::make_shared<ButtonX>("ok", [this] { Ok(); }, 18, 18,
                                         std::make_shared<BitmapFast>("gui/icons/ok.png"));
    okb->x = width - 18;
    fwd->x = width - 37;
    // With width 100 this gives 39: the plate runs from 19 to 62, forward starts at 63 and "ok" at
    // 82, one pixel apart. Without "ok" the room is 58 and the plate ends at 81.
    room = width - 61;
    AddChild(okb);
  } else {
    room = width - 42;
    fwd->x = width - 18;
  }
  AddChild(fwd);
  auto plate = std::make_shared<FilledCornersRect>(0x3D0300, room + 4, 18);
  plate->x = 19;
  AddChild(plate);
  text_ = RastTextField::Make("");
  text_->x = 21;
  text_->y = 3;
  AddChild(text_);
  Show();
}

const std::string& ValSwitcher::Shown() const {
  // Static, so the reference returned for an empty list stays valid after the call.
  static const std::string none;
  return index < int(names.size()) ? names[size_t(index)] : none;
}

void ValSwitcher::Show() {
  text_->Text(Shown());
  // Centred as the row centres it, two pixels of the plate left clear at both sides.
  TextFit::Into(*text_, room - 4, 15);
  text_->x = 19 + room / 2.0 - text_->Width() / 2.0;
  text_->y = (18 - text_->Height()) / 2;  // 3 at full size
}

void ValSwitcher::Step(int by) {
  if (values.empty()) return;
  int n = int(values.size());
  index += by;
  // Wraps at both ends: with three values, back from 0 gives 2 and forward from 2 gives 0.
  if (index < 0) index = n - 1;
  else if (index >= n) index = 0;
  Show();
  if (!oker && callback) callback(values[size_t(index)], name);
}

void ValSwitcher::Ok() {
  if (values.empty() || !callback) return;
  callback(values[size_t(index)], name);
}
