/*
 * Runs the shooting of a room, from the trigger to the explosion. Shot sends a unit's weapon to
 * ColdWeaponAct or ShotInit, and ShotInit makes rays or pooled bullets and asks for a reload when
 * the magazine is empty. Frame walks the pool: HitTest strikes what is under a bullet, HitKind
 * decides whether the bullet dies, and one that hit nothing goes to Move. A hit can run a script
 * that leaves the room, so Frame, HitTest, ShotInit and ColdWeaponAct compare a RoomChanges stamp
 * and stop once it has changed. Blow feeds its fragments back into the same pool.
 */
#include "game_core/BulletsLogic.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/MapBit.h"
#include "amap/Teams.h"
#include "amap/Unit.h"
#include "amap/scripts/AirStrike.h"
#include "game_core/Camera.h"
#include "game_core/FxLogic.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/LightLogic.h"
#include "game_core/Logic.h"
#include "game_core/MapLogic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/RoomChanges.h"
#include "game_core/QuickFx.h"
#include "game_core/RayShot.h"
#include "game_core/UnitsLogic.h"
#include "game_core/fzxphys/Fzx.h"
#include "game_core/screen/Field.h"
#include "parts/fx/Fxs.h"
#include "parts/fx/Particle.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Uman.h"
#include "parts/weapons/FieldBullet.h"
#include "parts/weapons/FieldWeapon.h"
#include "parts/weapons/WeArePons.h"
#include "platform/physics/PhysBody.h"
#include "snd/SounDuck.h"
#include "sys/Pixmage.h"
#include "sys/GuiRandom.h"
#include "sys/RoundRandom.h"

namespace {
void PlaceFx(double x, double y, double rotation, int id) {
  if (FxLogic* fx = Logic::Of<FxLogic>()) fx->PlaceFx(x, y, rotation, id);
}

double AngleOf(PhysVec v) { return std::atan2(v.y, v.x); }
double LengthOf(PhysVec v) { return std::hypot(v.x, v.y); }
PhysVec Polar(double length, double angle) { return {std::cos(angle) * length, std::sin(angle) * length}; }

// Where a map object's body is; its x, y without one (a tile's cell centre).
PhysVec BodyAt(const OnS& o) {
  if (o.f_body) return o.f_body->Position();
  // Tiles keep cell numbers, not pixels: cell 3, 2 gives 56, 40, the middle of its 16 by 16
  // square.
  if (o.on_type == OnS::MB) return {o.x * 16 + 8, o.y * 16 + 8};
  return {o.x, o.y};
}

int MaterialOf(const OnS& o) {
  if (o.on_type == OnS::MB) {
    const auto& mb = static_cast<const MapBit&>(o);
    if (mb.bit) return mb.bit->material_id;
  }
  return o.material_id;
}

bool IsPlayers(const Unit& u) { return u.player || PlayerLogic::Controlled() == &u; }

void TurnPicture(FieldBullet& b, double angle) {
  if (b.pix) b.pix->rotation = angle;
}
}  // namespace

