/*
 * Shows the three cursor tools as a plated strip and marks the one held in the editor record. A
 * click only runs the given function; the mark moves when Shake is called again.
 */
#include "map_editor/gui/topsets/DefaultTools.h"

#include "map_editor/MapEditor.h"
#include "map_editor/gui/topsets/SelectTool.h"
#include "playerdata/EditorSettings.h"
#include "sys/cnst/Cursor.h"

DefaultTools::DefaultTools(double py, ButtonEdF::Function on_click)
    : tools{Cursor::ADD, Cursor::SET, Cursor::REMOVE}, onc(std::move(on_click)) {
  x = 1;
  y = py;
  // Must come before Shake, which reads the cursor to pick the dark button.
  MapEditor::Record().cursor = Cursor::ADD;
  Shake();
}

void DefaultTools::Shake() {
  const std::string now = MapEditor::Record().cursor;
  SelectTool::BuildStrip(*this, tools, [&](const std::string& n) { return n == now; }, onc, 1, true);
}
