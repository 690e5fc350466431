#include "amap/Room.h"

const std::vector<std::string> Room::RoomSets = {"name",  "light",   "background", "gravity", "gravity_direction",
                                                 "stage_color", "weather", "x",   "y",       "scale"};

void Room::Reindex() const {
  const auto& cols = tags_.Columns();
  indexed_columns_ = cols.size();
  reads_since_change_ = 0;
  column_index_.clear();
  indexed_ = false;
  if (cols.empty()) return;
  const int64_t span = int64_t(cols.back().x) - int64_t(cols.front().x) + 1;
  if (span > int64_t(cols.size()) * 4 + 4096) return;
  index_x0_ = cols.front().x;
  column_index_.assign(size_t(span), -1);
  for (size_t i = 0; i < cols.size(); ++i) column_index_[size_t(int64_t(cols[i].x) - index_x0_)] = int32_t(i);
  indexed_ = true;
}

const CellGrid<Room::TagCell>::Column* Room::TagColumn(int x) const {
  const auto& cols = tags_.Columns();
  if (cols.size() != indexed_columns_) {
    indexed_ = false;
    indexed_columns_ = cols.size();
    reads_since_change_ = 0;
  }
  if (!indexed_ && ++reads_since_change_ > cols.size() / 4 + 64) Reindex();
  if (!indexed_) return tags_.FindColumn(x);
  const int64_t at = int64_t(x) - index_x0_;
  if (at < 0 || at >= int64_t(column_index_.size())) return nullptr;
  const int32_t i = column_index_[size_t(at)];
  return i < 0 ? nullptr : &cols[size_t(i)];
}

int Room::GetTag(int cx, int cy) const {
  const auto* col = TagColumn(cx);
  const TagCell* c = col ? col->Find(cy) : nullptr;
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
