/*
 * Looks a picture up in the current atlas at each change and points the image at its region; a
 * failed lookup is logged and leaves the image as it was.
 */
#include "sys/Pixmage.h"

#include "sys/Sys.h"
#include "sys/TextureAtlas.h"

Pixmage::Pixmage(const std::string& texture_name, double px, double py) {
  pivot_x = px;
  pivot_y = py;
  smoothing = false;
  if (!Show(texture_name)) Sys::Out("PIXMAGE no texture such as " + texture_name, "Pixmage", true);
}

bool Pixmage::Show(const std::string& key) {
  const TextureAtlas* atlas = TextureAtlas::Current();
  const TextureAtlas::Region* r = atlas ? atlas->Find(key) : nullptr;
  if (!r) return false;
  SetTexture(atlas->TextureOf(*r), r->rect);
  // Set again after each texture change, so the new picture does not depend on what SetTexture
  // leaves behind.
  smoothing = false;
  return true;
}

// "walk" with frame 7 gives "walk07", with 12 "walk12".
std::string Pixmage::FrameName(const std::string& name, int frame) {
  if (frame < 0) return name;
  return name + (frame < 10 ? "0" : "") + std::to_string(frame);
}

void Pixmage::SwitchTexture(const std::string& name, int frame) {
  if (!Show(FrameName(name, frame))) Sys::Out("PIXMAGE no texture such as " + name, "Pixmage", true);
}

int Pixmage::GetFramesCount(const std::string& prefix) {
  const TextureAtlas* atlas = TextureAtlas::Current();
  return atlas ? atlas->CountPrefix(prefix) : 0;
}
