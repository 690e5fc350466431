#pragma once
#include <memory>

#include "platform/display/DisplayObject.h"

// The invisible catcher over the field that turns pointer gestures into map clicks. It works in screen
// pixels (scale 1 / editor scale in the GUI root) and covers the screen less its right and bottom 10
// pixels, under the bar, panels, overlay and pop-ups. A press of the main button starts a drag; moves draw
// the drag's rectangles; a release over the field, a click of the other button or a release outside ends
// it and sends the map click; the pointer leaving the field or a second press ends it and sends nothing.
class ClickField : public Sprite {
 public:
  ClickField();
  ~ClickField() override;

  std::shared_ptr<Shape> sqr;
  bool mouseDown = false;
  int start_x = 0, start_y = 0;
  Rect2 rec;    // the pixel rectangle: screen pixels from the screen's top-left corner
  Rect2 rec_m;  // the tile rectangle: tiles from the view's top-left tile, at least 1 by 1
  SpritePtr reckeep;
  int bit = 16;  // the tile size in screen pixels, 16 x zoom

  // The two rectangles of a drag from (sx, sy) to (px, py) over tiles of `tile` screen pixels. The tile
  // rectangle covers every cell that the drag touched.
  static void Rects(int sx, int sy, double px, double py, int tile, Rect2* pixels, Rect2* tiles);

 private:
  void Begin(double px, double py);
  void Drag(double px, double py);
  void Finish(double px, double py);
  void Cancel();
  void Draw();
  void Listen(bool on);
  int ids_[6] = {};
  bool listening_ = false;
};
