#pragma once

class Unit;

// A dying unit breaks into flying body parts, one per entry of its part list.
class MakeBodyParts {
 public:
  explicit MakeBodyParts(const Unit& dying);
};
