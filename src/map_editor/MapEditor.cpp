/*
 * Runs the editor from opening a map to leaving it. The remembered season and episode choose the
 * file, the map is read and its last room shown in the field view, and commands from the top bar
 * end in a save, a restart, a test round or the main menu. A text snapshot taken at opening and
 * after each good save tells whether edits are pending. A map that could not be read is replaced
 * by an empty one and blocks saving to its own episode.
 */
#include "map_editor/MapEditor.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "amap/EdgeChek.h"
#include "amap/IFieldChild.h"
#include "amap/Map.h"
#include "map_editor/DataKeep.h"
#include "map_editor/DrawMapToPng.h"
#include "map_editor/clicks/MapClick.h"
#include "map_editor/devdev/OpenAnalytics.h"
#include "map_editor/gui/PlaceAndSet.h"
#include "map_editor/gui/EditorGUI.h"
#include "map_editor/gui/TopBar.h"
#include "map_editor/gui/UniOnsSet.h"
#include "map_editor/gui/assets/TextAndButtonsWindow.h"
#include "map_editor/gui/field/FieldSWF.h"
#include "playerdata/EditorSettings.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/SeasonReader.h"
#include "playerdata/User.h"
#include "sys/Display.h"
#include "sys/Executer.h"
#include "sys/Lan.h"
#include "sys/PlayerNotices.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"
#include "sys/Timex.h"
#include "sys/cnst/Cursor.h"
#include "sys/cnst/Top.h"
#include "sys/dev/autobitmaker/AutoBits.h"
#include "sys/floppy/Floppy.h"

namespace {
constexpr uint32_t kEditorStage = 0x2276BF;
constexpr const char* kEditorSender = "ME";

std::string EpisodeText(const std::string& season, int episode) { return season + " " + std::to_string(episode); }
}  // namespace

EditorSettings& MapEditor::Record() {
  // One record shared by all calls without a user: values set there last until the program ends,
  // but do not pass to a user loaded later.
  static EditorSettings defaults;
  return Game::user ? Game::user->editor : defaults;
}

// The defaults are written first, so every early return leaves a usable pair. "season_1.3" gives
// season_1 and 3, "season_1.99" is held to 16, "season_1.-5" to 1, and "a.b.1" falls back to the
// default because of its second dot.
void MapEditor::ReadSER(const std::string& value, bool developer, std::string* s, int* e) {
  *s = developer ? "zomtober" : "season_1";
  *e = 1;
  const size_t dot = value.find('.');
  if (value.empty() || dot == std::string::npos || value.find('.', dot + 1) != std::string::npos) return;
  // Nine characters at most keep the number within int, so the conversion below cannot overflow.
  const std::string name = value.substr(0, dot), number = value.substr(dot + 1);
  // The value comes from a file: only a plain folder name under the maps folder counts.
  if (!Floppy::PlainName(name) || number.empty() || number.size() > 9) return;
  // A lone "-" has no digits and would make std::stoi throw.
  size_t i = number[0] == '-' ? 1 : 0;
  if (i == number.size()) return;
  for (; i < number.size(); ++i)
    if (number[i] < '0' || number[i] > '9') return;
  *s = name;
  *e = std::clamp(std::stoi(number), 1, Floppy::MAX_EPISODE);
}

MapEditor::MapEditor(bool debug) {
  // Entered before the parts are built, because they look for the controller through Game::editor.
  Game::editor.Enter(this);
  data = std::make_unique<DataKeep>();
  rec_map = rec_pixels = Rect2{};
  DEBUG = debug && Sys::DEBUG;
  if (DEBUG) {
    analytics = std::make_shared<OpenAnalytics>();
    joints.draw_tracks = [this](Sprite& trig) { analytics->Draw(trig); };
  }
  Sys::Out(std::string("Starting editor.") + (DEBUG ? " DEBUGER" : ""), "Game.MapEditro > ME");
  if (Sys::screen) Sys::screen->color_stage(kEditorStage);
  // Every start begins with the bits section and the add tool, whatever the record held; as add is
  // no door tool, OpenRoom also clears the selection.
  Record().section = Top::BITS;
  Record().cursor = Cursor::ADD;
  joints.map_click = [](const Rect2& pixels, const Rect2& tiles) { MapClick(pixels, tiles); };
  joints.overlay = [] { return std::make_shared<PlaceAndSet>(); };
  joints.set_bar = [] { return std::make_shared<UniOnsSet>(); };
  joints.map_picture = [] { DrawMapToPng(); };
  gui = EditorGUI::Make();
  OpenMap();
  // What the switch refused on the way here (a play-test of a map that cannot be played) is told at once,
  // not at the next menu page; the window's close button takes each away.
  for (const std::string& key : PlayerNotices::Take()) TextAndButtonsWindow::Make(key, {}, nullptr);
}

