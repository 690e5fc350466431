#pragma once
#include <cstddef>
#include <vector>

class DisplayObject;

// The objects that listen to ENTER_FRAME, in the order they started listening. The main loop sends the
// frame event to those of them that stand on the stage.
class FrameRegistry {
 public:
  static void Add(DisplayObject* o);
  static void Remove(DisplayObject* o);
  static bool Contains(const DisplayObject* o);
  // Sends ENTER_FRAME to every registered object on the stage; objects that join during the pass wait for
  // the next frame, objects that leave or die during it are skipped.
  static void EnterFrame();
  static size_t Count();
};
