/*
 * Copies, normalises and gives access to the settings common to map objects. ChekOns brings fields
 * into a usable state once they are filled. Event scripts are reached by index or by name, which
 * works only while ON_ACTIONS and the switch in Event keep the same order.
 */
#include "amap/OnS.h"

#include <algorithm>

#include "amap/MapServices.h"
#include "amap/Tags.h"

const std::array<const char*, OnS::ON_ACT_LEN> OnS::ON_ACTIONS = {
    "on_death", "on_load", "on_hit", "on_touch", "on_action", "on_frame", "on_player_touch", "on_call"};


// The copy constructor relies on this list too, so a setting left out of it keeps its default in a
// copy.
void OnS::CopySettings(const OnS& o) {
  on_type = o.on_type;
  on_timer = o.on_timer;
  pop = o.pop;
  hp = o.hp;
  hp_basic = o.hp_basic;
  player = o.player;
  script = o.script;
  on_load = o.on_load;
  on_death = o.on_death;
  on_hit = o.on_hit;
  on_touch = o.on_touch;
  on_call = o.on_call;
  on_action = o.on_action;
  on_frame = o.on_frame;
  on_frame_ID = o.on_frame_ID;
  on_player_touch = o.on_player_touch;
  fx_ondeath = o.fx_ondeath;
  fx_ondeath_id = o.fx_ondeath_id;
  solid = o.solid;
  f_shape = o.f_shape;
  f_type = o.f_type;
  tag_id = o.tag_id;
  tag = o.tag;
  light_on = o.light_on;
  allow_rotation = o.allow_rotation;
  material = o.material;
  material_id = o.material_id;
  mass = o.mass;
  elasticity = o.elasticity;
  real_mass = o.real_mass;
  friction = o.friction;
  visual_type = o.visual_type;
  skins = o.skins;
  skin = o.skin;
  scale_x = o.scale_x;
  scale_y = o.scale_y;
  width = o.width;
  height = o.height;
  pivot_x = o.pivot_x;
  pivot_y = o.pivot_y;
}

namespace {
double Clamp(double v) {
  // NaN compares false with both limits and would pass through std::clamp unchanged.
  if (std::isnan(v)) return OnS::MIN_SCALE;
  return std::clamp(v, OnS::MIN_SCALE, OnS::MAX_SCALE);
}
}  // namespace

void OnS::ChekOns() {
  scale_x = Clamp(scale_x);
  scale_y = Clamp(scale_y);
  scale = Clamp(scale);
  if (!on_frame.empty() && !player) {
    // Without an answer the previous on_frame_ID stays; an answer of 0 does replace it.
    if (std::optional<int> id = MapServices::services.FrameIdOf(on_frame)) on_frame_ID = *id;
  }
  if (!on_action.empty()) pop = true;
  if (!tag.empty()) Tags::SetBitTag(*this);
  // The field starts as the word "null", which stands for no script.
  if (script == "null") script.clear();
}

// Worked out on the first call and then kept, so position and size must be set before it.
MapRect OnS::LiveRectangle() {
  if (!live_) {
    // Tiles count in cells of 16 pixels: column 3, row -2 gives a rectangle at 48, -32.
    if (on_type == MB)
      live_ = MapRect{x * 16, y * 16, 16, 16};
    else
      live_ = MapRect{x, y, double(width), double(height)};
  }
  return *live_;
}

std::string& OnS::Event(int i) {
  switch (i) {
    case 0: return on_death;
    case 1: return on_load;
    case 2: return on_hit;
    case 3: return on_touch;
    case 4: return on_action;
    case 5: return on_frame;
    case 6: return on_player_touch;
    // Takes index 7 and also any index outside the table.
    default: return on_call;
  }
}

std::string* OnS::EventByName(const std::string& n) {
  for (int i = 0; i < ON_ACT_LEN; ++i)
    if (n == ON_ACTIONS[i]) return &Event(i);
  return nullptr;
}
