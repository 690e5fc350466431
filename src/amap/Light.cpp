/*
 * Builds lights, either from explicit values or from a colon-separated preset text. ReadPreset
 * splits the text, converts each field with a fallback and passes the results to the constructor,
 * which turns a behaviour name into its number through BehaviourId.
 */
#include "amap/Light.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "platform/text/NumText.h"

int Light::BehaviourId(const std::string& n) {
  std::string up = n;
  for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Several names share a number: SCALE_DOWN and FX_BLOW both give 1, so the name cannot be
  // recovered from the number.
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
  // A given name wins over behaviour_id, even when the name is unknown and yields 0.
  on_frame_ID = behaviour.empty() ? behaviour_id : BehaviourId(behaviour);
  ChekOns();
}

std::shared_ptr<Light> Light::ReadPreset(const std::string& preset) {
  std::vector<std::string> f;
  size_t from = 0;
  // Empty fields are kept so that positions hold: "0::BLINK" gives "0", "" and "BLINK".
  while (true) {
    size_t at = preset.find(':', from);
    f.push_back(preset.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  auto num = [&](size_t i, double def) {
    double v = 0;
    if (i >= f.size() || !NumText::Parse(f[i], &v) || !std::isfinite(v)) return def;
    return v;
  };
  int type = 0;
  double t = num(0, 0);
  // The open bounds admit just the values whose truncation fits an int; others leave type 0.
  if (t > -2147483649.0 && t < 2147483648.0) type = int(t);
  uint32_t colour = 0xFFFFFF;
  if (f.size() > 1) {
    // Colours are usually "0x99ff00"; an empty field is black.
    double c = 0;
    // Numbers wrap modulo 2^32, so -1 becomes 0xFFFFFFFF; an unreadable field leaves white.
    if (f[1].empty())
      colour = 0;
    else if (NumText::Parse(f[1], &c) && std::isfinite(c))
      colour = uint32_t(uint64_t(int64_t(std::trunc(std::fmod(c, 4294967296.0)))) & 0xFFFFFFFFu);
  }
  std::string behaviour = f.size() > 2 ? f[2] : "";
  double deg = num(7, 0);
  // The degrees field is a rotation, never a behaviour number: an empty name means no behaviour.
  return std::make_shared<Light>(type, 0, 0, deg / 180 * M_PI, colour, behaviour, num(3, 1), num(4, 0), num(5, 1),
                                 num(6, 1), 0);
}
