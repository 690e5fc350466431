#include "amap/Room.h"

const std::vector<std::string> Room::RoomSets = {"name",  "light",   "background", "gravity", "gravity_direction",
                                                 "stage_color", "weather", "x",   "y",       "scale"};

int Room::GetTag(int cx, int cy) const {
  auto c = tags_.find(cx);
  if (c == tags_.end()) return 0;
  auto r = c->second.find(cy);
  return r == c->second.end() ? 0 : r->second;
}

void Room::ClearTag(int cx, int cy) {
  auto c = tags_.find(cx);
  if (c == tags_.end()) return;
  c->second.erase(cy);
  if (c->second.empty()) tags_.erase(c);
}

int Room::GetTagFromLive(double px, double py) const {
  double cx = std::floor(px / 16), cy = std::floor(py / 16);
  if (!(cx > -2147483648.0 && cx < 2147483647.0 && cy > -2147483648.0 && cy < 2147483647.0)) return 0;
  return GetTag(static_cast<int>(cx), static_cast<int>(cy));
}

void Room::ShowMapTags(const std::function<void(int, int, int)>& fn) const {
  for (const auto& [cx, rows] : tags_)
    for (const auto& [cy, tag] : rows) fn(tag, cx, cy);
}

MapBitPtr Room::Tile(int cx, int cy, int z) const {
  auto l = field.find(z);
  if (l == field.end()) return nullptr;
  auto c = l->second.find(cx);
  if (c == l->second.end()) return nullptr;
  auto r = c->second.find(cy);
  return r == c->second.end() ? nullptr : r->second;
}

size_t Room::TileCount() const {
  size_t n = 0;
  for (const auto& [z, cols] : field)
    for (const auto& [cx, rows] : cols) n += rows.size();
  return n;
}
