/*
 * Walks the current room's units once a frame, from the end of the list, handing each one either
 * to KillUnit, when its hp or lifetime has run out, or to UnitFrame. Within UnitFrame the order
 * matters: brain, motion and scripts act first, then water, weapon and bounds, and after that the
 * body's position is copied into the unit for its light and picture. Damage done here just lowers
 * hp, and the death follows when Frame next reaches the unit. As scripts can switch rooms, passes
 * that run them hold a Place and stop once it has changed.
 */
#include "game_core/UnitsLogic.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "amap/Data.h"
#include "amap/IFieldChild.h"
#include "amap/Light.h"
#include "amap/Map.h"
#include "amap/Tags.h"
#include "amap/Teams.h"
#include "amap/Unit.h"
#include "amap/scripts/AddBonus.h"
#include "game_core/BulletsLogic.h"
#include "parts/weapons/FieldBullet.h"
#include "game_core/FieldGuiLogic.h"
#include "game_core/FxLogic.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/IQReader.h"
#include "game_core/Logic.h"
#include "game_core/MakeBodyParts.h"
#include "game_core/OnFrame.h"
#include "game_core/RoomChanges.h"
#include "game_core/SnapshotWalk.h"
#include "game_core/UnitMoveController.h"
#include "game_core/fzxphys/Fzx.h"
#include "game_core/screen/Field.h"
#include "parts/coins/Coiner.h"
#include "parts/uman/Uman.h"
#include "parts/weapons/Bullet.h"
#include "parts/weapons/FieldWeapon.h"
#include "platform/physics/PhysBody.h"
#include "platform/text/NumText.h"
#include "playerdata/User.h"
#include "sys/GuiRandom.h"
#include "sys/RoundRandom.h"
#include "sys/Sys.h"

namespace {
constexpr int PARTICLE_BUBBLE = 11;

// Where a pass started: a script inside it may switch rooms or restart the round, and then nothing of
// the room it started in may be touched any more.
struct Place {
  // The initialisers depend on declaration order: g, then map, then room. All three are raw
  // pointers that keep nothing alive, so a pass that needs the room after a script takes a
  // shared_ptr of its own.
  GrubwickTheGame* g = Game::g;
  Map* map = g ? g->map.get() : nullptr;
  Room* room = map && map->room ? map->room.get() : nullptr;
  RoomChanges stamp;
  bool Still() const { return !stamp.Changed(); }
};

void RunScript(const std::shared_ptr<OnS>& o, const std::string& event) {
  if (GrubwickTheGame::services.run_script) GrubwickTheGame::services.run_script(o, event);
}
}  // namespace

UnitsLogic::UnitsLogic() : mover(std::make_unique<UnitMoveController>()), iq(std::make_unique<IQReader>()) {}
UnitsLogic::~UnitsLogic() = default;

void UnitsLogic::Frame() {
  // Stands before the room check, so it runs even when no room is current.
  if (iq) iq->TechFrame();
  const Place at;
  if (!at.room) return;
  // Holds the room, and with it the vector being walked, through the whole pass even if a script
  // makes the map drop it.
  std::shared_ptr<Room> keep = at.map->room;
  SnapshotWalk<Unit>(
      [&]() -> const std::vector<UnitPtr>* {
        // Null once the room has changed or another UnitsLogic has become current, so a stale list
        // is not handed to the walk.
        if (!at.Still() || Logic::Of<UnitsLogic>() != this) return nullptr;
        return &at.room->units;
      },
      [&](const UnitPtr& u) {
        // A unit with hp_basic of 0 or less can't die from lost hp, but a negative life_time ends
        // it too. A life_time of exactly 0 still gets its frame.
        if ((u->hp_basic > 0 && u->hp <= 0) || u->life_time < 0)
          KillUnit(u);
        else
          UnitFrame(*u);
      },
      /*backwards=*/true);
}

void UnitsLogic::UnitFrame(Unit& u) {
  const Place at;
  if (!at.room) return;
  // 1-4: brain, motion, behaviour and hint. Each may run scripts; a room switch ends the unit's frame.
  if (u.iq > 0 && !u.player && iq) iq->Frame(u);
  if (!at.Still()) return;
  // The mover is null after Clean, and motion is then skipped.
  if (u.motion_id > 0 && mover) mover->Move(u);
  if (u.on_frame_ID != 0) OnFrame::Onsi(u);
  if (!at.Still()) return;
  if (u.pop) OnFrame::OnsPop(u);
  if (!at.Still()) return;
  Water(u);
  Weapon(u);
  if (!at.Still()) return;
  if (u.solid) Bounds(u);
  // Comes after Bounds, which may have moved the body, so the light and picture below get the
  // corrected position and not the one from outside the room.
  if (u.f_body) {
    PhysVec p = u.f_body->Position();
    u.x = p.x;
    u.y = p.y;
    u.rotation = u.f_body->Angle();
  }
  Burning(u);
  OwnLight(u);
  if (u.visual) u.visual->Frame();
}

