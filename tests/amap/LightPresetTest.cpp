/*
 * Reads colon-separated light presets through Light::ReadPreset and compares the resulting light
 * field by field, including short, empty and malformed presets.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "amap/Light.h"

TEST(LightPreset, FieldsBehavioursAndClamp) {
  // Preset fields run type, colour, behaviour, alpha, softness, two scales and rotation in
  // degrees; the expected rotation is in radians.
  struct Case {
    const char* preset;
    int type;
    uint32_t colour;
    int behaviour;
    // Scales are held between 0.5 and 5, so 0.2 gives 0.5 and 10 gives 5; 1e400 is not finite and
    // falls back to the default 1.
    double alpha, softness, sx, sy, rotation;
  } cases[] = {
      {"0:0xacfff9::1:0:2:3", 0, 0xACFFF9, 0, 1, 0, 2, 3, 0},
      {"0:0xff9900:rotation:1:0:2:5:90", 0, 0xFF9900, 6, 1, 0, 2, 5, M_PI / 2},
      {"0:0xfff1db:1:1:0.2:10:10", 0, 0xFFF1DB, 0, 1, 0.2, 5, 5, 0},
      {"0:0xffe345:flame:1:0.1:2:1", 0, 0xFFE345, 0, 1, 0.1, 2, 1, 0},
      {"2:0xfff23b::1:0.4:1:2:90", 2, 0xFFF23B, 0, 1, 0.4, 1, 2, M_PI / 2},
      {"3:16711680:FAST_ALPHA_DOWN:0.5:1:0.2:1", 3, 0xFF0000, 4, 0.5, 1, 0.5, 1, 0},
      {"0::::::", 0, 0, 0, 1, 0, 1, 1, 0},          // empty colour is black; empty numbers the defaults
      {"1:0xff0000", 1, 0xFF0000, 0, 1, 0, 1, 1, 0},  // a short preset is still visible
      {"", 0, 0xFFFFFF, 0, 1, 0, 1, 1, 0},
      {"x:y:blink:nan:inf:-1:1e400:abc", 0, 0xFFFFFF, 8, 1, 0, 0.5, 1, 0},
      {"0:0xffffff::1:0:1:1:6", 0, 0xFFFFFF, 0, 1, 0, 1, 1, 6 * M_PI / 180},  // degrees pick no behaviour
  };
  for (const Case& c : cases) {
    auto l = Light::ReadPreset(c.preset);
    SCOPED_TRACE(c.preset);
    EXPECT_EQ(l->type, c.type);
    EXPECT_EQ(l->color, c.colour);
    EXPECT_EQ(l->on_frame_ID, c.behaviour);
    EXPECT_DOUBLE_EQ(l->alpha, c.alpha);
    EXPECT_DOUBLE_EQ(l->softness, c.softness);
    EXPECT_DOUBLE_EQ(l->scale_x, c.sx);
    EXPECT_DOUBLE_EQ(l->scale_y, c.sy);
    EXPECT_DOUBLE_EQ(l->rotation, c.rotation);
    EXPECT_EQ(l->x, 0);
    EXPECT_EQ(l->y, 0);
    EXPECT_EQ(l->on_type, Light::LIGHT);
  }
  // The cases above have already advanced this shared counter, so the check is relative to its
  // current value.
  int before = Light::IDs;
  auto a = Light::ReadPreset("0:0x1::1:0:1:1");
  EXPECT_EQ(a->id, before + 1);
}
