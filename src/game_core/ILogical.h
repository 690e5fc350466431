#pragma once

// A sub-logic that the logic owner steps once a frame and cleans at the end of a round run.
class ILogical {
 public:
  virtual ~ILogical() = default;
  virtual void Frame() = 0;
  virtual void Clean() = 0;
};
