#include "season/SeasonWalker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/MapBit.h"
#include "amap/Teams.h"
#include "amap/Trigger.h"
#include "amap/Room.h"
#include "amap/Unit.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "microgames/simple/MgLanding.h"
#include "game_core/BulletsLogic.h"
#include "parts/weapons/Bullet.h"
#include "parts/weapons/FieldBullet.h"
#include "parts/weapons/FieldWeapon.h"
#include "parts/weapons/WeArePons.h"
#include "parts/weapons/Weapon.h"
#include "platform/display/DisplayObject.h"
#include "platform/physics/PhysBody.h"
#include "platform/text/NumText.h"
#include "support/FindNamed.h"
#include "sys/Display.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"

namespace season {

DisplayObject* Find(DisplayObject* root, const std::string& name) { return support::FindNamed(root, name); }

namespace {
std::string N(double v) { return NumText::Of(std::round(v * 10) / 10); }

DisplayObject* Content() { return Sys::screen && Sys::screen->swf ? Sys::screen->swf->content.get() : nullptr; }
}  // namespace

// ---- inputs and frames

void Walker::Frame() {
  for (const Input& in : pending_) {
    rec_.inputs.push_back(in);
    Apply(r_, in);
  }
  pending_.clear();
  r_.Run(1);
  ++rec_.frames;
  static const char* trace = std::getenv("GW_WALKER_TRACE");  // every N frames, the round's digest and foes
  if (trace && std::atoi(trace) > 0 && rec_.frames % std::atoi(trace) == 0) {
    std::printf("walker %d: %s", rec_.frames, Where(r_).c_str());
    if (Game::g && Game::g->map && Game::g->map->room)  // and the foes in the room
      for (const UnitPtr& u : Game::g->map->room->units)
        if (u && (u->team_id & (Teams::BAD | Teams::ZOMBIES)))
          std::printf(" %s %.0f,%.0f hp %.0f", u->name.c_str(), u->x, u->y, double(u->hp));
    std::printf("\n");
  }
}

void Walker::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

void Walker::Key(int code, bool down) {
  if (code < 0 || code > 255 || held_[code] == down) return;
  held_[code] = down;
  pending_.push_back({rec_.frames, down ? Input::KEY_DOWN : Input::KEY_UP, code, 0});
}

void Walker::Tap(int code) {
  Key(code, true);
  Frame();
  Key(code, false);
  Frame();
}

void Walker::Release() {
  for (int k = 0; k < 256; ++k) Key(k, false);
}

void Walker::Pointer(bool down, int x, int y) {
  pending_.push_back({rec_.frames, down ? Input::POINTER_DOWN : Input::POINTER_UP, x, y});
}

// ---- what the player sees

Unit* Walker::Hero() const {
  GrubwickTheGame* g = Game::g;
  if (!g || !g->logic || !g->logic->player_logic) return nullptr;
  return g->logic->player_logic->mainunit.get();
}

bool Walker::HeroState(double* x, double* y, double* vx, double* vy) const {
  Unit* u = Hero();
  if (!u) return false;
  *x = u->x;
  *y = u->y;
  *vx = *vy = 0;
  if (u->f_body) {
    PhysVec p = u->f_body->Position(), v = u->f_body->Velocity();
    *x = p.x;
    *y = p.y;
    *vx = v.x;
    *vy = v.y;
  }
  return true;
}

bool Walker::Fail(const std::string& what) {
  Release();
  fail_ = what + " (" + Where(r_) + ", frame " + std::to_string(rec_.frames) + ")";
  return false;
}

// ---- steps

bool Walker::Walk(double tx, int budget) {
  const Unit* start = Hero();
  const bool vehicle = start && start->on_action == "this transport";
  const double tol = vehicle ? 8 : 4, gain = vehicle ? 2.5 : 3.5;
  double last_x = 0;
  int still = 0, pressing = 0;  // the direction held, kept until the speed is right (fewer key changes)
  for (int f = 0; f < budget; ++f) {
    if (Won(r_)) return true;  // the round ended in a victory on the way
    double x, y, vx, vy;
    if (!HeroState(&x, &y, &vx, &vy)) return Fail("no hero to walk");
    const double d = tx - x;
    if (std::fabs(d) <= tol && std::fabs(vx) < 12) {
      Key(LEFT, false);
      Key(RIGHT, false);
      Key(JUMP, false);
      return true;
    }
    // The speed wanted here: flat out far away, slower near the goal, never so slow that a press would not
    // start the unit.
    const double want = std::copysign(std::clamp(std::fabs(d) * gain, 30.0, vehicle ? 250.0 : 400.0), d);
    if (pressing > 0 && want - vx < 5) pressing = 0;
    if (pressing < 0 && vx - want < 5) pressing = 0;
    if (pressing == 0) pressing = want - vx > 20 ? 1 : vx - want > 20 ? -1 : 0;
    Key(RIGHT, pressing > 0);
    Key(LEFT, pressing < 0);
    if (pressing != 0 && std::fabs(x - last_x) < 0.05) {
      if (++still > 90) return Fail("walking to x " + N(tx) + ": blocked");
    } else {
      still = 0;
    }
    // A step or a sandbag in the way: jump it, as a player would.
    Key(JUMP, still > 10 && still < 16);
    last_x = x;
    Frame();
  }
  return Fail("walking to x " + N(tx) + ": not there after " + std::to_string(budget) + " frames");
}

bool Walker::Leap(double tx) {
  double x, y, vx, vy;
  for (int f = 0; f < 60; ++f) {  // a jump only starts from the ground, a ladder or the water
    Unit* u = Hero();
    if (!u) return Fail("no hero to jump");
    if (!HeroState(&x, &y, &vx, &vy)) return Fail("no hero to jump");
    if (u->solid_ground || (Gh::WATER > 0 && y > Gh::WATER)) break;
    Frame();
  }
  if (!HeroState(&x, &y, &vx, &vy)) return Fail("no hero to jump");
  const int dir = tx > x ? 1 : -1;
  Key(dir > 0 ? RIGHT : LEFT, true);
  Key(dir > 0 ? LEFT : RIGHT, false);
  Key(JUMP, true);
  for (int f = 0; f < 400; ++f) {
    Frame();
    if (f == 8) Key(JUMP, false);
    if (!HeroState(&x, &y, &vx, &vy)) return Fail("the hero was lost in a leap");
    if ((x - tx) * dir >= 0) {
      Key(JUMP, false);
      return Walk(tx, 600);
    }
  }
  return Fail("leaping to x " + N(tx) + ": never got past it");
}

bool Walker::Vertical(double ty, bool up) {
  double x, y, vx, vy, last = 0;
  int still = 0;
  Key(up ? UP : DOWN, true);
  for (int f = 0; f < 1800; ++f) {
    if (Won(r_)) return true;  // the round ended in a victory on the way
    if (!HeroState(&x, &y, &vx, &vy)) return Fail("no hero to climb");
    if (up ? y <= ty + 1 : y >= ty - 1) {
      Key(up ? UP : DOWN, false);
      return true;
    }
    if (std::fabs(y - last) < 0.05) {
      if (++still > 120) return Fail(std::string(up ? "climbing" : "descending") + " to y " + N(ty) + ": stuck");
    } else {
      still = 0;
    }
    last = y;
    Frame();
  }
  return Fail(std::string(up ? "climbing" : "descending") + " to y " + N(ty) + ": not there in time");
}

bool Walker::Fly(double tx, double ty) {
  double x, y, vx, vy;
  for (int f = 0; f < 2400; ++f) {
    if (Won(r_)) return true;  // the round ended in a victory on the way
    if (!HeroState(&x, &y, &vx, &vy)) return Fail("nothing to fly");
    const double dx = tx - x, dy = ty - y;
    if (std::fabs(dx) < 10 && std::fabs(dy) < 10 && std::hypot(vx, vy) < 20) {
      Key(LEFT, false), Key(RIGHT, false), Key(UP, false), Key(DOWN, false), Key(JUMP, false);
      return true;
    }
    const double wx = std::clamp(dx * 1.5, -90.0, 90.0), wy = std::clamp(dy * 1.5, -70.0, 70.0);
    Key(RIGHT, wx - vx > 10);
    Key(LEFT, vx - wx > 10);
    Key(DOWN, wy - vy > 10);
    Key(UP, vy - wy > 10);
    Key(JUMP, std::hypot(vx, vy) > 140);
    Frame();
  }
  return Fail("flying to " + N(tx) + ", " + N(ty) + ": not there in time");
}

bool Walker::Shoot(const std::string& name) {
  // What the hero can see along its line of fire: near in x, about level in y.
  return Fire("shooting " + name, [&](double x, double y, double* tx) {
    GrubwickTheGame* g = Game::g;
    double best = 1e18;
    bool any = false;
    double far_best = 1e18, far_x = 0;
    for (const UnitPtr& u : g->map->room->units) {
      if (!u || (name == "*" ? !(u->team_id & (Teams::BAD | Teams::ZOMBIES)) : u->name != name)) continue;
      if (std::fabs(u->x - x) < far_best) far_best = std::fabs(u->x - x), far_x = u->x;
      if (std::fabs(u->x - x) > 260 || std::fabs(u->y - y) > 40 + u->height / 2) continue;
      if (std::fabs(u->x - x) < best) best = std::fabs(u->x - x), *tx = u->x, any = true;
    }
    // A hunted foe is followed wherever it went (a boss leaps, flies, hides) until it is dead.
    if (!any && hunt_ && far_best < 1e18) *tx = far_x, any = true;
    return any;
  });
}

bool Walker::Break(int col) {
  return Fire("breaking column " + std::to_string(col), [&](double, double y, double* tx) {
    GrubwickTheGame* g = Game::g;
    *tx = col * 16 + 8;
    for (int row = int(std::floor((y - 6) / 16)); row <= int(std::floor((y + 6) / 16)); ++row)
      if (g->map->room->Tile(col, row, Map::LAYER_MB_SOLID)) return true;
    return false;
  });
}

bool Walker::Fire(const std::string& what, const std::function<bool(double, double, double*)>& target) {
  int blocked = 0;
  double last_x = 0;
  for (int f = 0; f < 6000; ++f) {
    GrubwickTheGame* g = Game::g;
    double x, y, vx, vy, tx = 0;
    if (!g || !g->map || !g->map->room) return Fail(what + ": no room");
    if (Won(r_)) {  // the last of them fell (or the round ended another way): nothing more to shoot
      Release();
      Frame();
      return true;
    }
    if (!HeroState(&x, &y, &vx, &vy)) {  // between a death and the return at the checkpoint
      Key(FIRE, false);
      Frame();
      continue;
    }
    if (!target(x, y, &tx)) {
      Key(FIRE, false);
      Frame();
      return true;
    }
    const int want = tx > x ? 1 : -1;
    // Out of the gun's reach, or a bonus lying in the line of fire (shots cannot break it, the hero picks
    // it up): walk up to it, holding fire off.
    const Unit* hero = Hero();
    const double reach = hero->w && hero->w->weapon ? hero->w->weapon->range * 0.8 : 60;
    bool in_the_way = false;
    for (const UnitPtr& u : g->map->room->units)
      if (u && !(u->hp_basic > 0) && u->solid && (u->x - x) * want > 0 && (u->x - tx) * want < 0 &&
          std::fabs(u->y - y) < 12)
        in_the_way = true;
    if (in_the_way || std::fabs(tx - x) > std::max(reach, keep_ + 24.0)) {
      Key(FIRE, false);
      Key(want > 0 ? RIGHT : LEFT, true);
      Key(want > 0 ? LEFT : RIGHT, false);
      // Something low in the way: jump it.
      blocked = std::fabs(x - last_x) < 0.3 && hero->solid_ground ? blocked + 1 : 0;
      last_x = x;
      Key(JUMP, blocked > 10 && blocked < 16);
      Frame();
      continue;
    }
    // Right under a hunted foe (a boss landed on the hero), the shots pass by; and some foes are best kept
    // at a distance (a tongue's reach): step back out first, unless a wall is at the hero's back.
    const double keep = hunt_ ? std::max(20.0, keep_) : keep_;
    if (std::fabs(tx - x) < keep && !(std::fabs(x - last_x) < 0.3 && blocked > 30)) {
      Key(FIRE, false);
      Key(want > 0 ? LEFT : RIGHT, true);
      Key(want > 0 ? RIGHT : LEFT, false);
      blocked = std::fabs(x - last_x) < 0.3 ? blocked + 1 : 0;
      last_x = x;
      Frame();
      continue;
    }
    blocked = 0;
    Key(JUMP, false);
    Key(LEFT, false);
    Key(RIGHT, false);
    if (hero->scale_x * want < 0) {  // turn round: one frame of the direction key
      Key(FIRE, false);
      Key(want > 0 ? RIGHT : LEFT, true);
      Frame();
      Key(want > 0 ? RIGHT : LEFT, false);
      Frame();
      continue;
    }
    Key(FIRE, f % 8 < 6);  // single-shot guns want a fresh press
    Frame();
  }
  return Fail(what + ": not done in time");
}

bool Walker::WaitStrike() {
  // Waits until an air-strike rocket is seen falling and then gone: the next one is a couple of seconds off.
  bool seen = false;
  for (int f = 0; f < 900; ++f) {
    if (Won(r_)) return true;
    GrubwickTheGame* g = Game::g;
    if (!g || !g->logic || !g->logic->bullets_logic) return Fail("no bullets logic");
    const BulletPtr rocket = Game::wp ? Game::wp->GetBullet(Bullet::RK_AIRSTRIKER) : nullptr;
    bool falling = false;
    for (const auto& b : g->logic->bullets_logic->bullets)
      if (b && rocket && b->bullet == rocket) falling = true;
    if (seen && !falling) return true;
    seen = seen || falling;
    Frame();
  }
  return Fail(seen ? "the air-strike rocket never landed" : "no air-strike rocket fell");
}

bool Walker::WaitTrap(int col) {
  // Waits for the fire trap over that column to flare, so that the hero runs through between two pulses.
  const double at = col * 16 + 8;
  for (int f = 0; f < 900; ++f) {
    if (Won(r_)) return true;  // the round ended in a victory on the way
    GrubwickTheGame* g = Game::g;
    if (!g || !g->map || !g->map->room) return Fail("no room");
    const Trigger* trap = nullptr;
    for (const auto& t : g->map->room->triggers)
      if (t && t->on_frame_ID == 104 && at >= t->x && at < t->x + t->width) trap = t.get();
    if (!trap) return true;  // no trap running there
    const double period = trap->data.Num(Data::TRAP_TIMER);
    if (trap->on_timer > period - 0.2) return true;
    Frame();
  }
  return Fail("the fire trap at column " + std::to_string(col) + " never flared");
}

bool Walker::UntilStill() {
  double x, y, vx, vy;
  int still = 0;
  for (int f = 0; f < 1800; ++f) {
    if (Won(r_)) return true;  // the round ended in a victory on the way
    if (HeroState(&x, &y, &vx, &vy) && std::hypot(vx, vy) < 3) {
      if (++still >= 10) return true;
    } else {
      still = 0;
    }
    Frame();
  }
  return Fail("the hero never came to rest");
}

bool Walker::Pin(const std::string& code) {
  DisplayObject* pad = nullptr;
  for (int f = 0; f < 120 && !(pad = Find(Content(), "pinlock")); ++f) Frame();
  if (!pad) return Fail("no PIN pad came up");
  std::vector<std::string> keys;
  for (char c : code) keys.push_back(std::string(1, c));
  keys.push_back("enter");
  for (const std::string& k : keys) {
    DisplayObject* b = Find(pad, k);
    if (!b) return Fail("the PIN pad has no key \"" + k + "\"");
    Rect2 at = b->GetBounds();
    const int px = int(at.x + at.width / 2), py = int(at.y + at.height / 2);
    Pointer(true, px, py);
    Frame();
    Pointer(false, px, py);
    Frame();
  }
  for (int f = 0; f < 60; ++f) {
    if (!Find(Content(), "pinlock")) return true;
    Frame();
  }
  return Fail("the PIN pad stayed up after the code " + code);
}

bool Walker::Landing() {
  std::shared_ptr<MgLanding> game;
  for (int f = 0; f < 120 && !(game = std::dynamic_pointer_cast<MgLanding>(Game::microgame)); ++f) Frame();
  if (!game) return Fail("no landing game came up");
  bool won = false;
  for (int f = 0; f < 3000; ++f) {
    if (Game::microgame != game) return won ? true : Fail("the landing was lost");
    won = game->win;
    const bool steer = game->Descending();
    // One press a key changes a drift by a step: press every other frame toward a drift that brings the
    // deviation back.
    const double want_v = std::clamp(-game->v_pos * 0.04, -0.012, 0.012);
    const double want_h = std::clamp(-game->h_pos * 0.04, -0.012, 0.012);
    const bool even = f % 2 == 0;
    Key(UP, steer && even && game->v_speed - want_v > 0.002);
    Key(DOWN, steer && even && want_v - game->v_speed > 0.002);
    Key(LEFT, steer && even && game->h_speed - want_h > 0.002);
    Key(RIGHT, steer && even && want_h - game->h_speed > 0.002);
    Frame();
  }
  return Fail("the landing game never ended");
}

bool Walker::Back() {
  // Only what paused the round is closed: the back key on a running round would pause it.
  GrubwickTheGame* g = Game::g;
  if (!g || !g->logic || g->logic->condition != 1) return true;
  Release();
  Tap(BACK);
  for (int f = 0; f < 60; ++f) {
    if (Game::g && Game::g->logic && Game::g->logic->condition == 0) return true;
    Frame();
  }
  return Fail("the pop-up did not close");
}

bool Walker::WaitWin() {
  for (int f = 0; f < 1200; ++f) {
    if (Won(r_)) {
      Release();
      Frames(30);
      return true;
    }
    Frame();
  }
  return Fail("no victory");
}

bool Walker::WaitRoom(const std::string& room) {
  for (int f = 0; f < 300; ++f) {
    GrubwickTheGame* g = Game::g;
    if (g && g->map && g->map->room && g->map->room->name == room && Hero()) return true;
    Frame();
  }
  return Fail("never reached the room " + room);
}

bool Walker::Step(const std::string& line) {
  std::istringstream in(line);
  std::string w;
  in >> w;
  double a = 0, b = 0;
  std::string s;
  if (w == "walk" && in >> a) return Walk(a, 1800);
  if (w == "leap" && in >> a) return Leap(a);
  if (w == "jump") {
    Tap(JUMP);
    return true;
  }
  if (w == "climb" && in >> a) return Vertical(a, true);
  if (w == "descend" && in >> a) return Vertical(a, false);
  if (w == "fly" && in >> a >> b) return Fly(a, b);
  if (w == "back") return Back();
  if (w == "action" || w == "switch" || w == "reload") {
    Release();
    Tap(w == "action" ? ACTION : w == "switch" ? SWITCH : RELOAD);
    return true;
  }
  if (w == "face" && in >> s) {
    Tap(s == "left" ? LEFT : RIGHT);
    return true;
  }
  if (w == "fire" && in >> a) {
    Key(FIRE, true);
    Frames(int(a));
    Key(FIRE, false);
    Frame();
    return true;
  }
  if ((w == "shoot" || w == "hunt") && in >> s) {
    keep_ = in >> a ? a : 0;
    hunt_ = w == "hunt";
    const bool done = Shoot(s);
    keep_ = 0;
    hunt_ = false;
    return done;
  }
  if (w == "shoot-enemies") return Shoot("*");
  if (w == "break" && in >> a) return Break(int(a));
  if (w == "wait-trap" && in >> a) return WaitTrap(int(a));
  if (w == "wait-strike") return WaitStrike();
  if (w == "wait" && in >> a) {
    Frames(int(a));
    return true;
  }
  if (w == "room" && in >> s) return WaitRoom(s);
  if (w == "until-still") return UntilStill();
  if (w == "pin" && in >> s) return Pin(s);
  if (w == "landing") return Landing();
  if (w == "win") return WaitWin();
  return Fail("unknown step");
}

bool Walker::Play(const std::vector<std::string>& steps, std::string* why) {
  for (size_t i = 0; i < steps.size(); ++i) {
    fail_.clear();
    if (Won(r_) && steps[i] != "win") continue;  // won before the plan's end: the rest is moot
    if (!Step(steps[i])) {
      *why = "step " + std::to_string(i + 1) + " \"" + steps[i] + "\": " + fail_;
      return false;
    }
  }
  Release();
  Frame();
  return true;
}

}  // namespace season
