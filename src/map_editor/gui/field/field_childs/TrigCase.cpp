/*
 * Draws a trigger's outline once, in the constructor; a changed trigger or selection needs a new
 * object.
 */
#include "map_editor/gui/field/field_childs/TrigCase.h"

#include "amap/Trigger.h"
#include "sys/RoundRandom.h"

TrigCase::TrigCase(const Trigger& t, bool selected) {
  touchable = false;
  if (selected) {
    thickness = 2;
  } else {
    colour = uint32_t(RoundRandom::Int(0, 0xFFFFFF));
  }
  // The colour holds no opacity, so full opacity is added for the line.
  DrawRect(t.x, t.y, t.width, t.height, 0, 0xFF000000u | colour, thickness);
}
