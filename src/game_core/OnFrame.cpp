/*
 * Runs one frame of a map object's scripted behaviour: SetOnframe turns the behaviour's name into
 * a number, and Onsi switches on that number, keeping what it must remember on the object itself.
 * Behaviours that act at intervals go through Countdown, which keeps the remaining time in
 * on_timer, so an object has one timer whichever behaviour it runs. A behaviour that is finished
 * writes 0 into on_frame_ID, which the switch ignores. OnsPop and OnsCleanPop stand apart from the
 * switch and use the FG data slot as the mark of a shown hint.
 */
#include "game_core/OnFrame.h"

#include <cmath>
#include <map>
#include <vector>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/Teams.h"
#include "amap/scripts/AirStrike.h"
#include "amap/scripts/FlowUp.h"
#include "amap/scripts/KillBossChek.h"
#include "amap/scripts/KillEmAllCheker.h"
#include "amap/scripts/TimerTrap.h"
#include "game_core/ArtGunOnFramer.h"
#include "game_core/BulletsLogic.h"
#include "game_core/Camera.h"
#include "game_core/FieldGuiLogic.h"
#include "game_core/FxLogic.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/TrainArtGunLogic.h"
#include "game_core/fzxphys/Fzx.h"
#include "parts/weapons/Bullet.h"
#include "platform/physics/PhysBody.h"
#include "sys/RoundRandom.h"

namespace {
constexpr double PI = 3.14159265358979323846;

Unit* AsUnit(OnS& o) { return o.on_type == OnS::UNIT ? dynamic_cast<Unit*>(&o) : nullptr; }
Trigger* AsTrigger(OnS& o) { return o.on_type == OnS::TRIGGER ? dynamic_cast<Trigger*>(&o) : nullptr; }

// The point the burst behaviours use: a trigger's centre, any other object's position.
MapPoint Spot(OnS& o) {
  if (Trigger* t = AsTrigger(o)) return {t->center_x, t->center_y};
  return {o.x, o.y};
}

// The object's box: its rectangle as the map gives it, from its current position.
MapRect Box(OnS& o) {
  if (o.on_type == OnS::MB) return o.LiveRectangle();
  return {o.x, o.y, double(o.width), double(o.height)};
}

void Impulse(OnS& o, double strength, double angle) {
  // Without a body there is nothing to push, and a NaN or infinite strength is dropped before it
  // can reach the physics body.
  if (!o.f_body || !std::isfinite(strength)) return;
  o.f_body->ApplyImpulse({std::cos(angle) * strength, std::sin(angle) * strength}, o.f_body->Position());
}

// Teams are bits: one of the two hostile bits is enough, whatever else team_id holds.
bool Hostile(const Unit& u) { return (u.team_id & (Teams::BAD | Teams::ZOMBIES)) != 0; }

// Null when no shared_ptr owns the object, so callers test the result before they pass it to a
// script.
std::shared_ptr<OnS> Shared(OnS& o) { return o.weak_from_this().lock(); }
}  // namespace

int OnFrame::IdOf(const std::string& name) {
  static const std::map<std::string, int> table = {
      {"REACTIVE", REACTIVE},         {"BULLET_SPARK", BULLET_SPARK}, {"TRAP", TRAP},
      {"CHEK_ENEMIES", CHEK_ENEMIES}, {"KILL_EM_ALL", KILL_EM_ALL},   {"KILL_BOSS", KILL_BOSS},
      {"KILL_EM_ZONE", KILL_EM_ZONE}, {"FLY", FLY},                   {"SHAKE_CAM", SHAKE_CAM},
      {"FLOWUP", FLOWUP},             {"AIR_STRIKE", AIR_STRIKE},     {"ARTGUN", ARTGUN},
      {"TRAINARTGUN", TRAINARTGUN},   {"INFIRE", INFIRE},             {"UNDER_WATER", UNDER_WATER},
      {"FX", FX},                     {"FX_SPARKS", FX_SPARKS},       {"FX_LOT_SPARKS", FX_LOT_SPARKS},
      {"FX_DRIPP", FX_DRIPP},         {"FX_ART", FX_ART},             {"FX_MEAT_SPARK", FX_MEAT_SPARK}};
  std::string upper = name;
  // Folds ASCII letters alone, independent of the locale: "Trap" becomes "TRAP" and gives 104.
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  auto it = table.find(upper);
  return it == table.end() ? 0 : it->second;
}

void OnFrame::SetOnframe(OnS& o) {
  if (o.player) return;
  o.on_frame_ID = IdOf(o.on_frame);
}

