/*
 * Sorts editor key presses into Ctrl commands and plain keys; releases are ignored.
 */
#include "hard_inputs/editor/EditorKB.h"

#include "Game.h"
#include "hard_inputs/editor/RegularKeyPressEditor.h"
#include "map_editor/MapEditor.h"
#include "map_editor/gui/EditorGUI.h"
#include "map_editor/gui/field/Grid.h"
#include "sys/ScreenGame.h"
#include "sys/cnst/Top.h"

void EditorKB::KeyboardInput(KeyEvent& e, bool down) {
  if (!down) return;
  MapEditor* ed = Game::editor;
  if (!ed) return;
  if (e.ctrl && !e.alt) {
    switch (e.key_code) {
      case 83:
        ed->Events(Top::SAVE);
        break;
      case 32:
        if (ed->gui) {
          ed->gui->GoTo(0, 0);
          ed->gui->Scale(Game::screen ? Game::screen->game_scale : 1);
        }
        break;
      case 80:
        if (ed->joints.map_picture) ed->joints.map_picture();
        break;
      case 71:
        // Any opacity other than 1 becomes 1, so a half-faded grid is shown in full first.
        if (ed->gui && ed->gui->grid) ed->gui->grid->alpha = ed->gui->grid->alpha == 1 ? 0 : 1;
        break;
      default:
        break;
    }
    // Ctrl presses end here, so Ctrl with S does not also pan down.
    return;
  }
  // Ctrl and Alt together pass both tests and count as a plain key.
  if (e.alt && !e.ctrl) return;
  RegularKeyPressEditor press(e.key_code, e.shift);
}
