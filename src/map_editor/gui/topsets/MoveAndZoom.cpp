/*
 * Builds a two-row pad whose buttons share one static handler, which turns a button's name into a
 * pan or zoom call on the editor's GUI.
 */
#include "map_editor/gui/topsets/MoveAndZoom.h"

#include "Game.h"
#include "map_editor/MapEditor.h"
#include "map_editor/gui/EditorGUI.h"
#include "menu/elements/butts/ButtonEdF.h"

MoveAndZoom::MoveAndZoom() {
  const char* rows[2][3] = {{"zoom_in", "w", "zoom_out"}, {"a", "s", "d"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      auto b = std::make_shared<ButtonEdF>(rows[r][c], &MoveAndZoom::OnPad);
      // Column 2 stands at x 34 and row 1 at y 17.
      b->x = 17.0 * c;
      b->y = 17.0 * r;
      AddChild(b);
    }
}

// Being static, it needs no pad object behind the button. Without an editor or its GUI a press
// does nothing, and so does an unknown name.
void MoveAndZoom::OnPad(const std::string& n) {
  MapEditor* ed = Game::editor;
  if (!ed || !ed->gui) return;
  EditorGUI& gui = *ed->gui;
  if (n == "w") gui.GoTo(0, -1, true);
  else if (n == "a") gui.GoTo(-1, 0, true);
  else if (n == "s") gui.GoTo(0, 1, true);
  else if (n == "d") gui.GoTo(1, 0, true);
  else if (n == "zoom_in") gui.Scale(0.5, true);
  else if (n == "zoom_out") gui.Scale(-0.5, true);
}
