#pragma once

// Turns the selected object with the number pad: 2 down (0.5 pi), 4 left (pi), 6 right (0), 8 up
// (1.5 pi), whatever the object's kind, and redraws it; other keys change nothing. The whole work is in
// the constructor.
class OnsKep {
 public:
  explicit OnsKep(int key_code);
};
