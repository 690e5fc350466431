#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "amap/Room.h"

// A map: named rooms, one of them current ("main" always exists in a new map), and its settings.
class Map {
 public:
  static constexpr int LAYER_MB_DECO_0 = 0;
  static constexpr int LAYER_MB_DECO_1 = 1;
  static constexpr int LAYER_MB_BACK_AUTO = 2;
  static constexpr int LAYER_U_BACK = 3;
  static constexpr int LAYER_MB_SOLID = 4;
  static constexpr int LAYER_U_MAIN = 5;
  static constexpr int LAYER_FX = 6;
  static constexpr int LAYER_LOGIC = 7;
  static constexpr int LAYER_AUTO_TOP_MB = 8;
  static constexpr int LAYER_WEATHER_TOP = 9;
  static constexpr int LAYER_ABSOLUT_TOP = 10;
  static const std::vector<std::string> MapSets;

  // The current player's id, written into every map text, comes through MapServices::PlayerId.

  std::vector<TriggerPtr> trigger;
  std::map<std::string, RoomPtr> rooms;
  // The current room. Shared, so it stays a live room even when a switch or a read dropped it from rooms.
  RoomPtr room;
  bool HaveField = false;
  int saved_at = 0;
  std::string last_room = "main";
  int version = 0;
  std::string uid;
  // Set when the last text handed to ReadMap could not be read; the map store then refuses to write
  // this map over an existing file while it is still empty.
  bool unreadable = false;

  Map();

  std::string SwitchRoom(const std::string& name = "main");
  void FilterRooms();
  void SwitchMapBit(int x, int y, int z, double rotation, double scale, const BitPtr& bit,
                    const std::string& script = "");
  MapBitPtr GetMapBit(int x, int y, int z) const { return room->Tile(x, y, z); }
  static int GetMapCord(double n);
  int GetTag(int x, int y) const { return room->GetTag(x, y); }
  static MapPoint GetTagVec(int x, int y) { return Room::GetTagVec(x, y); }
  int GetTagByPixels(double px, double py) const { return room->GetTagFromLive(px, py); }
  bool IsTagNotAWall(double px, double py) const;

  void ForEachMapBit(const std::function<void(const MapBitPtr&)>& fn) const { ForEachMapBitInField(fn, room->field); }
  static void ForEachMapBitInField(const std::function<void(const MapBitPtr&)>& fn, const RoomField& field);
  static void ForEachLogicBit(const std::function<void(const MapBitPtr&)>& fn, const RoomField& field);
  void ForEachMbInAllLayersInPoint(int x, int y, const std::function<void(const MapBitPtr&)>& fn) const;
  void ForEachRoom(const std::function<void(const RoomPtr&)>& fn) const;

  void RemoveUnit(const UnitPtr& u);
  void RemoveTrigger(const TriggerPtr& t);
  void RemoveLight(const LightPtr& l);

  // Rebuilds the map from a map text. False when the text is not empty and could not be read: the map
  // is then the single empty room "main" and `unreadable` is set.
  bool ReadMap(const std::string& text);
  std::string GetMap();
  // Only the room "main", with nothing in it.
  bool IsEmpty() const;
  // Whether some room has a solid tile (nothing to stand on otherwise).
  bool HasSolidTile() const;

 private:
  void Reset();
};
