/*
 * Keeps a room's tags in a sparse grid and answers reads from a flat table copied out of it.
 * SetTag and ClearTag change the grid first, and the table as well while live_ok_ holds. GetTag
 * counts the reads made without a table and calls Reindex when they pass a limit.
 */
#include "amap/Room.h"

#include <algorithm>

const std::vector<std::string> Room::RoomSets = {"name",  "light",   "background", "gravity", "gravity_direction",
                                                 "stage_color", "weather", "x",   "y",       "scale"};

void Room::Reindex() const {
  reads_since_change_ = 0;
  live_ok_ = false;
  const auto& cols = tags_.Columns();
  int64_t y0 = 0, y1 = 0;
  size_t blocks = 0;
  for (const auto& col : cols)
    for (const auto* b : col.blocks) {
      y0 = blocks ? std::min<int64_t>(y0, b->y0) : b->y0;
      y1 = blocks ? std::max<int64_t>(y1, int64_t(b->y0) + CellGrid<TagCell>::kRows)
                  : int64_t(b->y0) + CellGrid<TagCell>::kRows;
      ++blocks;
    }
  if (blocks == 0) {  // every read is 0
    live_.clear();
    live_cols_ = live_rows_ = 0;
    live_ok_ = true;
    return;
  }
  const int64_t w = int64_t(cols.back().x) - cols.front().x + 1, h = y1 - y0;
  // A box of more cells than four times the grid's own plus 65536 gets no table. live_ok_ stays
  // false and the count starts again from 0, which puts off the next try.
  if (w * h > int64_t(blocks) * CellGrid<TagCell>::kRows * 4 + 65536) return;
  live_x0_ = cols.front().x;
  live_y0_ = y0;
  live_cols_ = w;
  live_rows_ = h;
  live_.assign(size_t(w * h), 0);
  for (const auto& col : cols)
    for (const auto* b : col.blocks)
      for (int i = 0; i < CellGrid<TagCell>::kRows; ++i)
        if (b->cells[i].stored)
          live_[size_t((col.x - live_x0_) * live_rows_ + (int64_t(b->y0) + i - live_y0_))] = b->cells[i].tag;
  live_ok_ = true;
}

int32_t* Room::LiveCell(int x, int y) const {
  const int64_t i = int64_t(x) - live_x0_, j = int64_t(y) - live_y0_;
  if (i < 0 || j < 0 || i >= live_cols_ || j >= live_rows_) return nullptr;
  return &live_[size_t(i * live_rows_ + j)];
}

void Room::SetTag(int tag, int x, int y) {
  tags_.At(x, y) = TagCell{tag, true};
  if (!live_ok_) return;
  if (int32_t* c = LiveCell(x, y)) {
    *c = tag;
  } else {
    live_ok_ = false;
    reads_since_change_ = 0;
  }
}

int Room::GetTag(int cx, int cy) const {
  // With 10 columns the limit is 74, so the 75th counted read tries to build the table.
  if (!live_ok_ && ++reads_since_change_ > tags_.Columns().size() + 64) Reindex();
  if (live_ok_) {
    const int32_t* c = LiveCell(cx, cy);
    return c ? *c : 0;
  }
  const TagCell* c = tags_.Find(cx, cy);
  return c && c->stored ? c->tag : 0;
}

void Room::ClearTag(int cx, int cy) {
  // The block stays in the grid, and 0 in the table reads the same as a cell never stored.
  if (TagCell* c = tags_.Find(cx, cy)) *c = TagCell{};
  if (live_ok_)
    if (int32_t* c = LiveCell(cx, cy)) *c = 0;
}

int Room::GetTagFromLive(double px, double py) const {
  // floor sends pixel -1 to cell -1, where a plain cast would give 0; a NaN fails the range test
  // and reads as 0.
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
