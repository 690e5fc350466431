#include "map_editor/gui/field/field_childs/EditorVisual.h"

#include "map_editor/gui/field/PictureTextures.h"

void EditorVisual::ShowPicture(const PicturePtr& pic, double px, double py) {
  if (picture) RemoveChild(picture.get());
  picture = PictureTextures::ImageOf(pic, px, py);
  AddChild(picture);
}
