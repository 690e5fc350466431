/*
 * Points the editor's selected object in one of four directions; angles grow clockwise on screen,
 * as y runs downwards.
 */
#include "hard_inputs/editor/OnsKep.h"

#include <cmath>

#include "Game.h"
#include "amap/OnS.h"
#include "map_editor/MapEditor.h"

OnsKep::OnsKep(int key) {
  MapEditor* ed = Game::editor;
  if (!ed || !ed->ons) return;
  double turn;
  switch (key) {
    case 98: turn = 0.5 * M_PI; break;
    case 100: turn = M_PI; break;
    case 102: turn = 0; break;
    case 104: turn = 1.5 * M_PI; break;
    // Leaves before the rotation is touched or redrawn.
    default: return;
  }
  ed->ons->rotation = turn;
  ed->RedrawOns();
}
