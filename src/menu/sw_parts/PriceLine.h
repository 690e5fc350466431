#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

class RastTextField;

// A price as raster text: an optional label (a phrase key), the value, and the coin glyph in the font's
// own colour. Colour 0 draws black.
class PriceLine : public DisplayContainer {
 public:
  static constexpr const char* COIN = "\u2022";
  static constexpr const char* HEART = "\u2665";

  explicit PriceLine(const std::string& value, uint32_t colour = 0, const std::string& label = "");
  explicit PriceLine(long long value, uint32_t colour = 0, const std::string& label = "")
      : PriceLine(std::to_string(value), colour, label) {}

  std::shared_ptr<RastTextField> label, value, coin;
  // What a line shows: "+" and the refund for a negative price, else the price.
  static std::string Signed(long long price);
  // What a buy button shows: the price above 0, else "+" and the refund ("+0" for nothing).
  static std::string OnButton(long long price);
};
