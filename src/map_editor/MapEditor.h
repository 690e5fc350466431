#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "map_editor/gui/field/PictureTextures.h"
#include "platform/display/DisplayObject.h"

class DataKeep;
class EditorGUI;
class EditorSettings;
class FieldSWF;
class Map;
class OnS;
class OpenAnalytics;
class Room;
class RoundStarter;
class SelectionOverlay;

// The map editor's controller (Game::editor while the editor is shown): it opens a map of a season and
// episode and its rooms, keeps the view rectangles, the tile layer of clicks and the selection, saves the
// map into its season folder and leaves for the main page or a test round. Every other editor class
// reaches the edited map and the view through it. The developer editor (the flag and developer mode both
// on) edits the built-in seasons in the developer folder.
class MapEditor {
 public:
  explicit MapEditor(bool debug = false);
  ~MapEditor();
  MapEditor(const MapEditor&) = delete;
  MapEditor& operator=(const MapEditor&) = delete;

  std::unique_ptr<DataKeep> data;
  std::shared_ptr<EditorGUI> gui;
  std::shared_ptr<Map> map;
  bool DEBUG = false;
  Rect2 rec_map;     // the view in tiles: top-left tile, tiles across and down
  Rect2 rec_pixels;  // the view in room pixels: top-left pixel, pixels across and down
  std::shared_ptr<OpenAnalytics> analytics;  // the developer track overlay, once it is made
  std::shared_ptr<FieldSWF> fieldX;
  std::string season;
  int episode = 1;
  int z = 4;  // the map layer of tile clicks: 0, 1, 4 or 7
  uint32_t light_color = 0xFFFFFF;
  int light_type = 0;
  std::shared_ptr<OnS> ons;  // the selected map object
  std::map<std::string, std::string> flush;  // scratch values between clicks ("door2way": a door's start room)
  PictureTextures pictures;  // the textures of the pictures the editor shows

  // Where the parts that place, shape and script join the spine. Each is empty until its part is built;
  // empty means nothing more happens there. (The section panels join in gui/sections/SectionPanels.)
  struct Joints {
    // A finished drag of the click field: the pixel rectangle (screen pixels from the screen's top-left)
    // and the tile rectangle (tiles from the view's top-left tile).
    std::function<void(const Rect2& pixels, const Rect2& tiles)> map_click;
    // The selection overlay over the selected object (its handles), made once per selection.
    std::function<std::shared_ptr<SelectionOverlay>()> overlay;
    // The selected object's script panel, for the top bar's selected-object holder.
    std::function<DisplayObjectPtr()> set_bar;
    // Ctrl+P: the picture of the whole room.
    std::function<void()> map_picture;
    // The developer editor's track overlay, drawn into the trigger outlines' sprite.
    std::function<void(Sprite& trig)> draw_tracks;
  } joints;

  void OpenMap();
  void OpenRoom(const std::string& room);
  void SetOns(const std::shared_ptr<OnS>& object);
  void MakeSER();
  // False when nothing was written (then the map's version and save time are as they were).
  bool SaveMap();
  void Events(const std::string& command, std::shared_ptr<RoundStarter> starter = nullptr);
  void Clean();

  // The selected object drawn again after a change: its visual, the light map for a light, the outlines
  // for a trigger, the edge check at a placed tile's cell.
  void RedrawOns();
  // Whether the map differs from what was last opened or saved (the view's place and zoom aside).
  bool HasUnsavedEdits();
  // The note the info line shows after the map's numbers: why the last save did not happen; "" for none.
  std::string note;

  // The remembered map of an editor record value ("season.episode"): the default map ("zomtober" for the
  // developer, "season_1" for the player, episode 1) when the value is empty, does not split into two
  // parts at ".", names no plain season folder or has no whole episode number; episodes are held to 1
  // to 16.
  static void ReadSER(const std::string& value, bool developer, std::string* season, int* episode);
  // The player's editor record (a record of defaults while no player is loaded).
  static EditorSettings& Record();

 private:
  void Leave();
  std::string ContentText();
  // The episode file that could not be read when it was opened: no save goes there.
  struct Refused {
    std::string season;
    int episode = 0;
  } damaged_;
  bool damaged_set_ = false;
  std::string saved_content_;
};