void BulletsLogic::Frame() {
  // The dead of the last frame stay listed until here. Those of this walk remain in the pool until
  // it is over, so that the indexes hold, and BulletIsLive needs both lists to tell them apart.
  deadpool.clear();
  const RoomChanges stamp;
  std::vector<size_t> dead_at;  // where the dead stand in the pool, last first
  // Walked by index from the last to the first: bullets added meanwhile (fragments, air strikes) land
  // past the start and wait for the next frame; nothing else changes the pool but a clean, which ends
  // the walk before the bullet is touched again.
  for (size_t i = bullets.size(); i-- > 0;) {
    FieldBullet& b = *bullets[i];
    bool dies = !(b.life_time > 0);
    if (!dies) {
      // A bullet is tested where it stands and moves only if it struck nothing, so the spot it
      // reaches now is tested in the next frame.
      if (HitTest(b)) {
        // b refers into the pool, which Clean has emptied once the stamp changes, so neither b nor
        // the index may be used after this.
        if (stamp.Changed()) return;
        dies = HitKind(bullets[i]);
        if (stamp.Changed()) return;
      } else {
        Move(b);
      }
    }
    if (dies) {
      deadpool.push_back(bullets[i]);
      dead_at.push_back(i);
    }
  }
  // Closes the gaps in one pass and keeps the order. If bullets 3 and 1 of five die, dead_at holds
  // 3, 1 and is read backwards: 0 stays, 2 and 4 move to places 1 and 2, and the pool shrinks to
  // three.
  if (!dead_at.empty()) {
    size_t keep = 0;
    auto next_dead = dead_at.rbegin();
    for (size_t i = 0; i < bullets.size(); ++i) {
      if (next_dead != dead_at.rend() && *next_dead == i) {
        ++next_dead;
        continue;
      }
      if (keep != i) bullets[keep] = std::move(bullets[i]);
      ++keep;
    }
    bullets.resize(keep);
  }
  // Bullets whose time ran out are listed here as well as those that struck something, so both end
  // with the hit effect.
  for (const std::shared_ptr<FieldBullet>& b : deadpool) {
    if (b->bullet) PlaceFx(b->x, b->y, AngleOf(b->vec), b->bullet->fx_hit);
    Show(*b, false);
  }
  // The field lasts one frame at most and has to be set again for the next. Move also clears it at
  // the first bullet it turns, so one setting turns one bullet.
  field_vec.reset();
}

bool BulletsLogic::BulletIsLive(const std::shared_ptr<FieldBullet>& b) const {
  return b && std::find(bullets.begin(), bullets.end(), b) != bullets.end() &&
         std::find(deadpool.begin(), deadpool.end(), b) == deadpool.end();
}

void BulletsLogic::Clean() {
  RoomChanges::Count();  // a walk of the pool ends
  bullets.clear();
  deadpool.clear();
}

void BulletsLogic::Show(FieldBullet& b, bool add) {
  GrubwickTheGame* g = Game::g;
  if (g && g->field) g->field->DrawBullet(b, add);
}

// Asks for everything under the bullet's point and strikes each foreign unit and each tile in
// turn, so one bullet can hurt several overlapping objects. The list shares ownership of them, so
// a hit that removes one from the room leaves the rest of the walk valid. With no physics or logic
// the answer is false and the bullet flies on.
bool BulletsLogic::HitTest(FieldBullet& b) {
  GrubwickTheGame* g = Game::g;
  Logic* l = Logic::Now();
  if (!g || !g->fzx || !l) return false;
  const RoomChanges stamp;
  const OnsList under = g->fzx->GetHitters(b.x, b.y);
  bool hit = false;
  for (size_t i = under.size(); i-- > 0;) {
    OnS& o = *under[i];
    if (o.on_type == OnS::UNIT) {
      auto& u = static_cast<Unit&>(o);
      if (u.team_id == b.team) continue;  // its own side lets it pass
      hit = true;
      if (l->units_logic) l->units_logic->BulletHitUnit(b, u);
      if (u.material_id >= 0 && u.visual && Game::sound) {
        const PhysVec at = BodyAt(u);
        Game::sound->MaterialSound(u.material_id, at.x, at.y, "hit", GuiRandom::Num());  // only on screen
      }
    } else if (o.on_type == OnS::MB) {
      hit = true;
      if (l->map_logic) l->map_logic->BulletHitMapBit(b, std::static_pointer_cast<MapBit>(under[i]));
    }
    if (stamp.Changed()) break;  // a script of the hit left the room
  }
  return hit;
}

