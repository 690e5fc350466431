/*
 * Turns one track sample into text and back: event, hp, x and y as whole numbers joined by dots,
 * so "1.100.-20.35" is event 1, hp 100, x -20, y 35.
 */
#include "playerdata/TrackPoint.h"

#include <vector>

#include "platform/text/NumText.h"
#include "playerdata/RecordFields.h"

int TrackPoint::Whole(double v) { return RecordFields::ToInt32(v); }

int TrackPoint::WholeOf(const std::string& text) {
  double v = 0;
  return NumText::Parse(text, &v) ? Whole(v) : 0;
}

std::string TrackPoint::toString() const {
  return std::to_string(event) + "." + std::to_string(hp) + "." + std::to_string(x) + "." + std::to_string(y);
}

void TrackPoint::FromString(const std::string& text) {
  std::vector<std::string> parts;
  size_t from = 0;
  while (true) {
    size_t at = text.find('.', from);
    parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    // A fifth part already rules the text out, so the rest is not split.
    if (at == std::string::npos || parts.size() > 4) break;
    from = at + 1;
  }
  if (parts.size() != 4) return;
  event = WholeOf(parts[0]);
  hp = WholeOf(parts[1]);
  x = WholeOf(parts[2]);
  y = WholeOf(parts[3]);
  real = true;
}