void UnitsLogic::Water(Unit& u) {
  // Y grows downwards, so a larger y is deeper. A level of 0 means the room has no water.
  if (Gh::WATER == 0 || !(u.y > Gh::WATER)) return;
  // Water puts the fire out before Burning runs in the same frame, so a submerged unit takes no
  // burn damage.
  u.infire = 0;
  if (!u.visual || !u.f_body) return;
  PhysVec v = u.f_body->Velocity();
  // Bubbles only on screen: looks, drawn from the view's numbers.
  if (std::hypot(v.x, v.y) > 6 && GuiRandom::Num() < 0.2 * Gh::MULT) {
    FxLogic* fx = Logic::Of<FxLogic>();
    // Spreads bubbles over the unit's width, measured from its left edge: x 100, pivot_x 20 and
    // width 40 give 80 to 120. The angle of -M_PI / 2 sends them up.
    double bx = u.x - u.pivot_x + GuiRandom::Num() * u.width;
    double by = u.y + GuiRandom::Num() * u.pivot_y;
    const FxLogic::Looks looks(fx);
    if (fx) fx->AddChip(1, PARTICLE_BUBBLE, bx, by, -M_PI / 2, 3);
  }
}

void UnitsLogic::Weapon(Unit& u) {
  if (!u.w) return;
  // The wait between shots stops at zero: 0.01 left with a DELTA of 0.03 gives 0, not -0.02. It
  // runs down before Shot is called, so a wait that ends this frame is already over for that shot.
  u.w->hold_fire = std::max(0.0, u.w->hold_fire - Gh::DELTA);
  BulletsLogic* bullets = Logic::Of<BulletsLogic>();
  if (!bullets) return;
  if (u.fire) bullets->Shot(u);
  if (u.reload) bullets->ReloadWeapon(u);
}

// Keeps a solid unit inside the room. With a known extent the sides stop it and the bottom kills
// it, while the top is left open; without one, distance from the room's content decides.
void UnitsLogic::Bounds(Unit& u) {
  if (!u.f_body) return;
  GrubwickTheGame* g = Game::g;
  const Logic& logic = *Logic::Now();
  PhysBody& body = *u.f_body;
  if (logic.HasExtent()) {
    PhysVec p = body.Position();
    if (p.x < logic.min_x || p.x > logic.max_x) {
      body.SetPosition({p.x < logic.min_x ? logic.min_x : logic.max_x, p.y});
      // Drops the sideways speed so the unit doesn't push on past the edge, and keeps the vertical
      // speed so a fall goes on.
      body.SetVelocity({0, body.Velocity().y});
    }
    if (p.y > logic.max_y) u.hp = 0;  // fell out of the room
  } else if (!logic.NearContent(body.Position().x, body.Position().y)) {
    u.hp = 0;  // no floor to fall past: far from everything the room holds counts as out of it
  }
  if (u.hp_basic > 0 && g->fzx) {
    PhysVec c = body.Position();
    // Both the map tag and the physics must report a wall at the body's centre. The loss is 5 hp a
    // frame, not scaled by time, so 100 hp lasts 20 frames.
    if (g->map->GetTagByPixels(c.x, c.y) == Tags::WALL && g->fzx->WallsInPoint(c)) u.hp -= 5;
  }
}

// Treats infire as a countdown that BulletHitUnit adds to and Water clears. Units without hp_basic
// still burn visibly but lose no hp.
void UnitsLogic::Burning(Unit& u) {
  if (u.fireproof || !(u.infire > 0)) return;
  u.infire -= Gh::DELTA;
  if (u.hp_basic > 0) u.hp -= Gh::MULT * 0.2;
  if (FxLogic* fx = Logic::Of<FxLogic>()) fx->OnsInsFire(u);
}