bool BulletsLogic::HitKind(std::shared_ptr<FieldBullet> b) {
  FieldBullet& f = *b;
  if (f.on_hit == Bullet::OND_PING) {
    // A ricochet: back one step, turned round within 22.5 degrees, and the next hit ends it.
    PlaceFx(f.x, f.y, AngleOf(f.vec), Fxs::BLINK_SMALL_ID);
    f.x -= f.vec.x;
    f.y -= f.vec.y;
    const double angle = AngleOf(f.vec) + (RoundRandom::Num() * M_PI / 4 - M_PI / 8) + M_PI;
    f.vec = Polar(LengthOf(f.vec), angle);
    TurnPicture(f, angle);
    f.on_hit = 0;
    return false;
  }
  if (f.on_hit == Bullet::OND_CALLAIRSTRIKE) {
    Logic* l = Logic::Now();
    AirStrike(f.x, (l ? l->live_screen.y : 0) + 2);
  } else if (f.on_hit == Bullet::OND_BLOW_BIG) {
    // Blow cuts 100 down to its upper limit of 32, so this is the strongest blast there is.
    Blow(100, int(f.x), int(f.y));
  }
  return true;
}

void BulletsLogic::Move(FieldBullet& b) {
  GrubwickTheGame* g = Game::g;
  Logic* l = Logic::Now();
  const double M = Gh::MULT;
  // Comparing one axis first spares far bullets the hypot. Bullets already falling are passed
  // over, so one that was turned does not use up the field again.
  if (field_vec && b.team == Teams::BAD && b.on_fly != Bullet::OFL_GRAVY && std::fabs(b.x - field_vec->x) < 24 &&
      std::hypot(b.x - field_vec->x, b.y - field_vec->y) < 24) {
    // The hero's field turns it round, give or take 45 degrees, and it falls.
    b.on_fly = Bullet::OFL_GRAVY;
    const double angle = AngleOf(b.vec) + 3 * M_PI / 4 + RoundRandom::Num() * M_PI / 2;
    b.vec = Polar(LengthOf(b.vec), angle);
    PlaceFx(b.x, b.y, 0, Fxs::TINLASER_ID);
    field_vec.reset();
  }
  b.life_time -= Gh::DELTA;
  switch (b.on_fly) {
    case Bullet::OFL_GRAVY:
      if (g && g->fzx) b.vec = b.vec + g->fzx->light_gravy;
      TurnPicture(b, AngleOf(b.vec));
      break;
    case Bullet::OFL_BREAKER:
      // At MULT 1 about one frame in ten makes the bullet veer, by up to 11.25 degrees to either
      // side and at the same speed. A smaller MULT lowers the chance in proportion.
      if (RoundRandom::Num() < 0.1 * M) {
        const double angle = AngleOf(b.vec) + RoundRandom::Num() * M_PI / 8 - M_PI / 16;
        b.vec = Polar(LengthOf(b.vec), angle);
        TurnPicture(b, angle);
      }
      break;
    case Bullet::OFL_FX_ROTATION:
      if (b.pix) b.pix->rotation += 0.25 * M;
      break;
    case Bullet::OFL_CONTROL: {
      PlayerLogic* pl = l ? l->player_logic.get() : nullptr;
      Unit* hero = pl ? pl->mainunit.get() : nullptr;
      if (!hero) break;
      pl->fire(false);
      pl->skipcam = true;
      // Input replaces the whole velocity, and vertical wins over horizontal: h_move 1 alone gives
      // 1, 0. With neither the bullet keeps its course.
      if (hero->h_move != 0 || hero->v_move != 0)
        b.vec = hero->v_move != 0 ? PhysVec{0, double(hero->v_move)} : PhysVec{double(hero->h_move), 0};
      if (l->camera) l->camera->SetTarget(b.x, b.y);
      break;
    }
    default: break;
  }
  // Y grows downward, so a greater y is deeper, and a WATER of 0 means there is none. The change
  // to falling flight is not undone when the bullet comes out again.
  const bool under_water = Gh::WATER != 0 && b.y > Gh::WATER;
  if (under_water) {
    b.on_fly = Bullet::OFL_GRAVY;
    b.vec = b.vec * 0.9;
    // Cutting to a whole number takes a full point even for a small step: 10 at MULT 0.5 becomes
    // 9. Life time also drains twice as fast here, and a bullet with no damage left gets a
    // negative one, which Frame treats as death on its next walk.
    b.damage = int(b.damage - M);
    b.life_time -= Gh::DELTA;
    if (RoundRandom::Num() < 0.3 * M)
      if (FxLogic* fx = Logic::Of<FxLogic>()) fx->AddChip(1, Particle::BUBLS, b.x, b.y, -M_PI / 2, 3);
    if (b.damage <= 0) {
      b.life_time = -1;
      b.damage = 1;
    }
  } else if (b.bullet) {
    if (b.bullet->fx_fly == Bullet::FX_SMOKE) {
      if (RoundRandom::Num() < 0.3 * M) PlaceFx(b.x, b.y, 0, Fxs::TINSMOKE_ID);
    } else if (b.bullet->fx_fly == Bullet::FX_SPARKS) {
      if (RoundRandom::Num() < 0.1 * M)
        if (FxLogic* fx = Logic::Of<FxLogic>()) fx->AddChipRound(b.x, b.y, Particle::SPARKS, 1, LengthOf(b.vec));
    }
  }
  // Comes last, so that each change made to vec above already counts in this frame's step.
  b.x += b.vec.x * M;
  b.y += b.vec.y * M;
  if (b.pix) {
    b.pix->x = b.x;
    b.pix->y = b.y;
  }
}

