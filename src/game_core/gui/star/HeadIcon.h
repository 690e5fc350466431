#pragma once
#include <memory>

#include "platform/display/DisplayObject.h"

class Uman;
class Pixmage;

// One hero's slot in the heads row: dead, controlled, or waiting with a health strip; living heroes
// show their head above the slot.
class HeadIcon : public Sprite {
 public:
  static constexpr int STEP = 16;  // slots stand 16 board pixels apart
  std::shared_ptr<Pixmage> slot;
  std::shared_ptr<Pixmage> strip;  // a waiting hero's health, or none
  std::shared_ptr<Pixmage> head;   // a living hero's head, or none

  HeadIcon(const Uman& hero, int index);
};