MapEditor::~MapEditor() { Game::editor.Leave(this); }

// The inverse of ReadSER: season_1 and 3 become "season_1.3". Developer and player maps are
// remembered in separate fields, so neither editor changes where the other resumes.
void MapEditor::MakeSER() {
  std::string& field = DEBUG ? Record().d_ser : Record().u_ser;
  field = season + "." + std::to_string(episode);
}

// The map to open comes from the record, so a caller that wants another one must change the record
// first. The GUI must already exist, since it is used here without a check.
void MapEditor::OpenMap() {
  ReadSER(DEBUG ? Record().d_ser : Record().u_ser, DEBUG, &season, &episode);
  z = 4;
  Sys::Out("Opening map S.E.R: " + EpisodeText(season, episode), kEditorSender);
  map = std::make_shared<Map>();
  const std::string text = Game::disk ? Game::disk->OpenMap(season, episode, DEBUG, DEBUG) : "";
  note.clear();
  // Each opening starts without a refusal; otherwise one damaged file would keep blocking its
  // episode after being mended and reopened.
  damaged_set_ = false;
  if (!map->ReadMap(text)) {
    // An empty map stands in for it; the file itself is kept for whoever can mend it.
    damaged_ = Refused{season, episode};
    damaged_set_ = true;
    note = Lan::Go("ed_map_bad");
    Sys::Out("The map file of " + EpisodeText(season, episode) +
                 " could not be read: it stays as it is and no save goes over it",
             kEditorSender);
  }
  gui->Shake();
  OpenRoom(map->last_room);
  // Taken after the room is open, so changes that opening itself makes to the map do not count as
  // edits.
  saved_content_ = ContentText();
}

void MapEditor::OpenRoom(const std::string& name) {
  if (!map || !gui) return;
  z = 4;
  const std::string tool = Record().cursor;
  // A door tool keeps the selected trigger, so the next click in the new room can link it.
  if (tool != Cursor::DOOR && tool != Cursor::DOOR2WAY) SetOns(nullptr);
  // One field view serves all rooms: it is made at the first opening, attached to the stage's back
  // sprite when it has no parent, and filled anew by InitRoom.
  if (!fieldX) fieldX = std::make_shared<FieldSWF>();
  if (!fieldX->Parent() && Sys::screen && Sys::screen->swf) Sys::screen->swf->back->AddChild(fieldX);
  map->SwitchRoom(name);
  Room& room = *map->room;
  // A zoom below 0.5 is replaced by 1, not raised to the limit: 0.4 becomes 1, while 0.5 stays.
  if (room.scale < 0.5) room.scale = 1;
  MakeSER();
  fieldX->InitRoom(room);
  gui->Scale(room.scale);
  gui->GoTo(room.x, room.y);
  if (gui->topBar) gui->topBar->ShakeInfoString();
}

// Null clears the selection. The new object is stored before the GUI refreshes, so the refresh
// finds it in ons.
void MapEditor::SetOns(const std::shared_ptr<OnS>& object) {
  ons = object;
  if (!gui) return;
  gui->ShakeOns();
  if (gui->topBar) gui->topBar->MakeSetBar();
}

bool MapEditor::SaveMap() {
  if (!map) return false;
  // The block holds for that one season and episode: with season_1.3 damaged, saving as season_1.4
  // goes through.
  if (damaged_set_ && damaged_.season == season && damaged_.episode == episode) {
    note = Lan::Go("ed_map_bad");
    Sys::Out("Not saved: the map file of " + EpisodeText(season, episode) +
                 " could not be read when it was opened and stays as it is; save into another episode",
             kEditorSender);
    if (gui && gui->topBar) gui->topBar->ShakeInfoString();
    return false;
  }
  // The stamp and version change before the write so that the map handed to the disk carries them.
  // On failure both go back: a failed save at version 7 leaves 7, not 8.
  const int was_saved_at = map->saved_at, was_version = map->version;
  map->saved_at = int(Timex::UnixTimeInSeconds());
  map->version += 1;
  const bool written = Game::disk && Game::disk->SaveMap(*map, DEBUG, season, episode);
  if (!written) {
    map->saved_at = was_saved_at;
    map->version = was_version;
    note = Lan::Go("ed_save_fail");
    Sys::Out("Saving " + EpisodeText(season, episode) + " failed: the map was not written", kEditorSender);
  } else {
    note.clear();
    // Taken again because the save has just changed the stamp and the version; the old text would
    // report edits at once.
    saved_content_ = ContentText();
  }
  if (gui && gui->topBar) gui->topBar->ShakeInfoString();
  if (written && Game::user) Game::user->seasons.ShakeUserSeasons();
  return written;
}

