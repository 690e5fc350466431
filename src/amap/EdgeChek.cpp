/*
 * Does its whole work in the constructor, on the map's current room, which must be set.
 */
#include "amap/EdgeChek.h"

#include "amap/Map.h"

EdgeChek::EdgeChek(int x, int y, int z, Map& map) { map.room->field.CheckEdges(x, y, z); }
