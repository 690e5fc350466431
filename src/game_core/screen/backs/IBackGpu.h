#pragma once

// A room background of the GPU layer.
class IBackGpu {
 public:
  virtual ~IBackGpu() = default;
  // The view's top-left in field pixels, every frame.
  virtual void Camera(double x, double y) = 0;
  // The lowest top position the room's camera can take, once per room.
  virtual void maxY(double y) = 0;
};
