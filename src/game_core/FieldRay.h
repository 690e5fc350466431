#pragma once
#include <memory>
#include <string>

#include "sys/Pixmage.h"

// A beam's picture on field layer 6: a bullet picture 1 px long stretched along its own x axis to the
// beam's length and turned to its direction; the effects logic thins it away.
class FieldRay : public Pixmage {
 public:
  FieldRay(const std::string& picture, double x, double y, double direction, double length, double pivot_y);
  // A beam picture added to the field (when there is one) and to the effects logic's rays.
  static std::shared_ptr<FieldRay> Make(const std::string& picture, double x, double y, double direction,
                                        double length, double pivot_y);
};
