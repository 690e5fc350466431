#pragma once
#include <array>
#include <functional>
#include <string>

class MapBit;
class Room;

// How a placed tile looks, one rule for every view of a room (the round's field and the editor's): the
// edge code, skin and decorations it settles, and the name of its picture. It reads only the tile and
// its room, so a room is drawn the same with or without a round.
class TileLook {
 public:
  // Settles the tile before its picture is chosen: a bit without auto-tiling takes edge 15; a tile without
  // a skin takes a rounded draw of its bit's skins for edge 15, else 0. `random` gives numbers from 0 to 1;
  // it is called only for what is settled here.
  static MapBit& Settle(MapBit& mb, const std::function<double()>& random);
  // The round's decorations, chosen on the tile's first picture: a top (bottom) picture when the cell
  // above (below) holds no tag in the room.
  static MapBit& Decorate(MapBit& mb, const Room& room, const std::function<double()>& random);
  // The edge code the picture shows: an auto-tiled bit that the tiler leaves alone (turned or scaled) has
  // no code and shows its fully joined picture, as a plain bit does.
  static int ShownEdge(const MapBit& mb);
  // The key of the bit picture table: bit id, shown edge and skin (the skin only for edge 15) joined by
  // "_"; the round's atlas name is "b" and the key. PictureParts gives the three numbers.
  static std::string PictureKey(const MapBit& mb);
  static std::array<int, 3> PictureParts(const MapBit& mb);
};
