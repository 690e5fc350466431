#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <memory>
#include <vector>

// Cells of a room's grid of 16-pixel cells, by column and row, kept in order: columns sorted by
// column number, each holding sorted blocks of 16 rows. A look-up is a search over the columns (with a
// hint, since readers, edge checks and walks visit neighbouring cells in runs) and one over a column's
// few blocks. Memory follows the cells used, however far apart they lie. Columns and blocks are never
// dropped: a column made once stays (the map text keeps empty column tables).
template <class Cell>
class CellGrid {
  static_assert(std::is_trivially_copyable_v<Cell> && std::is_trivially_destructible_v<Cell>,
                "cells are plain data");

 public:
  static constexpr int kRows = 16;

  // Cells are plain data whose all-zero form is the empty cell.
  struct Block {
    int y0;  // first row, a multiple of kRows
    std::array<Cell, kRows> cells;
  };

  // A column's blocks by y0: most columns hold one or two, kept in place; more go to the heap.
  class BlockList {
   public:
    BlockList() = default;
    BlockList(const BlockList&) = delete;
    BlockList& operator=(const BlockList&) = delete;
    BlockList(BlockList&& o) noexcept { *this = std::move(o); }
    BlockList& operator=(BlockList&& o) noexcept {
      n_ = o.n_;
      std::copy(std::begin(o.few_), std::end(o.few_), std::begin(few_));
      many_ = std::move(o.many_);
      o.n_ = 0;
      return *this;
    }
    size_t size() const { return n_; }
    Block* operator[](size_t i) const { return data()[i]; }
    Block* const* begin() const { return data(); }
    Block* const* end() const { return data() + n_; }
    void insert(size_t at, Block* b) {
      if (n_ < kFew) {
        std::copy_backward(few_ + at, few_ + n_, few_ + n_ + 1);
        few_[at] = b;
      } else {
        if (n_ == kFew) many_.assign(few_, few_ + kFew);
        many_.insert(many_.begin() + static_cast<std::ptrdiff_t>(at), b);
      }
      ++n_;
    }

   private:
    static constexpr size_t kFew = 2;
    Block* const* data() const { return n_ <= kFew ? few_ : many_.data(); }
    size_t n_ = 0;
    Block* few_[kFew] = {};
    std::vector<Block*> many_;
  };

  struct Column {
    int x = 0;
    BlockList blocks;         // owned by the grid
    mutable size_t last = 0;  // the block used last

    Cell* Find(int y) const {
      const int y0 = y & -kRows;
      if (last < blocks.size() && blocks[last]->y0 == y0) return &blocks[last]->cells[y - y0];
      // A short scan beats a search over so few blocks.
      for (size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i]->y0 == y0) {
          last = i;
          return &blocks[i]->cells[y - y0];
        }
        if (blocks[i]->y0 > y0) break;
      }
      return nullptr;
    }
  };

  CellGrid() = default;
  CellGrid(const CellGrid&) = delete;
  CellGrid& operator=(const CellGrid&) = delete;
  CellGrid(CellGrid&&) noexcept = default;
  CellGrid& operator=(CellGrid&&) noexcept = default;

  Cell& At(Column& c, int y) {
    if (Cell* cell = c.Find(y)) return *cell;
    const int y0 = y & -kRows;
    size_t i = 0;
    while (i < c.blocks.size() && c.blocks[i]->y0 < y0) ++i;
    Block* b = NewBlock();
    b->y0 = y0;
    c.blocks.insert(i, b);
    c.last = i;
    return b->cells[y - y0];
  }

  Column* FindColumn(int x) const {
    const size_t n = cols_.size();
    if (n == 0) return nullptr;
    size_t h = hint_ < n ? hint_ : n - 1;
    if (cols_[h].x == x) return Hit(h);
    if (cols_[h].x < x && h + 1 < n && cols_[h + 1].x == x) return Hit(h + 1);
    if (cols_[h].x > x && h > 0 && cols_[h - 1].x == x) return Hit(h - 1);
    size_t i = Lower(x);
    return i < n && cols_[i].x == x ? Hit(i) : nullptr;
  }

  Column& MakeColumn(int x) {
    if (Column* c = FindColumn(x)) return *c;
    size_t i = Lower(x);
    auto it = cols_.insert(cols_.begin() + static_cast<std::ptrdiff_t>(i), Column{});
    it->x = x;
    hint_ = i;
    return *it;
  }

  Cell* Find(int x, int y) const {
    Column* c = FindColumn(x);
    return c ? c->Find(y) : nullptr;
  }
  Cell& At(int x, int y) { return At(MakeColumn(x), y); }

  const std::vector<Column>& Columns() const { return cols_; }
  std::vector<Column>& Columns() { return cols_; }
  // The index of column x in Columns(), or -1.
  std::ptrdiff_t IndexOf(int x) const {
    Column* c = FindColumn(x);
    return c ? c - cols_.data() : -1;
  }

 private:
  // Blocks come from chunks that live as long as the grid: a grid is built and dropped as a whole.
  // A chunk stays below the allocator's own-mapping size, so that it comes from (and goes back to) the
  // heap; a block is cleared when handed out, not before.
  Block* NewBlock() {
    if (used_ == chunk_size_) {
      chunk_size_ = std::min<size_t>(chunk_size_ ? chunk_size_ * 2 : 4, 96 * 1024 / sizeof(Block));
      chunks_.push_back(std::unique_ptr<Block[]>(new Block[chunk_size_]));
      used_ = 0;
    }
    Block* b = &chunks_.back()[used_++];
    std::memset(static_cast<void*>(b), 0, sizeof(Block));
    return b;
  }
  Column* Hit(size_t i) const {
    hint_ = i;
    return const_cast<Column*>(&cols_[i]);
  }
  size_t Lower(int x) const {
    auto it = std::lower_bound(cols_.begin(), cols_.end(), x, [](const Column& c, int v) { return c.x < v; });
    return static_cast<size_t>(it - cols_.begin());
  }

  std::vector<Column> cols_;
  mutable size_t hint_ = 0;
  std::vector<std::unique_ptr<Block[]>> chunks_;
  size_t chunk_size_ = 0;
  size_t used_ = 0;
};
