#pragma once

struct KeyEvent;

// For players who have not chosen their movement keys: installed as the game input object's through
// function, it lets the other actions through and makes the first movement key pressed choose the
// movement set (W A S D, the number pad's 8 2 4 6, or the arrows). That key then moves the hero at once.
class ColdStarter {
 public:
  void SetFromTouch(KeyEvent& e);
};