void UnitsLogic::OwnLight(Unit& u) {
  Room& room = *Game::g->map->room;
  // A room with light 0xFFFFFF gets no unit lights, nor does a unit that names no preset.
  if (room.light == 0xFFFFFF || u.light.empty()) return;
  if (u.light_on) {
    if (!u.real_light) {
      // Made on the first lit frame and shared with the room's list, so moving it below moves the
      // room's light as well. If the preset gives nothing, the next frame tries again.
      u.real_light = Light::ReadPreset(u.light);
      if (u.real_light) room.lights.push_back(u.real_light);
    }
    if (u.real_light) {
      u.real_light->x = u.x;
      u.real_light->y = u.y;
      u.real_light->temporary = true;
    }
  } else if (u.real_light) {
    ChekLights(u);
  }
}

void UnitsLogic::AddUnitLIST(const std::string& name, double x, double y, double rotation) {
  GrubwickTheGame* g = Game::g;
  bool added = false;
  if (g && g->map && g->map->room && g->fzx && Unit::Find(name)) {
    try {
      auto u = std::make_shared<Unit>(name, x, y, rotation, 1);
      // Must come before DrawUnit, so that the body is built unrotated.
      if (!u->allow_rotation) u->rotation = 0;
      g->fzx->DrawUnit(*u, true);
      // Without a body the unit is not listed and the attempt is logged as a failure, just like an
      // exception from the constructor or DrawUnit.
      if (u->f_body) {
        g->map->room->units.push_back(u);
        added = true;
      }
    } catch (const std::exception&) {
      added = false;
    }
  }
  if (!added)
    Sys::Out("Cant create unit: " + name + " " + NumText::Of(x) + " " + NumText::Of(y) + " " + NumText::Of(rotation),
             "AddUnitLIST");
}

// Expects a unit that is not in the list yet, since it is appended without a check. A light left
// from before is dropped first, and OwnLight makes a new one when needed. An existing body or
// picture is kept.
void UnitsLogic::SetUnit(const std::shared_ptr<Unit>& u) {
  GrubwickTheGame* g = Game::g;
  if (!u || !g || !g->map || !g->map->room) return;
  ChekLights(*u);
  if (!u->f_body && g->fzx) g->fzx->DrawUnit(*u, true);
  if (!u->visual && g->field) g->field->UnitField(*u, true);
  g->map->room->units.push_back(u);
}

// Releases what hangs on the unit (light, foreground, body, picture) before taking it off the
// room's list. Each step checks for its own owner, so a partly built unit can be removed too.
void UnitsLogic::UnsetUnit(const std::shared_ptr<Unit>& u) {
  GrubwickTheGame* g = Game::g;
  if (!u || !g) return;
  ChekLights(*u);
  if (FieldGuiLogic* gui = Logic::Of<FieldGuiLogic>(); gui && u->data.Has(Data::FG))
    gui->RemoveFg(u->data.Get(Data::FG).FgRef());
  if (g->fzx && u->f_body) g->fzx->DrawUnit(*u, false);
  if (g->field && u->visual) g->field->UnitField(*u, false);
  if (g->map && g->map->room) g->map->RemoveUnit(u);
}

void UnitsLogic::KillUnit(const std::shared_ptr<Unit>& u) {
  // A death script, an explosion and a crush may all kill a unit in one frame: it dies once.
  if (!u || u->dying) return;
  // Set before the death script runs, so a script that kills the same unit again returns at the
  // check above.
  u->dying = true;
  const Place at;
  if (!at.room) return;
  // Keeps the room alive past the script, because the early exit below still edits its list.
  std::shared_ptr<Room> room = at.map->room;
  if (!u->on_death.empty()) RunScript(u, "on_death");
  if (!at.Still()) {
    // The script left the room (or restarted the round): the unit only leaves the room it died in.
    auto& list = room->units;
    list.erase(std::remove(list.begin(), list.end(), u), list.end());
    return;
  }
  if (FxLogic* fx = Logic::Of<FxLogic>()) fx->OnsDeath(*u, u->material_id);
  if (u->total_body_parts > 0 && u->body_parts) MakeBodyParts{*u};
  if (u->data.Num(Data::LOOTBOX) == 23) {
    // Has to be read before UnsetUnit takes the body away; a unit without a body uses its stored x
    // and y.
    PhysVec p = u->f_body ? u->f_body->Position() : PhysVec{u->x, u->y};
    AddBonus(MapPoint{p.x, p.y});
  }
  UnsetUnit(u);
}

std::shared_ptr<Unit> UnitsLogic::GetUnitById(int id) const {
  GrubwickTheGame* g = Game::g;
  if (!g || !g->map || !g->map->room) return nullptr;
  const auto& units = g->map->room->units;
  // New units are appended, so if two share an id the one added later is found.
  for (auto it = units.rbegin(); it != units.rend(); ++it)
    if (*it && (*it)->id == id) return *it;
  return nullptr;
}

