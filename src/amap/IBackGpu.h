#pragma once

// A room background: the round's two on the GPU layer and the editor's two on the flat layer keep it.
class IBackGpu {
 public:
  virtual ~IBackGpu() = default;
  // The view's top-left in field pixels (the round: every frame; the editor: every redraw).
  virtual void Camera(double x, double y) = 0;
  // The lowest top position the room's camera can take, once per room.
  virtual void maxY(double y) = 0;
};
