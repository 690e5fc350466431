#pragma once
#include <memory>
#include <string>

class Trigger;

// A hostile copy of the player's first hero at the area's centre, without data slots; with the extra
// word "mushroom" it glows, sparkles and dies at one hit. It joins the room's units without a body or a
// picture (those are built when the room is entered), so this is for load scripts.
class FakePlayerMushroom {
 public:
  FakePlayerMushroom(const std::shared_ptr<Trigger>& area, const std::string& extra);
};
