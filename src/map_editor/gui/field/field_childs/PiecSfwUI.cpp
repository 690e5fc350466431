/*
 * Composes a unit from turned copies of one picture, made once in the constructor; Frame
 * afterwards only moves, turns and scales the whole.
 */
#include "map_editor/gui/field/field_childs/PiecSfwUI.h"

#include <cmath>

#include "amap/Unit.h"
#include "map_editor/gui/field/PictureTextures.h"
#include "map_editor/gui/field/field_childs/UManBasic.h"

PiecSfwUI::PiecSfwUI(Unit& u, int count) : unit_(std::static_pointer_cast<Unit>(u.weak_from_this().lock())) {
  // The skin has to be settled before the picture key is asked for.
  if (u.skin < 0) Unit::SetSkin(u);
  name = std::to_string(u.id) + u.name;
  PicturePtr pic = UManBasic::UnitPicture(Unit::PictureKey(u));
  for (int i = 0; i < count; ++i) {
    auto copy = PictureTextures::ImageOf(pic);
    // In radians: with count 4 the copies stand at 0, 90, 180 and 270 degrees.
    copy->rotation = i * 2 * M_PI / count;
    AddChild(copy);
  }
}

void PiecSfwUI::Frame() {
  std::shared_ptr<Unit> u = unit_.lock();
  if (!u) return;
  x = u->x;
  y = u->y;
  rotation = u->rotation;
  scale_x = scale_y = u->scale;
}

OnS* PiecSfwUI::Onsi() const { return unit_.lock().get(); }
