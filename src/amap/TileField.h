#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "amap/Bit.h"
#include "amap/CellGrid.h"
#include "amap/MapBit.h"

class TileField;

// What one cell of a layer holds. A tile starts as these few values and its bit; its MapBit object is
// made the first time someone asks for it and from then on is the tile (its settings are read from it).
// Plain data, all zero when empty, so that a field of thousands of tiles is built and dropped a block
// at a time.
struct TileCell {
  uint32_t kind;   // 1 + index into the field's kinds; 0: no tile
  uint32_t more;   // 1 + index into the field's extras; 0: none
  int16_t edge;    // the edge code (-1: none yet)
  uint8_t turned;  // rotation or scale other than 0 and 1: both are kept in the extra
  uint8_t unused;
};

// A placed tile seen in its cell, valid during the walk that hands it out. Reading it makes no MapBit:
// a tile without an object shares its bit's event scripts.
class TileRef {
 public:
  int x = 0;
  int y = 0;
  int z = 0;

  const BitPtr& GetBit() const;
  double Rotation() const;
  double Scale() const;
  const std::string& Script() const;
  int Edge() const;
  // The script of event i of OnS::ON_ACTIONS as the tile runs it.
  const std::string& Event(int i) const;
  bool HasObject() const;
  // The tile's MapBit, made on first use and kept by the cell.
  const MapBitPtr& Object() const;

 private:
  friend class TileField;
  TileRef(const TileField* f, const TileCell* c, int cx, int cy, int cz) : x(cx), y(cy), z(cz), field_(f), cell_(c) {}
  const TileField* field_;
  const TileCell* cell_;
};

// The placed tiles of a room: per layer a grid of cells, walked in the order of layer, column and row.
// Layer and column tables exist apart from their tiles (a map text may hold empty ones and keeps them).
// Placing and removing here leave tags and edge codes alone: Map::SwitchMapBit does both.
class TileField {
 public:
  static inline const std::string kNoText;
  static inline const BitPtr kNoBit;

  TileField() = default;
  TileField(const TileField&) = delete;
  TileField& operator=(const TileField&) = delete;
  TileField(TileField&& o) noexcept { *this = std::move(o); }
  TileField& operator=(TileField&& o) noexcept;

  // Puts a tile of bit in the cell, replacing the one there. room: the room's name, which a logic tile
  // keeps in its data slot 2.
  void Place(int x, int y, int z, const BitPtr& bit, double rotation, double scale, std::string_view script,
             const std::string& room);
  // The same for readers that place many tiles: kind is KindOf(bit, room), worked out once per bit.
  uint32_t KindOf(const BitPtr& bit, const std::string& room);
  void Place(int x, int y, int z, uint32_t kind, double rotation, double scale, std::string_view script);
  // Takes the tile out of the cell; false when there was none. *removed_bit gets the tile's bit.
  bool Remove(int x, int y, int z, BitPtr* removed_bit = nullptr);
  void AddLayer(int z) { MakeLayer(z); }
  void AddColumn(int z, int x) { MakeLayer(z).grid.MakeColumn(x); }

  MapBitPtr Get(int x, int y, int z) const;
  bool Has(int x, int y, int z) const { return FindCell(x, y, z) != nullptr; }
  size_t TileCount() const { return count_; }
  // Layer tables by number; column tables of a layer by column (empty tables included).
  std::vector<int> Layers() const;
  std::vector<int> Columns(int z) const;
  bool HasLayer(int z) const { return FindLayer(z) != nullptr; }