// Sets each room's view to fixed values, turns the map to text and puts the real values back.
// Scrolling a room therefore gives the same text, while moving a tile changes it. The map is
// altered for the duration of the call.
std::string MapEditor::ContentText() {
  if (!map) return "";
  // The view's place and zoom of each room and the room last shown are saved too, but are no edit.
  struct View {
    RoomPtr room;
    int x, y;
    double scale;
  };
  std::vector<View> views;
  for (const auto& [n, r] : map->rooms)
    if (r) {
      views.push_back({r, r->x, r->y, r->scale});
      r->x = r->y = 0;
      r->scale = 1;
    }
  const std::string last = map->last_room;
  map->last_room = "";
  std::string text = map->GetMap();
  map->last_room = last;
  for (const View& v : views) {
    v.room->x = v.x;
    v.room->y = v.y;
    v.room->scale = v.scale;
  }
  return text;
}

bool MapEditor::HasUnsavedEdits() { return map && ContentText() != saved_content_; }

// Leaves without asking; the question about unsaved edits belongs to the exit command. The field
// hangs on the stage, not in the GUI, so it is taken off by hand.
void MapEditor::Leave() {
  if (fieldX) fieldX->RemoveFromParent();
  Executer().RunMainMenu(2);
}

void MapEditor::Events(const std::string& command, std::shared_ptr<RoundStarter> starter) {
  // The record names the current map before any command can leave the editor, so the next start
  // reopens it.
  MakeSER();
  if (command == Top::SAVE || command == Top::UPLOAD) {
    SaveMap();
  } else if (command == Top::UPDATE) {
    // A restart reads the map file again: edits that were not written would be lost.
    if (!SaveMap()) return;
    AutoBits();
    if (fieldX) fieldX->RemoveFromParent();
    Executer().RunEditor(true);
  } else if (command == Top::EXIT) {
    if (!HasUnsavedEdits()) return Leave();
    TextAndButtonsWindow::Make("ed_exit_wrn", {"ed_leave", "ed_stay"}, [](const std::string& answer) {
      // The window closes before the answer acts. The editor is looked up again, not captured, as
      // it may be gone when the answer comes.
      TextAndButtonsWindow::CloseTop();
      if (answer == "ed_leave" && Game::editor) Game::editor->Leave();
    });
  } else if (command == Top::PLAY) {
    // A failed save also cancels the test round. The round then gets the map's text from memory,
    // not from the file.
    if (!SaveMap()) return;
    Executer().RunGameFromString(map->GetMap(), std::make_shared<RoundStarter>(DEBUG ? 31 : 30));
  } else if (command == Top::PLAY_POINT) {
    if (!SaveMap()) return;
    Executer().RunGameFromString(map->GetMap(), starter ? std::move(starter) : std::make_shared<RoundStarter>(31));
  }
}

void MapEditor::RedrawOns() {
  if (!ons || !map) return;
  if (ons->visual) ons->visual->Frame();
  if (!fieldX) return;
  if (ons->on_type == OnS::LIGHT) {
    fieldX->ShakeLight();
  } else if (ons->on_type == OnS::TRIGGER) {
    fieldX->DrawTriggers(true);
  } else if (ons->on_type == OnS::MB) {
    if (auto* tile = dynamic_cast<MapBit*>(ons.get())) EdgeChek(int(tile->x), int(tile->y), tile->z, *map);
  }
}

// The GUI and the field let go first, and the textures they show are cleared last. A later
// OpenRoom would build a new field view.
void MapEditor::Clean() {
  Sys::Out("Cleaning time!", kEditorSender);
  if (gui) gui->Clean();
  if (fieldX) {
    fieldX->Clean();
    fieldX->RemoveFromParent();
  }
  fieldX.reset();
  if (data) data->Clean();
  pictures.Clear();
}