void BulletsLogic::Shot(Unit& u) {
  if (!u.w || !u.w->weapon) return;
  if (u.w->weapon->type == Weapon::TYPE_COLD)
    ColdWeaponAct(u);
  else
    ShotInit(u);
}

void BulletsLogic::ShotInit(Unit& u) {
  // The held weapon may be replaced under this call (a reload that drops it): keep it.
  const std::shared_ptr<FieldWeapon> w = u.w;
  // A weapon still on hold ignores the trigger, and an empty one spends the pull on a reload
  // instead of a shot.
  if (!w || !w->weapon || w->hold_fire > 0) return;
  if (w->bullets_count <= 0) {
    ReloadWeapon(u);
    return;
  }
  // A beam's hit may run a script that takes the shooter out of the room: keep it for the shot.
  const std::shared_ptr<OnS> keep = u.weak_from_this().lock();
  const WeaponPtr gun_ptr = w->weapon;
  const Weapon& gun = *gun_ptr;
  w->reload_time = 0;
  w->bullets_count -= 1;
  w->shoot += 1;
  const double sx = u.scale_x < 0 ? -1 : 1;
  double mx = u.x, my = u.y, dir = u.view_dir;
  if (u.count_barrels >= 1 && u.real_barrels && !u.real_barrels->empty()) {
    // shoot was raised just above, so starting from 0 two barrels fire in the order 1, 0, 1. The
    // second modulo keeps the index inside the list when count_barrels is larger than it.
    const Barrel& k = (*u.real_barrels)[size_t(w->shoot % u.count_barrels) % u.real_barrels->size()];
    mx += k.x * sx;
    my += k.y;
    dir += k.angle * sx;
  } else if (gun.barrel) {
    mx += gun.barrel->x * sx;
    my += gun.barrel_y_add;
    dir += gun.barrel->angle * sx;
  } else {
    mx += gun.barrel_x_add * sx;
    my += gun.barrel_y_add;
    // Facing left mirrors both the offset and the turn. This angle is in degrees and has to become
    // radians; the two branches above add theirs as they are.
    dir += gun.barrel_angle / 180 * M_PI * sx;
  }
  const std::shared_ptr<Uman> hero = u.data.Get(Data::UMAN).UmanRef();
  const RoomChanges stamp;
  // One round was taken above however many bullets leave the muzzle: 6 rounds at 8 bullets per
  // shot give 6 shots of 8.
  for (int i = 0; i < gun.bullets_per_shoot; ++i) {
    if (gun.type == Weapon::TYPE_RAY)
      RayShot(gun, mx, my, dir, u.team_id, hero);
    else
      ShotRegular(gun, mx, my, dir, u.team_id, hero);
    if (stamp.Changed()) return;  // the shot's hit left the room
  }
  w->hold_fire = gun.automatic ? gun.shoor_reload : 0;
  Logic* l = Logic::Now();
  if (!l) return;
  if (PlayerLogic::Controlled() == &u && gun.damage_add > 0 && l->camera) {
    // The kick on each axis is at most a fifth of damage_add either way: 20 gives up to 4. The
    // camera adds it to its target and lets it fade.
    l->camera->inert_x += gun.damage_add * (2 * RoundRandom::Num() - 1) * 0.2;
    l->camera->inert_y += gun.damage_add * (2 * RoundRandom::Num() - 1) * 0.2;
  }
  if (l->live_screen.Uinscope(u)) {
    if (Gh::ACTIVE_LIGHT && gun.light_shoot != 0) QuickFx(mx, my, gun.light_shoot);
    PlaceFx(mx, my, dir, gun.fx_shoot);
    if (gun.sound_id >= 0 && Game::sound) Game::sound->WeaponSound(gun.sound_id, u.x, u.y, true);
  }
  // The reload's wait replaces the hold set above. A hit may have changed the unit's weapon
  // meanwhile, and the new one must not be reloaded on account of the old.
  if (w->bullets_count <= 0 && u.w == w) ReloadWeapon(u);
}

