#pragma once
#include <memory>
#include <string>

#include "amap/MapPoint.h"
#include "platform/gfx/Picture.h"

class Map;
class Random;

// The dungeon world: rooms cut from blocks of 64 x 64 cells of the layout picture, linked door to door.
class RougeWorld {
 public:
  static constexpr const char* LAYOUT = "generator/patterns/rogue.png";
  static constexpr int BLOCK = 64;
  std::string map_s;
  // layout: the picture of room layouts; nullptr reads it from the application folder.
  RougeWorld(int size, Random& random, PicturePtr layout = nullptr);

 private:
  Random& rnd_;
  std::string prev_room_ = "main";
  MapPoint exit_;
  bool has_exit_ = false;
  int PickIndex(int count);
  void MakeRoom(Map& map, const Picture& layout, int bx, int by, bool last);
};
