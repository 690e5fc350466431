#include "amap/Light.h"

#include <cctype>

int Light::BehaviourId(const std::string& n) {
  std::string up = n;
  for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  static const struct {
    const char* name;
    int id;
  } table[] = {{"SCALE_DOWN", 1}, {"FAST_SCALE_DOWN", 2}, {"ALPHA_DOWN", 3},          {"FAST_ALPHA_DOWN", 4},
               {"BLINKDIE", 5},   {"ROTATION", 6},        {"TRAIN", 7},               {"BLINK", 8},
               {"ALPHA_DOWN_SCALE_UP", 9}, {"FX_BLOW", 1}, {"FX_FIRE", 2},            {"FX_TINSHOOT", 3},
               {"FX_BIGBLINK", 5}};
  for (const auto& t : table)
    if (up == t.name) return t.id;
  return 0;
}

Light::Light(int t, double lx, double ly, double r, uint32_t colour, const std::string& behaviour, double a, double s,
             double sx, double sy, int behaviour_id) {
  id = ++IDs;
  x = lx;
  y = ly;
  color = colour;
  type = t;
  scale_x = sx;
  scale_y = sy;
  script = behaviour;
  rotation = r;
  alpha = a;
  softness = s;
  on_type = LIGHT;
  on_frame_ID = behaviour.empty() ? behaviour_id : BehaviourId(behaviour);
  ChekOns();
}
