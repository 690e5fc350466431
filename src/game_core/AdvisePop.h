#pragma once
#include <string>

#include "game_core/Fg.h"

// The action hint over an object that the player can use with the action key: a bubble whose picture
// tells what the action does, standing on top of the object.
class AdvisePop : public Fg {
 public:
  // Pivot of every hint (bottom centre of "pu_main"), measured once the atlas shows that picture.
  static double pivx, pivy;
  static bool measured;

  explicit AdvisePop(OnS& object);
  // The picture's word for an action script: by its second word, "main" for anything else.
  static std::string Kind(const std::string& on_action);
};
