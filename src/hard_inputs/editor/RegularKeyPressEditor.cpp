/*
 * Maps a single key press to an editor action: choosing a section or tool, zooming, panning or,
 * failing those, turning the selected object.
 */
#include "hard_inputs/editor/RegularKeyPressEditor.h"

#include "Game.h"
#include "hard_inputs/editor/OnsKep.h"
#include "map_editor/MapEditor.h"
#include "map_editor/gui/EditorGUI.h"
#include "map_editor/gui/TopBar.h"
#include "sys/cnst/Cursor.h"
#include "sys/cnst/Top.h"

RegularKeyPressEditor::RegularKeyPressEditor(int key, bool shift) {
  MapEditor* ed = Game::editor;
  if (!ed || !ed->gui) return;
  // Shared copies keep the panel and its bar alive until the action is done.
  std::shared_ptr<EditorGUI> gui = ed->gui;
  std::shared_ptr<TopBar> bar = gui->topBar;
  const int pan = shift ? 10 : 2;
  const double zoom = shift ? 1 : 0.5;
  switch (key) {
    case 49: if (bar) bar->SetSection(Top::OPEN); break;
    case 50: if (bar) bar->SetSection(Top::BITS); break;
    case 51: if (bar) bar->SetSection(Top::UNITS); break;
    case 52: if (bar) bar->SetSection(Top::LIGHTS); break;
    case 53: if (bar) bar->SetSection(Top::TRIGGERS); break;
    case 54: if (bar) bar->SetSection(Top::SETTINGS); break;
    case 187:
    case 107: gui->Scale(zoom, true); break;
    case 189:
    case 109: gui->Scale(-zoom, true); break;
    case 81: if (bar) bar->SetTool(Cursor::ADD); break;
    case 69: if (bar) bar->SetTool(Cursor::SET); break;
    case 82: if (bar) bar->SetTool(Cursor::REMOVE); break;
    case 87:
    // Up is negative y: with Shift this pans by -10 tiles.
    case 38: gui->GoTo(0, -pan, true); break;
    case 65:
    case 37: gui->GoTo(-pan, 0, true); break;
    case 83:
    case 40: gui->GoTo(0, pan, true); break;
    case 68:
    case 39: gui->GoTo(pan, 0, true); break;
    default:
      // The number pad digits have codes of their own (98 for 2, against 50 in the top row), so
      // they get here without choosing a section. The variable needs its name: OnsKep(key) alone
      // would declare a new key.
      if (ed->ons) OnsKep turn(key);
      break;
  }
}
