#pragma once
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "amap/DataSlots.h"
#include "amap/Eon.h"
#include "amap/MapPoint.h"

class IFieldChild;
class PhysBody;  // platform/physics: bodies are always held through shared_ptr

// Base of every scriptable map object: bit definitions, units, trigger areas, placed tiles and lights.
class OnS : public Eon, public std::enable_shared_from_this<OnS> {
 public:
  static constexpr int BIT = 0;
  static constexpr int UNIT = 1;
  static constexpr int TRIGGER = 2;
  static constexpr int MB = 3;
  static constexpr int LIGHT = 4;
  static constexpr double MIN_SCALE = 0.5;
  static constexpr double MAX_SCALE = 5;
  static constexpr int ON_ACT_LEN = 8;
  static const std::array<const char*, ON_ACT_LEN> ON_ACTIONS;

  // A per-frame behaviour name becomes its number through MapServices::FrameIdOf (the round's table).

  std::string name;
  int on_type = -1;
  double on_timer = -1;
  bool pop = false;
  double hp = 0;
  double hp_basic = NAN;
  bool player = false;
  std::string script = "null";
  std::string on_load;
  std::string on_death;
  std::string on_hit;
  std::string on_touch;
  std::string on_call;
  std::string on_action;
  std::string on_frame;
  int on_frame_ID = 0;
  std::string on_player_touch;
  std::string fx_ondeath;
  int fx_ondeath_id = 0;
  bool solid = false;
  std::shared_ptr<PhysBody> f_body;
  std::string f_shape;
  std::string f_type = "static";
  int tag_id = 0;
  std::string tag;
  bool light_on = true;
  bool allow_rotation = true;
  std::string material;
  int material_id = -1;
  double mass = 50;
  double elasticity = 0;
  double real_mass = NAN;
  double friction = 1;
  std::shared_ptr<IFieldChild> visual;
  std::string visual_type;
  int skins = -1;
  int skin = -1;
  double scale = 1;
  double scale_x = 1;
  double scale_y = 1;
  int width = 0;
  int height = 0;
  double pivot_x = 0;
  double pivot_y = 0;
  DataSlots data;

  OnS() = default;
  // Copies every setting; the data table, the body, the visual and the live rectangle stay own.
  OnS(const OnS& o) : Eon(o), std::enable_shared_from_this<OnS>(), name(o.name), scale(o.scale) { CopySettings(o); }
  OnS& operator=(const OnS&) = delete;
  // Takes every setting of o but the position, rotation, scale and name.
  void CopySettings(const OnS& o);
  ~OnS() override = default;

  void ChekOns();
  MapRect LiveRectangle();
  bool ImaUnit() const { return on_type == UNIT; }
  // The script field of the event at index i of ON_ACTIONS.
  std::string& Event(int i);
  const std::string& Event(int i) const { return const_cast<OnS*>(this)->Event(i); }
  // The event field named by name; nullptr for other names.
  std::string* EventByName(const std::string& name);

 private:
  std::optional<MapRect> live_;
};
