/*
 * Stretches one picture over the view, each axis scaled on its own, so its proportions may change.
 */
#include "map_editor/gui/field/backs/BckBitmap.h"

#include "map_editor/gui/field/PictureTextures.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

BckBitmap::BckBitmap(const std::string& name, double width, double height) {
  touchable = false;
  PicturePtr pic = Sys::disk ? Sys::disk->OpenPicture("textures/backgrounds/" + name + ".png") : nullptr;
  // Without a texture there is no size to divide by, and the image stays empty.
  if (TexturePtr t = PictureTextures::Of(pic)) {
    SetTexture(t);
    scale_x = width / t->width;
    scale_y = height / t->height;
  }
}

void BckBitmap::Camera(double cx, double cy) {
  x = cx;
  y = cy;
}
