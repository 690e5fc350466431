/*
 * Builds a dungeon out of a layout picture. The constructor draws unused blocks at random, and
 * MakeRoom turns the pixel colours of each block into tiles, units and triggers of the map's
 * current room. prev_room_ and exit_ carry the latest exit door from one MakeRoom call to the
 * next, so the rooms have to be made one after another, with the last one flagged so that a way to
 * win can be set. map_s is filled on every return from the constructor, also when there is no
 * picture.
 */
#include "amap/RougeWorld.h"

#include <cmath>
#include <vector>

#include "amap/Bit.h"
#include "amap/Map.h"
#include "amap/Trigger.h"
#include "amap/Unit.h"
#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/Random.h"
#include "sys/Sys.h"

namespace {
const char* const kSender = "RougeWorld";
// Draws that keep hitting used blocks give up after this many tries and take the next free block, so a
// generator stuck on one number (a state of 0 gives 0 for ever) cannot hang.
constexpr int kMaxPicks = 1000;

void Place(Map& map, int c, int r, int layer, const char* bit) { map.SwitchMapBit(c, r, layer, 0, 1, Bit::Find(bit)); }

void AddUnit(Map& map, const char* name, int c, int r) {
  // A unit the catalogue lacks is left out, as the map reader would drop it.
  if (!Unit::Find(name)) return;
  map.room->units.push_back(std::make_shared<Unit>(name, c * 16 + 8, r * 16 + 8, 0, 1));
}

TriggerPtr AddTrigger(Room& room, double x, double y, const std::string& action) {
  auto t = std::make_shared<Trigger>("on_action=" + action, MapRect{x, y, 16, 16});
  room.triggers.push_back(t);
  return t;
}

std::string Goto(const std::string& room, double x, double y) {
  return "map goto " + room + " " + std::to_string(long(x)) + " " + std::to_string(long(y));
}
}  // namespace

// count must be above 0, as a count of 0 would give -1; the constructor returns before drawing
// when there are no blocks.
int RougeWorld::PickIndex(int count) {
  // A draw of exactly 1 would be one past the last block.
  int i = int(rnd_.Num() * count);
  return i >= count ? count - 1 : (i < 0 ? 0 : i);
}

RougeWorld::RougeWorld(int size, Random& random, PicturePtr layout) : rnd_(random) {
  Map map;
  if (!layout && Sys::disk) {
    std::string path = Sys::disk->folder_app + LAYOUT;
    if (FileSystem::IsFile(path)) layout = Sys::disk->OpenPng(path);
  }
  if (!layout || layout->Empty()) {
    std::string what = "No dungeon layout picture ";
    what += LAYOUT;
    Sys::ErrorCatcher(SysError::Of(std::runtime_error("missing or unreadable"), "FileError"), what, kSender);
    map_s = map.GetMap();
    return;
  }
  // Whole blocks only: a picture of 200 x 130 pixels gives 3 across and 2 down, and the rest is
  // not read.
  const int across = layout->width / BLOCK, down = layout->height / BLOCK, blocks = across * down;
  int R = (size + 1) * 2 + int(std::ceil(rnd_.Num() * 2));
  // Each room uses up one block, so more rooms than blocks would leave the search for a free one
  // below running for ever.
  if (R > blocks) R = blocks;
  Sys::Out("Generating " + std::to_string(R) + " rooms dungeon! Max vars: " + std::to_string(blocks), kSender);
  if (blocks == 0) {
    map_s = map.GetMap();
    return;
  }
  std::vector<bool> used(size_t(blocks), false);
  int col = PickIndex(across);
  int row = PickIndex(down);
  while (R > 0) {
    --R;
    int tries = 0;
    while (used[size_t(row * across + col)]) {
      if (++tries > kMaxPicks) {
        int i = row * across + col;
        while (used[size_t(i)]) i = (i + 1) % blocks;
        col = i % across;
        row = i / across;
        break;
      }
      col = PickIndex(across);
      row = PickIndex(down);
    }
    used[size_t(row * across + col)] = true;
    // col and row stay on the block just used, so the next round has to draw at least once.
    MakeRoom(map, *layout, col, row, R == 0);
  }
  map_s = map.GetMap();
}