  // Every tile, by layer, column and row, or those of one layer. fn must not place or remove tiles
  // (that throws): collect first, or use Map::ForEachMapBit, which walks a copy.
  void Walk(const std::function<void(const TileRef&)>& fn) const;
  void Walk(int z, const std::function<void(const TileRef&)>& fn) const;
  // The tiles of layer z in columns x0 to x1 and rows y0 to y1 (inclusive), in the same order: a view of
  // a big room touches only the columns and blocks it shows.
  void Walk(int z, int x0, int y0, int x1, int y1, const std::function<void(const TileRef&)>& fn) const;
  // The same walk with the tables too: open_layer(z), then per column open_column(x), its tiles, close();
  // close() once more after the layer's columns. Empty tables are visited.
  void WalkTables(const std::function<void(int z)>& open_layer, const std::function<void(int x)>& open_column,
                  const std::function<void(const TileRef&)>& tile, const std::function<void()>& close) const;

  // Edge codes (auto-tiling): of the cell (x, y) and its four neighbours in layer z, as every placement
  // and removal needs; and of every tile at once, the same results in one pass after a whole read.
  void CheckEdges(int x, int y, int z);
  void CheckAllEdges();

 private:
  friend class TileRef;
  using Grid = CellGrid<TileCell>;
  struct Layer {
    int z = 0;
    Grid grid;
  };
  struct Kind {
    BitPtr bit;
    std::string room;  // logic bits only
  };
  // What few tiles have: an own script, a rotation or scale, and the object once made.
  struct Extra {
    std::string script;
    double rotation = 0;
    double scale = 1;
    MapBitPtr object;
  };
  // What the edge check needs of a tile.
  struct Look {
    const Bit* bit = nullptr;
    bool plain = false;
  };

  Layer* FindLayer(int z) const { return z >= 0 && z < 11 ? by_z_[z] : FindOtherLayer(z); }
  Layer* FindOtherLayer(int z) const;
  Layer& MakeLayer(int z) {
    Layer* l = FindLayer(z);
    return l ? *l : NewLayer(z);
  }
  Layer& NewLayer(int z);
  TileCell* FindCell(int x, int y, int z) const;
  Look LookOf(const TileCell* c) const;
  MapBit* ObjectOf(const TileCell& c) const { return c.more ? extras_[c.more - 1].object.get() : nullptr; }
  Extra& MoreOf(const TileCell& c) const;
  void Release(TileCell& c);
  const MapBitPtr& Object(const TileCell& c, int x, int y, int z) const;
  void SetEdge(TileCell& c, const Look& me, const TileCell* up, const TileCell* right, const TileCell* down,
               const TileCell* left);
  void Walking() const;

  std::vector<std::unique_ptr<Layer>> layers_;  // by z
  Layer* by_z_[11] = {};
  std::vector<Kind> kinds_;
  mutable std::deque<Extra> extras_;  // a deque: handed-out objects stay where they are
  mutable std::vector<uint32_t> free_extras_;
  std::unordered_map<const Bit*, uint32_t> kind_of_;  // the newest kind of each bit
  uint32_t recent_kinds_[4] = {};
  int next_recent_ = 0;
  size_t count_ = 0;
  mutable int walks_ = 0;
};

inline bool TileRef::HasObject() const { return field_->ObjectOf(*cell_) != nullptr; }

inline const BitPtr& TileRef::GetBit() const {
  if (MapBit* o = field_->ObjectOf(*cell_)) return o->bit;
  return cell_->kind ? field_->kinds_[cell_->kind - 1].bit : TileField::kNoBit;
}

inline double TileRef::Rotation() const {
  if (!cell_->more) return 0;
  const auto& e = field_->extras_[cell_->more - 1];
  return e.object ? e.object->rotation : e.rotation;
}

inline double TileRef::Scale() const {
  if (!cell_->more) return 1;
  const auto& e = field_->extras_[cell_->more - 1];
  return e.object ? e.object->scale : e.scale;
}

inline int TileRef::Edge() const {
  MapBit* o = field_->ObjectOf(*cell_);
  return o ? o->edge : cell_->edge;
}

inline const std::string& TileRef::Script() const {
  if (!cell_->more) return TileField::kNoText;
  const auto& e = field_->extras_[cell_->more - 1];
  return e.object ? e.object->script : e.script;
}