void BulletsLogic::ShotRegular(const Weapon& gun, double x, double y, double direction, int team,
                               const std::shared_ptr<Uman>& hero) {
  if (!gun.bullets) return;
  std::shared_ptr<FieldBullet> b = gun.fieldBullet();
  b->umn = hero;
  b->life_time += Gh::DELTA;  // the move at once below takes one step of it
  b->x = x;
  b->y = y;
  b->team = team;
  b->bullet = gun.bullets;
  // The gun's bullet arrives with a vec of its own. Its angle is added to the aim, so a deviation
  // it holds survives while the speed stays the same.
  const double angle = AngleOf(b->vec) + direction;
  b->vec = Polar(LengthOf(b->vec), angle);
  if (b->pix) {
    b->pix->x = x;
    b->pix->y = y;
    b->pix->rotation = angle;
  }
  Show(*b, true);
  // Rounding up lets even the weakest bullet gain: 1 becomes 2 and 10 becomes 13.
  if (team == Teams::PLAYER && Gh::CurrentUmanSkill() == Skills::gunman) b->damage = int(std::ceil(b->damage * 1.25));
  bullets.push_back(b);
  Move(*b);
}

// The variable part of the speed is drawn for each bullet: 5 with a speed_var of 2 flies at 5 to
// 7. The picture is shown even when add_to_pool is false, but Frame neither moves nor removes a
// bullet outside the pool.
std::shared_ptr<FieldBullet> BulletsLogic::MakeFieldBullet(double x, double y, int bullet_id, double direction,
                                                           int team, bool add_to_pool) {
  BulletPtr proto = Game::wp ? Game::wp->GetBullet(bullet_id) : nullptr;
  if (!proto) return nullptr;
  auto b = std::make_shared<FieldBullet>();
  b->bullet = proto;
  b->x = x;
  b->y = y;
  b->team = team;
  const double speed = proto->speed_or_range + (proto->speed_var > 0 ? RoundRandom::Num() * proto->speed_var : 0);
  b->vec = Polar(speed, direction);
  b->pix = std::make_shared<Pixmage>("bl_" + proto->sprite, proto->pivot_x, proto->pivot_y);
  b->pix->x = x;
  b->pix->y = y;
  b->pix->rotation = direction;
  b->life_time = proto->life_time;
  b->on_fly = proto->on_fly_PROTO;
  b->on_hit = proto->on_hit_PROTO;
  b->damage = proto->damage;
  Show(*b, true);
  if (add_to_pool) bullets.push_back(b);
  return b;
}

