#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game_core/ILogical.h"
#include "platform/physics/PhysVec.h"

class FieldBullet;
class FieldWeapon;
class Unit;
class Uman;
class Weapon;

// Everything about shooting in the current room: regular guns fire flying bullets (ray guns hand over to
// RayShot), melee guns swing, held weapons reload; once a frame every bullet is hit-tested by a point
// query and moved by plain arithmetic; hit kinds and explosions.
class BulletsLogic : public ILogical {
 public:
  static constexpr int NO_TEAM = -1050;  // bullets of explosions, air strikes and scripts hit every unit

  std::vector<std::shared_ptr<FieldBullet>> bullets;   // the live bullets
  std::vector<std::shared_ptr<FieldBullet>> deadpool;  // the bullets that died in the last frame
  std::optional<PhysVec> field_vec;  // centre of the hero's deflecting field for this frame, or none

  void Frame() override;
  // Whether the bullet is in the pool and did not die in the frame that has just run.
  bool BulletIsLive(const std::shared_ptr<FieldBullet>& b) const;
  // Empties the bullets (room left, round cleaned).
  void Clean() override;

  // The unit pulls the trigger: a melee gun swings, any other gun shoots.
  void Shot(Unit& u);
  void ReloadWeapon(Unit& u);
  void ShotInit(Unit& u);
  void ColdWeaponAct(Unit& u);
  // One regular bullet of a gun from the muzzle in a direction; it moves once at once.
  void ShotRegular(const Weapon& gun, double x, double y, double direction, int team, const std::shared_ptr<Uman>& hero);
  // A bullet straight from a prototype (null for an unknown id); it does not move in this frame.
  std::shared_ptr<FieldBullet> MakeFieldBullet(double x, double y, int bullet_id, double direction,
                                               int team = NO_TEAM, bool add_to_pool = true);
  void ApearBullet(double x, double y, int bullet_id, double direction, int team = NO_TEAM);
  // An explosion; power is clamped to 8..32.
  void Blow(int power, int x, int y);

 private:
  // Counts cleans: a hit whose script left the room (or restarted the round) ends the walk over bullets
  // that belong to the room it left.
  bool HitTest(FieldBullet& b);
  // Carries out the hit kind; true when the bullet dies of it. Its own handle: a blast may grow the pool.
  bool HitKind(std::shared_ptr<FieldBullet> b);
  void Move(FieldBullet& b);
  void ReloadTimer(Unit& u, FieldWeapon& w, int n);
  void Show(FieldBullet& b, bool add);
};
