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

  void SetTag(int tag, int x, int y);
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
  // The live tags as one table by column and row over the box of the grid's blocks, so that a read is
  // one look-up however long the room is: units spread along a room read far apart, where the grid's
  // neighbour hint misses and its search grows with the room. Placing a tag inside the box writes the
  // table too; one outside drops it until enough reads have come to pay for building it again (a room
  // being built reads little). Cells so far apart that the table would outgrow the grid keep the
  // grid's own search.
  void Reindex() const;
  mutable std::vector<int32_t> live_;  // (x - live_x0_) * live_rows_ + (y - live_y0_)
  mutable int64_t live_x0_ = 0, live_y0_ = 0, live_cols_ = 0, live_rows_ = 0;
  mutable size_t reads_since_change_ = 0;
  mutable bool live_ok_ = false;
  int32_t* LiveCell(int x, int y) const;
};
using RoomPtr = std::shared_ptr<Room>;