void BulletsLogic::ApearBullet(double x, double y, int bullet_id, double direction, int team) {
  MakeFieldBullet(x, y, bullet_id, direction, team, true);
}

void BulletsLogic::ReloadWeapon(Unit& u) {
  const std::shared_ptr<FieldWeapon> w = u.w;
  if (w && w->weapon && w->bullets_count < w->weapon->bullets_in_case) {
    const Weapon& gun = *w->weapon;
    if (gun.sound_id >= 0 && Game::sound) Game::sound->WeaponSound(gun.sound_id, u.x, u.y, false);
    // A negative balance is an endless reserve and stays as it is; a positive one is drawn down.
    // With a case of 30, 10 rounds in it and 12 in reserve, 20 are wanted, 12 are moved and the
    // balance ends at 0.
    if (w->bullets_balance < 0) {
      ReloadTimer(u, *w, gun.bullets_in_case);
    } else if (w->bullets_balance > 0) {
      int n = gun.bullets_in_case - w->bullets_count;
      if (n > 0) {
        n = std::min(n, w->bullets_balance);
        w->bullets_balance -= n;
        ReloadTimer(u, *w, n);
      }
    } else {
      // Out of rounds: the gun goes, and a unit with a gun of its own (a hero: the hero's) gets it anew.
      u.w.reset();
      if (!u.weapon.empty()) {
        const std::shared_ptr<Uman> hero = u.data.Get(Data::UMAN).UmanRef();
        try {
          u.w = std::make_shared<FieldWeapon>(hero ? hero->weapon : u.weapon);
        } catch (const std::invalid_argument&) {
          u.w.reset();  // a name the catalogue lacks leaves it unarmed
        }
        if (u.w) ReloadTimer(u, *u.w, u.w->weapon->bullets_in_case);
      }
    }
  }
  u.reload = false;
}

// The rounds enter the magazine at once; the wait in hold_fire is what keeps ShotInit from using
// them. n is cut to the free room, so the count cannot pass the case size.
void BulletsLogic::ReloadTimer(Unit& u, FieldWeapon& w, int n) {
  const Weapon& gun = *w.weapon;
  const double mult = IsPlayers(u) && Gh::CurrentUmanSkill() == Skills::reload ? 0.5 : 1;
  n = std::max(0, std::min(n, gun.bullets_in_case - w.bullets_count));
  // Loading one by one costs time per round: a case_reload of 12 for 6 rounds takes 4 for two of
  // them, or 2 with the reload skill. A whole case takes 12 however many rounds were missing.
  const double wait = gun.one_by_one_realod ? gun.case_reload / gun.bullets_in_case * n * mult : gun.case_reload * mult;
  w.hold_fire = w.reload_time = wait;
  w.bullets_count += n;
}

void BulletsLogic::ColdWeaponAct(Unit& u) {
  const std::shared_ptr<FieldWeapon> w = u.w;
  GrubwickTheGame* g = Game::g;
  if (!w || !w->weapon || w->hold_fire > 0 || !g) return;
  const WeaponPtr gun_ptr = w->weapon;
  const Weapon& gun = *gun_ptr;
  // Set before the blow lands, so the pause holds even when a death script ends the loop early.
  w->hold_fire = gun.shoor_reload;
  const double sx = u.scale_x < 0 ? -1 : 1;
  const double px = u.x + u.pivot_x * sx, py = u.y;
  PlaceFx(px, py, 0, gun.fx_shoot);
  if (!g->fzx) return;
  const std::shared_ptr<OnS> keep = u.weak_from_this().lock();
  const RoomChanges stamp;
  const OnsList reached = g->fzx->GetColdHitters(px, py, gun.range);
  for (const std::shared_ptr<OnS>& o : reached) {
    if (o.get() == &u) continue;
    const PhysVec at = BodyAt(*o);
    if (FxLogic* fx = Logic::Of<FxLogic>())
      fx->Chipper(std::atan2(u.y - at.y, u.x - at.x), gun.damage_add / 10, at.x, at.y, 4, MaterialOf(*o), 0);
    // An object whose hp_basic is not above 0 cannot be worn down: it still throws chips and shows
    // the hit effect, but loses no hp.
    if (o->hp_basic > 0) o->hp -= gun.damage_add;
    PlaceFx(at.x, at.y, 0, Fxs::HIT_ID);
    // With y growing downward both angles point up: 315 degrees throws the unit up and to the
    // right, 225 up and to the left, away from the side the attacker faces from.
    if (o->on_type == OnS::UNIT && o->f_type == "dynamic" && o->f_body)
      o->f_body->ApplyImpulse(Polar(2 * gun.speed_add, sx == 1 ? 7 * M_PI / 4 : 5 * M_PI / 4), at);
    if (o->on_type == OnS::MB && o->hp <= 0 && o->hp_basic > 0) {
      Logic* l = Logic::Now();
      if (l && l->map_logic) l->map_logic->KillMapBit(std::static_pointer_cast<MapBit>(o));
      if (stamp.Changed()) return;  // its death script left the room
    }
  }
}

