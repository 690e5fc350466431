#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "amap/OnS.h"

// One light of a room.
class Light : public OnS {
 public:
  static constexpr int BASE_SIZE = 64;
  static constexpr int omni = 0, spot_lg = 1, spot_rg = 2, rect_ff = 3, rect_lg = 4, ray_lt = 5;
  static inline int IDs = 0;

  int id = 0;
  int type = 0;
  double alpha = 1;
  uint32_t color = 0xFFFFFF;
  double softness = 0;
  bool temporary = false;

  Light(int type, double x, double y, double rotation, uint32_t colour = 0xFFFFFF, const std::string& behaviour = "",
        double alpha = 1, double softness = 0, double scale_x = 1, double scale_y = 1, int behaviour_id = 0);
  // The light-behaviour number named by a behaviour name (any case); 0 when none.
  static int BehaviourId(const std::string& name);
  // A light at 0, 0 from a preset text "type:colour:behaviour:alpha:softness:sx:sy[:deg]". A missing or
  // unreadable field takes the constructor's default, so a short preset still gives a visible light.
  static std::shared_ptr<Light> ReadPreset(const std::string& preset);
};
using LightPtr = std::shared_ptr<Light>;
