#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "amap/CellGrid.h"
#include "amap/Light.h"
#include "amap/MapBit.h"
#include "amap/MapPoint.h"
#include "amap/PlayerWP.h"
#include "amap/TileField.h"
#include "amap/Trigger.h"
#include "amap/Unit.h"

// Placed tiles of a room: layer -> column -> row -> tile (see TileField for the walks).
using RoomField = TileField;

// One room of a map: settings, units, lights, trigger areas, the tile field and the tag grid.
class Room {
 public:
  static constexpr int DON_KNOW = 0;
  static constexpr int IT_POSSIBLE = 1;
  static constexpr int DONT_TRY = 2;
  static const std::vector<std::string> RoomSets;

  int big_back = DON_KNOW;
  std::string name = "main";
  double gravity = 9.8;
  double gravity_direction = 0;
  uint32_t light = 0xFFFFFF;
  std::string background;
  uint32_t stage_color = 0x74AFD7;
  std::string weather;
  double max_x = NAN;
  double min_y = NAN;
  double max_y = NAN;
  double min_x = NAN;
  std::optional<MapPoint> cam_focus;
  int horizont = 0;
  bool air = true;
  int water_level = 0;
  int back_speed = 0;
  std::vector<UnitPtr> units;
  std::vector<LightPtr> lights;
  std::vector<TriggerPtr> triggers;
  std::vector<PlayerWP> waypoints;
  int x = 0;
  int y = 0;
  double scale = 1;
  TileField field;

  explicit Room(const std::string& name = "main") : name(name) {}

  void SetTag(int tag, int x, int y) { tags_.At(x, y) = TagCell{tag, true}; }
  int GetTag(int x, int y) const;
  void ClearTag(int x, int y);
  int GetTagFromLive(double px, double py) const;
  static MapPoint GetTagVec(int x, int y) { return {x * 16.0 + 8, y * 16.0 + 8}; }
  void ShowMapTags(const std::function<void(int tag, int x, int y)>& fn) const;

  MapBitPtr Tile(int x, int y, int z) const { return field.Get(x, y, z); }
  size_t TileCount() const { return field.TileCount(); }

 private:
  struct TagCell {
    int tag;
    bool stored;
  };
  CellGrid<TagCell> tags_;
  // A direct index of the tag grid's columns (column - index_x0_ → its place in the grid, -1 for none),
  // so that a read costs the same in a long room as in a short one: units spread along a room read far
  // apart, where the grid's neighbour hint misses and its search grows with the room. It is rebuilt
  // once enough reads have come since the grid last gained a column (a room being built reads little),
  // and left out for columns so far apart that an index would outgrow the grid.
  void Reindex() const;
  const CellGrid<TagCell>::Column* TagColumn(int x) const;
  mutable std::vector<int32_t> column_index_;
  mutable int index_x0_ = 0;
  mutable size_t indexed_columns_ = 0;
  mutable size_t reads_since_change_ = 0;
  mutable bool indexed_ = false;
};
using RoomPtr = std::shared_ptr<Room>;
