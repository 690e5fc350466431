/*
 * Turns the visual into its icon before the base constructor measures it, since the face's size
 * decides the scale and whether show mode stays on.
 */
#include "menu/elements/butts/OnsiButton.h"

#include "amap/IFieldChild.h"

DisplayObjectPtr OnsiButton::AsIcon(const DisplayObjectPtr& visual) {
  if (auto* child = dynamic_cast<IFieldChild*>(visual.get())) child->Icon();
  return visual;
}

OnsiButton::OnsiButton(const DisplayObjectPtr& visual, Function onclick)
    : ButtonEdF(AsIcon(visual), std::move(onclick), 0x404040, 0x808080, 0x1A1A1A, "", 20, 20, true, true) {}
