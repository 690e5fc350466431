/*
 * Sets label, value and coin side by side, each placed by the measured width of the text before
 * it. The two static helpers only make the string; a negative price is a refund, so -30 becomes
 * "+30".
 */
#include "menu/sw_parts/PriceLine.h"

#include "sys/fonts/RastTextField.h"

std::string PriceLine::Signed(long long price) {
  return price < 0 ? "+" + std::to_string(-price) : std::to_string(price);
}

std::string PriceLine::OnButton(long long price) {
  return price > 0 ? std::to_string(price) : "+" + std::to_string(-price);
}

PriceLine::PriceLine(const std::string& text, uint32_t colour, const std::string& label_key) {
  RastFontStyle style("", colour);
  double x = 0;
  if (!label_key.empty()) {
    label = RastTextField::Make(label_key, 0, 0, style);
    AddChild(label);
    // A label 20 wide puts the value at 23; without a label it starts at 0.
    x = label->TextWidth() + 3;
  }
  value = RastTextField::Make("", 0, 0, style);
  value->Text(text);  // a number, never a phrase key
  value->x = x;
  AddChild(value);
  coin = RastTextField::Make("");
  coin->Text(COIN);
  coin->x = value->x + value->TextWidth() + 1;
  AddChild(coin);
}
