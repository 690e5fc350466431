/*
 * Moves the rooms of a second map into the edited one under new names and rewrites the doors in
 * their scripts to match. Merge reads the file and calls Into, which settles all new names first
 * and then passes each script of a room through Renamed once. The edited map's own rooms and
 * scripts are not touched, as the new names avoid those it has.
 */
#include "map_editor/devdev/MergerMaps.h"

#include <vector>

#include "Game.h"
#include "amap/Map.h"
#include "amap/scripts/ScriptWords.h"
#include "map_editor/MapEditor.h"
#include "map_editor/gui/assets/PathPopUp.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/dev/DevKit.h"

namespace {
constexpr const char* kSender = "MergerMaps";
}

MergerMaps::MergerMaps() {
  if (!DevKit::On(kSender)) return;
  PathPopUp::Open("Chose map", PathPopUp::OPEN, [](const std::vector<std::string>& paths) { Merge(paths.front()); });
}

// With "hall" mapped to "room_3", "map goto hall 10 20" becomes "map goto room_3 10 20". A line in
// which no room was renamed comes back exactly as given, not split and joined again.
std::string MergerMaps::Renamed(const std::string& line, const std::map<std::string, std::string>& names) {
  if (line.find("goto") == std::string::npos) return line;
  std::vector<std::string> words = ScriptWords::Split(line);
  bool changed = false;
  // "goto", the room, x and y: also where a script sets another ("this set onaction map goto ...").
  for (size_t i = 1; i + 3 < words.size(); ++i) {
    // After "this" or "that" the word following "goto" is not taken for a room, so such a line
    // keeps its words even if one equals a room name.
    if (words[i] != "goto" || words[i - 1] == "this" || words[i - 1] == "that") continue;
    auto it = names.find(words[i + 1]);
    if (it == names.end()) continue;
    words[i + 1] = it->second;
    changed = true;
  }
  return changed ? ScriptWords::Join(words) : line;
}

void MergerMaps::Rename(OnS& o, const std::map<std::string, std::string>& names) {
  for (int i = 0; i < OnS::ON_ACT_LEN; ++i) o.Event(i) = Renamed(o.Event(i), names);
  o.script = Renamed(o.script, names);
}

// The rooms are moved, not copied, so the other map is left empty. Null rooms are passed over and
// get no number.
std::map<std::string, std::string> MergerMaps::Into(Map& edited, Map& other) {
  std::map<std::string, std::string> names;
  std::vector<RoomPtr> moving;
  int k = 0;
  for (const auto& [name, room] : other.rooms) {
    if (!room) continue;
    while (edited.rooms.count("room_" + std::to_string(k))) ++k;
    // Counting on past the number just given keeps it from being used twice, since the new rooms
    // are not in the edited map yet: if room_0 and room_2 exist, the next two become room_1 and
    // room_3.
    names[name] = "room_" + std::to_string(k++);
    moving.push_back(room);
  }
  // A second pass, because a door may lead to a room later in the order and needs that room's new
  // name already in the table.
  for (const RoomPtr& room : moving) {
    // The table is keyed by the other map's room keys, so a room's own name has to equal its key.
    room->name = names[room->name];
    for (const TriggerPtr& t : room->triggers)
      if (t) {
        Rename(*t, names);
        t->SaveScript();
      }
    for (const UnitPtr& u : room->units)
      if (u) u->script = Renamed(u->script, names);
    for (const LightPtr& l : room->lights)
      if (l) l->script = Renamed(l->script, names);
    // Tiles in the field carry scripts as well, and their doors need the same renaming.
    Map::ForEachMapBitInField([&](const MapBitPtr& t) { if (t) t->script = Renamed(t->script, names); }, room->field);
    edited.rooms[room->name] = room;
  }
  other.rooms.clear();
  return names;
}

// The edited map is touched only after the file has been read and found not empty, so a failed
// read leaves it as it was.
int MergerMaps::Merge(const std::string& path) {
  MapEditor* ed = Game::editor;
  if (!ed || !ed->map || !Sys::disk) return 0;
  Map other;
  const bool read = other.ReadMap(Sys::disk->OpenStringFile(path));
  if (!read || other.IsEmpty()) {
    Sys::Out("Nothing merged: " + path + " holds no map", kSender);
    return 0;
  }
  std::map<std::string, std::string> names = Into(*ed->map, other);
  std::string list;
  // The log lists the pairs sorted by old name, as in "cave as room_1, hall as room_0".
  for (const auto& [from, to] : names) list += (list.empty() ? "" : ", ") + from + " as " + to;
  Sys::Out("Merged " + std::to_string(names.size()) + " rooms of " + path + ": " + list, kSender);
  return int(names.size());
}
