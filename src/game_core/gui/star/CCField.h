#pragma once
#include <vector>

#include "platform/display/DisplayObject.h"

class Stage;

// The mouse controls of a desktop without touch input: a hit area over the whole screen that draws
// nothing (so touches on it reach no control) and the window's mouse buttons and wheel, heard on the
// stage while this stands on it and only while the round runs at normal speed (also under a pause
// pop-up).
//   left button: fire while held; right click: action; middle click: reload; wheel: next hero.
class CCField : public Sprite {
 public:
  CCField();
  ~CCField() override;

 private:
  void Hook(Stage* stage);
  void Unhook();
  void OnMouse(DisplayEvent& e);
  Stage* stage_ = nullptr;
  std::vector<int> ids_;
};
