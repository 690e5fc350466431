/*
 * Builds the XML text of a map for tests. Room finds or adds a room, and the chained calls on it
 * store finished, already escaped fragments or plain settings. Text then joins them in a fixed
 * order, inside a fixed header, and can be called again after more has been added.
 */
#include "support/MapText.h"

#include "platform/text/NumText.h"

// Works character by character in one pass, so the ampersands it adds are not escaped again: a<b
// becomes a&lt;b. Apostrophes can stay, since the attributes here use double quotes.
std::string MapText::Escape(const std::string& s) {
  std::string o;
  for (char c : s) {
    switch (c) {
      case '&': o += "&amp;"; break;
      case '<': o += "&lt;"; break;
      case '>': o += "&gt;"; break;
      case '"': o += "&quot;"; break;
      default: o += c;
    }
  }
  return o;
}

MapText::RoomText& MapText::RoomText::Tile(int z, int x, int y, const std::string& bit, const std::string& script) {
  // Keyed by layer, column and row, so a second tile at the same place replaces the first, whereas
  // units and triggers pile up.
  field[z][x][y] = "<y id=\"" + std::to_string(y) + "\" bit=\"" + Escape(bit) + "\" rotation=\"0\" scale=\"1\" script=\"" +
                   Escape(script) + "\"/>";
  return *this;
}

MapText::RoomText& MapText::RoomText::Unit(const std::string& name, double x, double y, const std::string& script) {
  units.push_back("<u name=\"" + Escape(name) + "\" x=\"" + NumText::Of(x) + "\" y=\"" + NumText::Of(y) +
                  "\" db=\"0\" scale=\"1\" script=\"" + Escape(script) + "\"/>");
  return *this;
}

MapText::RoomText& MapText::RoomText::Trigger(const std::string& script, double x, double y, double w, double h,
                                              int unic) {
  triggers.push_back("<xger script=\"" + Escape(script) + "\" x=\"" + NumText::Of(x) + "\" y=\"" + NumText::Of(y) +
                     "\" width=\"" + NumText::Of(w) + "\" height=\"" + NumText::Of(h) + "\" u=\"" +
                     std::to_string(unic) + "\"/>");
  return *this;
}

MapText::RoomText& MapText::RoomText::Setting(const std::string& n, const std::string& value) {
  settings[n] = value;
  return *this;
}

MapText::RoomText& MapText::Room(const std::string& name) {
  // Asking for a known name gives back the same room, so a test can extend it in several steps.
  for (RoomText& r : rooms_)
    if (r.name == name) return r;
  rooms_.push_back(RoomText{});
  rooms_.back().name = name;
  return rooms_.back();
}

std::string MapText::Text() const {
  std::string s = "<map><settings><last_room>main</last_room><version>1</version><saved_at>0</saved_at><uid/></settings>";
  for (const RoomText& r : rooms_) {
    s += "<room><settings><name>" + Escape(r.name) + "</name>";
    // The setting's name becomes the tag itself and is not escaped, so it must be a valid element
    // name; only the value may hold any text.
    for (const auto& [n, v] : r.settings) s += "<" + n + ">" + Escape(v) + "</" + n + ">";
    s += "</settings><xgers>";
    for (const std::string& t : r.triggers) s += t;
    s += "</xgers><lights/><units>";
    for (const std::string& u : r.units) s += u;
    s += "</units><field>";
    for (const auto& [z, cols] : r.field) {
      s += "<z id=\"" + std::to_string(z) + "\">";
      for (const auto& [x, rows] : cols) {
        s += "<x id=\"" + std::to_string(x) + "\">";
        for (const auto& [y, el] : rows) s += el;
        s += "</x>";
      }
      s += "</z>";
    }
    s += "</field></room>";
  }
  return s + "</map>";
}