void BulletsLogic::Blow(int power, int x, int y) {
  // p serves as the radius, as the damage at the centre and as the measure for shake, fragments
  // and effects, so the clamp bounds them all.
  const int p = std::clamp(power, 8, 32);
  Logic* l = Logic::Now();
  GrubwickTheGame* g = Game::g;
  if (Game::sound) Game::sound->GameSound("explosion", x, y);
  if (Gh::ACTIVE_LIGHT) QuickFx(x, y, LightLogic::FX_BLOW);
  if (l && l->camera && l->live_screen.CountainVec(x, y)) {
    l->camera->inert_x += p * (2 * RoundRandom::Num() - 1);
    l->camera->inert_y += p * (2 * RoundRandom::Num() - 1);
  }
  // The units in range are taken first: what the blast does to them cannot change the list it walks.
  std::vector<std::shared_ptr<Unit>> reached;
  if (g && g->fzx) g->fzx->GetUnitsInRadius(x, y, p, [&reached](const std::shared_ptr<Unit>& u) { reached.push_back(u); });
  for (const std::shared_ptr<Unit>& u : reached) {
    const PhysVec at = BodyAt(*u);
    const double d = std::hypot(x - at.x, y - at.y);
    // The force falls off in a straight line to 0 at the edge. With p 32 and a unit 8 away f is
    // 0.75: it loses 24 hp, gains 4.8 infire and gets an impulse of 840.
    const double f = std::max(0.0, 1 - d / p);
    if (f <= 0) continue;
    // The push points toward the blast's centre.
    if (u->f_body && d > 0) u->f_body->ApplyImpulse(PhysVec{x - at.x, y - at.y} * (f * p * 35 / d), at);
    if (u->hp_basic > 0) u->hp -= f * p;
    u->infire += f * p * 0.2;
  }
  // Half of p, rounded, plus one: 17 fragments for 32 and 5 for 8. They carry no team, so they can
  // hit units of each side.
  const int fragments = int(std::floor(p / 2.0 + 0.5)) + 1;
  for (int i = 0; i < fragments; ++i) ApearBullet(x, y, Bullet::BT_BLOWPART, RoundRandom::Num() * 2 * M_PI);
  const int m = Gh::WATER == 0 || y < Gh::WATER ? int(std::floor(p / 6.0 + 0.5)) : 0;
  // The bound is included, so one pair of effects appears even under water, where m is 0; a p of
  // 32 above it gives six pairs.
  for (int i = 0; i <= m; ++i) {
    const double length = RoundRandom::Num() * p + 4;
    const PhysVec v = Polar(length, RoundRandom::Num() * 2 * M_PI);
    PlaceFx(x - v.x, y - v.y, 0, Fxs::BLINK_ID);
    PlaceFx(x + v.x, y + v.y, 0, Fxs::BIGBLOW_ID);
  }
}
