#pragma once
#include <map>
#include <string>

class Map;
class OnS;

// The developer tool that adds every room of another map file to the edited map, each under the name
// "room_" and the smallest free number, in the order of that map's rooms. The door scripts of the added
// rooms ("goto" a room of that map) follow the new names, so the doors still lead where they led; the
// view and the open room stay. A file that holds no map (or only one empty room) adds nothing and the
// log says so. The constructor asks for the file.
class MergerMaps {
 public:
  MergerMaps();
  // The merge of a chosen file; the number of rooms added.
  static int Merge(const std::string& path);
  // The merge of a read map into another; its rooms are moved over. The old names to the new ones.
  static std::map<std::string, std::string> Into(Map& edited, Map& other);
  // A script line with its "goto" rooms renamed by the table; other lines as they are.
  static std::string Renamed(const std::string& line, const std::map<std::string, std::string>& names);

 private:
  static void Rename(OnS& object, const std::map<std::string, std::string>& names);
};