bool OnFrame::InView(OnS& o) {
  Logic* l = Logic::Now();
  if (!l) return false;
  // A trigger is an area, so a partial overlap with the screen counts as in view; other objects
  // are judged by their single point x, y.
  if (AsTrigger(o)) {
    MapRect r = o.LiveRectangle();
    return l->live_screen.Intersects(Rect2{r.x, r.y, r.width, r.height});
  }
  return l->live_screen.CountainVec(o.x, o.y);
}

bool OnFrame::Countdown(OnS& o, double fixed, double random_part, bool screen_test) {
  o.on_timer -= Gh::DELTA;
  if (o.on_timer > 0) return false;
  // The overshoot below zero is discarded, so the behaviour acts at most once per call however
  // short the period is. With fixed 2 and random_part 3, a draw of 0.5 sets 3.5.
  o.on_timer = fixed + (random_part > 0 ? RoundRandom::Num() * random_part : 0);
  return !screen_test || InView(o);  // a period whose object is out of view is skipped, not retried
}

void OnFrame::Onsi(OnS& o) {
  Logic* l = Logic::Now();
  GrubwickTheGame* g = Game::g;
  if (!l || !g) return;
  Unit* unit = AsUnit(o);
  Trigger* trigger = AsTrigger(o);
  switch (o.on_frame_ID) {
    case REACTIVE:
      if (!unit) return;
      unit->infire += 1;
      // With a body angle of 0 the push goes along -PI/2, which is up because y grows downwards; a
      // turned body is pushed along its own turned axis.
      if (o.f_body) Impulse(o, o.real_mass * 20 * Gh::MULT, o.f_body->Angle() - PI / 2);
      return;
    case BULLET_SPARK:
      if (!unit) return;
      unit->infire += 1;
      // Starts 2 above the top edge. The angle begins at 225 degrees and spreads over 90, so a
      // draw of 0.5 gives 270 degrees, straight up.
      if (Countdown(o, 0.3, 1, false) && l->bullets_logic)
        l->bullets_logic->ApearBullet(o.x, o.y - o.height / 2.0 - 2, Bullet::BT_BLOWPART,
                                      3.9269908 + 1.5707963 * RoundRandom::Num());
      return;
    case TRAP:
      if (!trigger || !Countdown(o, o.data.Num(Data::TRAP_TIMER), 0, false)) return;
      TimerTrap(o.LiveRectangle(), o.data.Get(Data::TRAP_TYPE).Text());
      return;
    case CHEK_ENEMIES: {
      // Up to time 1 the zone is not looked at, so an area still empty at the start does not count
      // as cleared.
      if (Gh::TIME <= 1 || !Countdown(o, 1, 0, false)) return;
      std::vector<UnitPtr> in;
      if (g->fzx) g->fzx->GetUnitsInRect(o.LiveRectangle(), in, false);
      for (const UnitPtr& u : in)
        if (u && Hostile(*u)) return;
      // Cleared before the script runs, so the script is called once and a behaviour it sets on
      // this object is not overwritten afterwards.
      o.on_frame_ID = 0;
      if (auto self = Shared(o)) GrubwickTheGame::services.run_script(self, "on_call");
      return;
    }
    case KILL_EM_ALL: {
      if (!Countdown(o, 2, 1, false)) return;
      // COUNT numbers the checks. If the first one already finds MapCount below 1, the behaviour
      // ends without a win; if it finds 3 and a later one finds 0, the round is won.
      bool first = o.data.Num(Data::COUNT) < 1;
      o.data.Set(Data::COUNT, first ? 1.0 : o.data.Num(Data::COUNT) + 1);
      if (KillEmAllCheker::MapCount() >= 1) return;
      o.on_frame_ID = 0;
      if (!first) l->WinGame();
      return;
    }
    case KILL_BOSS:
      if (Gh::TIME > 10 && Countdown(o, 2, 0, false)) KillBossChek();
      return;
    case FLY:
      if (unit && Countdown(o, 2, 3, false)) Impulse(o, RoundRandom::Num() * o.mass * 20, RoundRandom::Num() * 2 * PI);
      return;
    case SHAKE_CAM:
      // The sine has a period of 2 * PI / 5, about 1.26 units of round time, and its value is
      // added to inert_y on each call.
      if (l->camera) l->camera->inert_y += std::sin(5 * Gh::TIME) * 0.5;
      return;
    case FLOWUP:
      if (trigger)
        if (auto self = std::dynamic_pointer_cast<Trigger>(Shared(o))) FlowUp{self};
      return;
    case AIR_STRIKE: {
      if (!Countdown(o, 2, 2.5, true)) return;
      MapRect r = o.LiveRectangle();
      // Strikes only while the trigger's top edge lies above the screen's: with the screen top at
      // 200 and r.y at 100, the strike starts at 100, out of sight.
      if (l->live_screen.y > r.y) AirStrike(r.x + RoundRandom::Num() * r.width, r.y);
      return;
    }
    case INFIRE:
      if (FxLogic* fx = Logic::Of<FxLogic>()) fx->OnsInsFire(o);
      return;
    case UNDER_WATER: {
      PlayerLogic* p = l->player_logic.get();
      Unit* hero = p ? p->mainunit.get() : nullptr;
      if (!hero || hero->y <= o.y) return;
      // Holds for one hero frame: PlayerLogic::Frame resets can_breath from the room at its end,
      // so this has to be repeated on every frame under water.
      p->can_breath = false;
      if (RoundRandom::Num() < 0.2 * Gh::MULT)
        if (FxLogic* fx = Logic::Of<FxLogic>()) fx->AddChip(1, 11, hero->x + 3 * hero->scale_x, hero->y - 4, -PI / 2, 3);
      return;
    }
    case FX_SPARKS:
      if (Countdown(o, 1, 4, true))
        if (FxLogic* fx = Logic::Of<FxLogic>()) fx->AddChipRound(Spot(o).x, Spot(o).y, 0, RoundRandom::Int(0, 4), 4);
      return;
    case FX_LOT_SPARKS:
      if (Countdown(o, 0.05, 0, true))
        if (FxLogic* fx = Logic::Of<FxLogic>()) fx->AddChipRound(Spot(o).x, Spot(o).y, 0, 1, 6);
      return;
    case FX_DRIPP:
      if (Countdown(o, 0.2, 3, true))
        if (FxLogic* fx = Logic::Of<FxLogic>()) {
          MapRect b = Box(o);
          double px = b.x + RoundRandom::Num() * b.width;
          double py = b.y + RoundRandom::Num() * b.height;
          fx->AddChip(1, 8, px, py, PI / 2, RoundRandom::Num() * 0.3);
        }
      return;
    case FX_ART:
      if (!Countdown(o, 0.2, 0.5, true)) return;
      // With no body there is no shape to pick a point from, so the behaviour switches itself off.
      if (!o.f_body) {
        o.on_frame_ID = 0;
        return;
      }
      if (FxLogic* fx = Logic::Of<FxLogic>(); fx && g->fzx) {
        PhysVec at = g->fzx->GetRandPointInBody(*o.f_body);
        fx->AddChipRound(at.x, at.y, 10, 1, 6);
      }
      return;
    case FX_MEAT_SPARK:
      if (!Countdown(o, 0.1, 0.1, false)) return;
      if (FxLogic* fx = Logic::Of<FxLogic>()) fx->AddChip(2, 3, o.x, o.y, o.rotation - PI / 2, 10);
      // Spent at each step, in view or not and with or without an FxLogic: 10 hp last ten steps.
      o.hp -= 1;
      return;
    case ARTGUN:
      // The gun object lives for this statement only, so nothing it holds itself carries over to
      // the next frame.
      if (Unit* u = AsUnit(o)) ArtGunOnFramer gun(*u);
      return;
    case TRAINARTGUN:
      if (Unit* u = AsUnit(o)) TrainArtGunLogic gun(*u);
      return;
    default:  // KILL_EM_ZONE, FX and numbers outside the table do nothing
      return;
  }
}

