#include "amap/Room.h"

const std::vector<std::string> Room::RoomSets = {"name",  "light",   "background", "gravity", "gravity_direction",
                                                 "stage_color", "weather", "x",   "y",       "scale"};

int Room::GetTag(int cx, int cy) const {
  const TagCell* c = tags_.Find(cx, cy);
  return c && c->stored ? c->tag : 0;
}

void Room::ClearTag(int cx, int cy) {
  if (TagCell* c = tags_.Find(cx, cy)) *c = TagCell{};
}

int Room::GetTagFromLive(double px, double py) const {
  double cx = std::floor(px / 16), cy = std::floor(py / 16);
  if (!(cx > -2147483648.0 && cx < 2147483647.0 && cy > -2147483648.0 && cy < 2147483647.0)) return 0;
  return GetTag(static_cast<int>(cx), static_cast<int>(cy));
}

void Room::ShowMapTags(const std::function<void(int, int, int)>& fn) const {
  for (const auto& col : tags_.Columns())
    for (const auto& b : col.blocks)
      for (int i = 0; i < CellGrid<TagCell>::kRows; ++i)
        if (b->cells[i].stored) fn(b->cells[i].tag, col.x, b->y0 + i);
}
