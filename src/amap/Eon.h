#pragma once

// The position record every map object starts from.
class Eon {
 public:
  double x = 0;
  double y = 0;
  double rotation = 0;
  virtual ~Eon() = default;
};
