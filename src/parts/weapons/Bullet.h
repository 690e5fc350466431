#pragma once
#include <memory>
#include <string>

class Light;

// A bullet prototype: what every shot of one kind shares. Found by its id, its place in the weapon
// catalogue's `bullets`; the ids are published as the statics below, set from the prototypes' names.
class Bullet {
 public:
  std::string sprite = "6x4";
  double pivot_x = 5;
  double pivot_y = 2;
  double speed_or_range = 4;
  double speed_var = 0;
  int damage = 20;
  double life_time = 1;
  int fx_hit = 1;
  int fx_fly = 0;
  int on_fly_PROTO = 0;
  int on_hit_PROTO = 0;
  double block_damage_mult = 1;
  double add_fire = 0;
  bool trasser = false;
  std::string light;
  std::shared_ptr<Light> real_light;
  int mass = 0;
  std::string name;

  explicit Bullet(const std::string& n) : name(n) {}

  static constexpr int NO_ID = -1;
  // Ids, set by ShakeBullets of the catalogue (declared apart from creation order on purpose: only the
  // names tie a static to its prototype); NO_ID before it and once the catalogue is gone.
  static int BR_RIFFLE, BR_BIG, BR_HUGE, BR_DROB, BL_REGULAR, BL_DROB, BL_MID, BL_GRRIF, BL_BIG, BL_BIGPINK,
      SP_HAMMER, SP_DIG, BT_BLOWPART, RAY_RED5, RAY_VLT9, RK_AIRSTRIKER, RK_ARTGUN, TCH_REDPING;

  // Hit kinds.
  static constexpr int OND_PING = 2;
  static constexpr int OND_BLOW_BIG = 3;
  static constexpr int OND_CALLAIRSTRIKE = 4;
  // Flight kinds.
  static constexpr int OFL_GRAVY = 2;
  static constexpr int OFL_BREAKER = 3;
  static constexpr int OFL_WALLDETECTOR = 4;
  static constexpr int OFL_FX_ROTATION = 5;
  static constexpr int OFL_CONTROL = 6;
  // In-flight effects.
  static constexpr int FX_SMOKE = 1;
  static constexpr int FX_SPARKS = 2;

  // The id static named by an upper-case prototype name; nullptr when none.
  static int* IdNamed(const std::string& upper);
  // Every id static back to NO_ID (the catalogue goes).
  static void ForgetIds();
};
using BulletPtr = std::shared_ptr<Bullet>;