void UnitsLogic::ChekLights(Unit& u) {
  if (!u.real_light) return;
  GrubwickTheGame* g = Game::g;
  if (g && g->map && g->map->room) g->map->RemoveLight(u.real_light);
  // Reset even when no room is current, so the unit can't carry an old light into the next room.
  u.real_light.reset();
}

// Applies one hit in a fixed order: chips, script, brain, fire, damage, reward, push. The script
// sees the hp from before the hit, and if it changes the room the rest is dropped. The death
// itself is left to Frame.
void UnitsLogic::BulletHitUnit(FieldBullet& b, Unit& u) {
  if (!Logic::Now()) return;
  const Place at;
  const double step = std::hypot(b.vec.x, b.vec.y);
  // Half a turn off the bullet's course throws the chips back the way it came. A tenth of the
  // damage is passed with the fraction cut: 37 gives 3, and less than 10 gives 0.
  if (FxLogic* fx = Logic::Of<FxLogic>())
    fx->Chipper(std::atan2(b.vec.y, b.vec.x) - M_PI, step, b.x, b.y, std::trunc(b.damage / 10.0), u.material_id);
  if (!u.on_hit.empty()) {
    RunScript(u.shared_from_this(), "on_hit");
    if (!at.Still()) return;
  }
  if (u.iq > 0 && iq) iq->OnHit(u);
  // Fire adds up over hits, and is added even to units whose hp_basic gives them no hp to lose.
  if (b.bullet) u.infire += b.bullet->add_fire;
  if (u.hp_basic > 0) {
    const bool was_alive = u.hp > 0;
    u.hp -= b.damage;
    // The reward is paid by the hit that kills, not again by later hits on the dying unit.
    if (was_alive && u.hp <= 0 && b.team == Teams::PLAYER && (u.team_id & (Teams::BAD | Teams::ZOMBIES)) != 0) {
      if (b.umn) {
        // Score takes the full hp_basic and coins take half, cut to a whole number: 75 gives 75
        // points and 37 coins. The coins don't depend on b.umn, while the score and the kill count
        // do.
        b.umn->score += int(std::fabs(u.hp_basic));
        if (Game::user && Game::user->profile) Game::user->profile->killed_emn += 1;
      }
      if (Game::coiner) Game::coiner->AddToLevelCoins(std::trunc(u.hp_basic / 2), true, u.x, u.y);
    }
  }
  // The push acts at the point of impact, so an off-centre hit can also turn the body. A bullet
  // mass of 0.5 scales its vector by 50, and a mass of 0 gives no push.
  if (b.bullet && b.bullet->mass && u.f_body)
    u.f_body->ApplyImpulse(b.vec * (b.bullet->mass * 100.0), {b.x, b.y});
}

void UnitsLogic::RoomClean() {
  GrubwickTheGame* g = Game::g;
  if (!g || !g->map) return;
  // The map names the next room current before the old one is cleaned: the units that have bodies are
  // those of the room being left, wherever the current-room pointer already stands.
  std::vector<RoomPtr> rooms;
  for (const auto& [name, room] : g->map->rooms) rooms.push_back(room);
  // The current room may be absent from the map's table; it is added here, and only if not already
  // collected, so no room is handled twice for it.
  if (g->map->room && std::find(rooms.begin(), rooms.end(), g->map->room) == rooms.end()) rooms.push_back(g->map->room);
  for (const RoomPtr& room : rooms) {
    if (!room) continue;
    for (const UnitPtr& u : room->units) {
      if (!u || (!u->f_body && !u->visual)) continue;
      // The velocity has to be stored before DrawUnit removes the body that holds it.
      if (u->f_body && u->data.Has(Data::SAVE_VEL)) {
        PhysVec v = u->f_body->Velocity();
        u->data.Set(Data::BACK_VEL, MapPoint{v.x, v.y});
      }
      if (g->fzx && u->f_body) g->fzx->DrawUnit(*u, false);
      if (g->field && u->visual) g->field->UnitField(*u, false);
      // Clears the pointers even if the physics or the field is already gone. The units themselves
      // stay in their room's list.
      u->f_body.reset();
      u->visual.reset();
    }
  }
}

// Drops the mover but keeps iq; UnitFrame checks the mover for null.
void UnitsLogic::Clean() { mover.reset(); }