void OnFrame::OnsPop(OnS& o) {
  Logic* l = Logic::Now();
  if (!l || !l->gui_logic) return;
  PlayerLogic* p = l->player_logic.get();
  // While the hero drives, this is null and near stays false, so hints are withdrawn.
  const Unit* hero = p && !p->transport ? p->mainunit.get() : nullptr;
  bool near = false;
  if (hero) {
    MapPoint at{o.x, o.y};
    if (Trigger* t = AsTrigger(o)) {
      at = {t->center_x, t->center_y};
    } else if (o.f_body) {
      PhysVec b = o.f_body->Position();
      at = {b.x, b.y};
    }
    // The reach is a square, not a circle: 31 off on both axes is near, 32 off on one axis is not.
    near = std::fabs(hero->x - at.x) < HINT_REACH && std::fabs(hero->y - at.y) < HINT_REACH;
  }
  if (near) {
    // The FG test keeps a hero who stays in reach from adding another hint on each call.
    if (!o.data.Has(Data::FG)) l->gui_logic->AddByOns(o);
  } else {
    OnsCleanPop(o);
  }
}

void OnFrame::OnsCleanPop(OnS& o) {
  Logic* l = Logic::Now();
  if (o.data.Has(Data::FG) && l && l->gui_logic) l->gui_logic->RemoveByOns(o);
}