void RougeWorld::MakeRoom(Map& map, const Picture& layout, int bx, int by, bool last) {
  Room& room = *map.room;
  room.light = 0x252525;
  room.stage_color = 0;
  Place(map, 0, 0, Map::LAYER_LOGIC, "lgc.lckcon");
  bool entrance_done = false;
  TriggerPtr entrance;  // the way back of this room, when it has one
  MapPoint entrance_cell{-1, -1};
  bool won = false;
  for (int r = 0; r < BLOCK; ++r) {
    bool stop = false;
    for (int c = 0; c < BLOCK; ++c) {
      uint32_t colour = layout.GetPixel32(bx * BLOCK + c, by * BLOCK + r) & 0xFFFFFF;
      bool back = true;
      switch (colour) {
        case 0xFFFFFF:
        case 0xE6E6E6: back = false; break;
        case 0x000000:
          Place(map, c, r, Map::LAYER_MB_SOLID, "brk.cave");
          back = false;
          break;
        case 0xFF00FF: {
          Place(map, c, r, Map::LAYER_MB_DECO_1, "drs.cavehoblin");
          double cx = c * 16 + 8, cy = r * 16 + 8;
          // The first door in reading order is the way in and later ones are ways out, the latest
          // of them being the one kept in exit_.
          if (!entrance_done) {
            entrance_done = true;
            entrance_cell = {double(c * 16), double(r * 16)};
            if (room.name == "main") {
              Place(map, c, r, Map::LAYER_LOGIC, "lgc.aaa");
            } else if (has_exit_) {
              // exit_ still belongs to an earlier room here, because this room's own way out is
              // met only after its entrance. It holds a door's centre, so 8 is taken off for the
              // trigger's corner: for column 5, 88 becomes 80.
              entrance = AddTrigger(room, c * 16, r * 16, Goto(prev_room_, exit_.x, exit_.y));
              auto prev = map.rooms.find(prev_room_);
              if (prev != map.rooms.end()) AddTrigger(*prev->second, exit_.x - 8, exit_.y - 8, Goto(room.name, cx, cy));
            }
          } else {
            prev_room_ = room.name;
            exit_ = {cx, cy};
            has_exit_ = true;
            if (last) {
              AddTrigger(room, c * 16, r * 16, "map win");
              won = true;
            }
          }
          break;
        }
        case 0x0000FF: Place(map, c, r, Map::LAYER_MB_DECO_1, "ldr.wlwdn"); break;
        case 0xFFFF00: Place(map, c, r, Map::LAYER_MB_DECO_1, "drs.lampcave"); break;
        case 0xFF0000: AddUnit(map, "chekpoint", c, r); break;
        case 0x00FF00:
          // The second draw is made only when the first passes; with even draws one green cell in
          // four asks for a unit and one in eighty for a magicchest.
          if (rnd_.Num() > 0.75) AddUnit(map, rnd_.Num() > 0.95 ? "magicchest" : "zomrouge", c, r);
          break;
        case 0xFFA200:
          Place(map, c, r, Map::LAYER_MB_DECO_1, "rls.dang");
          AddUnit(map, "railfiretrap", c, r);
          break;
        case 0x7700AE: Place(map, c, r, Map::LAYER_MB_DECO_1, "rls.dang"); break;
        case 0x4886B2:
          Place(map, c, r, Map::LAYER_LOGIC, "lgc.h2o");
          back = false;
          break;
        case 0x00FFFF:
          // A break here leaves only the switch, so the flag ends both loops; cells after this one
          // in reading order stay unread.
          stop = true;
          back = false;
          break;
        default: break;
      }
      if (stop) break;
      if (back) Place(map, c, r, Map::LAYER_MB_DECO_0, "brk.caveb");
    }
    if (stop) break;
  }
  if (last && !won) {
    // The last room must end the round: a dead end wins at the door it is entered by (a lone "main" at
    // its start door), a room without doors (never entered) at the exit that would have led to it.
    if (entrance) {
      // Changes the trigger that led back instead of laying a second one over it.
      entrance->ReadScript("on_action=map win");
    } else if (entrance_done) {
      AddTrigger(room, entrance_cell.x, entrance_cell.y, "map win");
    } else if (has_exit_ && prev_room_ != room.name) {
      auto prev = map.rooms.find(prev_room_);
      if (prev != map.rooms.end()) AddTrigger(*prev->second, exit_.x - 8, exit_.y - 8, "map win");
    } else if (has_exit_) {
      AddTrigger(room, exit_.x - 8, exit_.y - 8, "map win");
    }
  }
  // Comes last since the steps above work on the room that was current at the start.
  map.SwitchRoom("");
}
