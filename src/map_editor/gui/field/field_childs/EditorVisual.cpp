/*
 * Swaps the single child image of a visual, keeping it when the picture is unchanged.
 */
#include "map_editor/gui/field/field_childs/EditorVisual.h"

#include "map_editor/gui/field/PictureTextures.h"

void EditorVisual::ShowPicture(const PicturePtr& pic, double px, double py) {
  // The same picture again: only its place.
  const bool same = picture && picture->Parent() == this &&
                    (picture->texture ? picture->texture->picture == pic : pic == nullptr);
  // Sameness is judged by the picture behind the texture; an image without a texture matches only
  // a null picture.
  if (!same) {
    if (picture) RemoveChild(picture.get());
    picture = PictureTextures::ImageOf(pic);
    AddChild(picture);
  }
  picture->x = px;
  picture->y = py;
}
