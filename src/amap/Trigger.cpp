/*
 * Turns one text into a trigger's event scripts and back again. The constructor reads the text
 * first, then the rectangle, and takes the centre from the cut size.
 */
#include "amap/Trigger.h"

#include <cmath>
#include <vector>

namespace {
int Cut(double v) {
  // Written as a negated range so that NaN also fails it and gives 0; casting such values to int
  // is undefined.
  if (!(v > -2147483648.0 && v < 2147483648.0)) return 0;
  return static_cast<int>(v);
}
}  // namespace

Trigger::Trigger(const std::string& text, const MapRect& r, int call) {
  unic = call < 1 ? 0 : call;
  f_type = "static";
  solid = false;
  allow_rotation = false;
  on_type = TRIGGER;
  if (!text.empty()) ReadScript(text);
  FromRec(r);
  ChekOns();
  center_x = x + width / 2.0;
  center_y = y + height / 2.0;
}

void Trigger::FromRec(const MapRect& r) {
  x = r.x;
  y = r.y;
  width = Cut(r.width);
  height = Cut(r.height);
}

void Trigger::ReadScript(const std::string& text) {
  for (int i = 0; i < ON_ACT_LEN; ++i) Event(i).clear();
  std::vector<std::string> pieces;
  size_t from = 0;
  while (true) {
    size_t at = text.find(", ", from);
    pieces.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 2;
  }
  // Read back to front, so the first of two equal names wins: "on_touch=a, on_touch=b" leaves "a".
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
    const std::string& p = *it;
    size_t eq = p.find('=');
    // A piece needs a name and exactly one "=", so "on_touch=a=b" is passed over.
    if (eq == std::string::npos || eq == 0 || p.find('=', eq + 1) != std::string::npos) continue;
    std::string ev = p.substr(0, eq);
    if (ev == ON_ACTIONS[0]) continue;
    if (std::string* field = EventByName(ev)) *field = p.substr(eq + 1);
  }
}

std::string Trigger::SaveScript() {
  std::string out;
  for (int i = ON_ACT_LEN - 1; i >= 0; --i) {
    const std::string& s = Event(i);
    if (s.empty()) continue;
    if (!out.empty()) out += ", ";
    out += ON_ACTIONS[i];
    out += "=";
    out += s;
  }
  script = out;
  return out;
}
