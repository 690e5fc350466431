#pragma once
#include "platform/gfx/Picture.h"

class Uman;

// Composes a hero's texture from the tinted template, the face and the worn items. For a round it cuts
// the texture by the hero skeleton into the unit's frames and registers the unit under its look name;
// with fill_function it only keeps the texture.
class UmanPatternMaking {
 public:
  static constexpr const char* TEMPLATE = "textures/uman/albi.png";
  static constexpr const char* SKELETON = "units/skeletons/man.xml";

  explicit UmanPatternMaking(Uman& u, bool fill_function = false);
  // A copy of the kept texture (an empty picture when none was composed).
  PicturePtr Clone() const;
  // The composition alone.
  static PicturePtr Compose(const Uman& u);

 private:
  PicturePtr texture_;
};
