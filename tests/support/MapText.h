#pragma once
// Map texts for fixture maps, in the map file format:
//
//   MapText m;
//   m.Room("main").Tile(4, 2, 3, "grf.canvas").Unit("chekpoint", 64, 32).Trigger("on_touch=map win", 0, 0, 32, 32);
//   m.Room("cave").Tile(7, 1, 1, "lgc.aaa");
//   std::string text = m.Text();
//
// Tiles are given by layer, cell column and row and full catalogue name; units and trigger areas by field
// pixels. Rooms keep the order they were added in; Room(name) on a name already there continues it.
#include <map>
#include <string>
#include <vector>

class MapText {
 public:
  struct RoomText {
    std::string name;
    // Room settings by element name; the usual values of a new room unless Setting changes them.
    std::map<std::string, std::string> settings{{"light", "16777215"}, {"background", ""}, {"gravity", "9.8"},
                                                {"gravity_direction", "0"}, {"stage_color", "7647191"},
                                                {"weather", "wthr_clean"}, {"x", "0"}, {"y", "0"}, {"scale", "1"}};
    std::map<int, std::map<int, std::map<int, std::string>>> field;  // layer -> column -> row -> element
    std::vector<std::string> units, triggers, lights;
    RoomText& Tile(int z, int x, int y, const std::string& bit, const std::string& script = "");
    RoomText& Unit(const std::string& name, double x, double y, const std::string& script = "");
    RoomText& Trigger(const std::string& script, double x, double y, double w, double h, int unic = 0);
    RoomText& Setting(const std::string& name, const std::string& value);
  };
  RoomText& Room(const std::string& name);
  std::string Text() const;
  static std::string Escape(const std::string& s);

 private:
  std::vector<RoomText> rooms_;
};
