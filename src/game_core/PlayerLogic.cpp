/*
 * Turns input into flags on the controlled unit and acts on them once per frame. The input
 * operations mostly write to mainunit; Frame then limits the fire flag, aims the camera, runs the
 * unit and settles air and skills. Driving swaps mainunit for the vehicle while current_uman_id
 * still names the hero inside, and LeaveVehicle uses that index to bring the hero back. Death ends
 * in KillPlayer, which drops mainunit before it reports to Logic.
 */
#include "game_core/PlayerLogic.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/Materials.h"
#include "amap/Room.h"
#include "amap/Unit.h"
#include "amap/scripts/OnsScript.h"
#include "game_core/BulletsLogic.h"
#include "game_core/Camera.h"
#include "game_core/FxLogic.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PathTraker.h"
#include "game_core/RoomChanges.h"
#include "playerdata/PlayerTrack.h"
#include "game_core/UnitsLogic.h"
#include "game_core/fzxphys/Fzx.h"
#include "game_core/gui/DaddyGui.h"
#include "game_core/gui/DataBOard.h"
#include "game_core/gui/HeadLine.h"
#include "game_core/gui/MainBar.h"
#include "game_core/screen/Field.h"
#include "hard_inputs/ColdStarter.h"
#include "hard_inputs/MainGameKB.h"
#include "parts/coins/Coiner.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Uman.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/FieldWeapon.h"
#include "platform/physics/PhysBody.h"
#include "platform/physics/PhysSpace.h"
#include "playerdata/User.h"
#include "sys/Display.h"
#include "sys/HardInput.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"
#include "sys/Wath.h"

namespace {
GrubwickTheGame* G() { return Game::g; }
UnitsLogic* Units() { return Logic::Now() ? Logic::Now()->units_logic.get() : nullptr; }

void Track(int event) {
  if (Logic::Now() && Logic::Now()->pathTracker) Logic::Now()->pathTracker->ForceEvent(event);
}

void Body(Unit& u, bool add) {
  if (G() && G()->fzx) G()->fzx->DrawUnit(u, add);
}

void View(Unit& u, bool add) {
  // Removing a unit that has no picture is skipped, so callers can take a view away without
  // checking for one first.
  if (G() && G()->field && (add || u.visual)) G()->field->UnitField(u, add);
}

void Lights(Unit& u) {
  if (UnitsLogic* units = Units()) units->ChekLights(u);
}

// The driver's head texture a vehicle picture draws.
std::string HeadOf(const Unit& hero) { return hero.name + "_" + std::to_string(hero.skin) + "_head"; }

PhysVec Where(const Unit& u) { return u.f_body ? u.f_body->Position() : PhysVec{u.x, u.y}; }

bool PopUpShown() {
  return Sys::screen && Sys::screen->swf && Sys::screen->swf->content && Sys::screen->swf->content->NumChildren() > 0;
}

// Whether a box of the hero's size centred at a point meets no solid tile or solid unit.
bool FreeSpot(double x, double y, double w, double h) {
  if (!G() || !G()->fzx || !G()->fzx->space) return true;
  InteractionFilter f;
  f.collision_group = f.sensor_group = f.fluid_group = Fzx::suppot_mask;
  f.collision_mask = f.sensor_mask = f.fluid_mask = Fzx::suppot_mask;
  // A margin of one pixel: touching the vehicle's roof or the floor is not being inside it.
  const PhysRect box{x - w / 2 + 1, y - h / 2 + 1, std::max(0.0, w - 2), std::max(0.0, h - 2)};
  // A hero of 16 by 32 is tested as a box of 14 by 30; the max keeps sizes below 2 from turning
  // negative.
  return G()->fzx->space->CountBodiesInBox(box, f) == 0;
}

// Whether no solid tile stands between two points: the hero steps out, it does not pass through walls.
bool Reachable(PhysVec from, PhysVec to) {
  if (!G() || !G()->fzx || !G()->fzx->space) return true;
  InteractionFilter f;
  f.collision_group = f.sensor_group = f.fluid_group = Fzx::suppot_mask;
  // Units are left out of this mask: the ray starts at the vehicle's own centre, so a mask with
  // units in it could hit the vehicle itself.
  f.collision_mask = f.sensor_mask = f.fluid_mask = Fzx::i_mb;
  RayHit hit;
  return !G()->fzx->space->RayCast(from, to, f, &hit);
}
}  // namespace

PlayerLogic::PlayerLogic() { SetPlayerControl(); }

bool PlayerLogic::IsVehicle(const Unit& u) { return u.on_action == "this transport"; }

Unit* PlayerLogic::Controlled() {
  const PlayerLogic* player = Logic::Of<PlayerLogic>();
  return player ? player->mainunit.get() : nullptr;
}

void PlayerLogic::SetPlayerControl() {
  if (!Sys::hardInput) return;
  Sys::hardInput->SetInputObject(std::make_shared<MainGameKB>());
  if (Game::user && Game::user->settings.cold_keyboard) {
    auto cold = std::make_shared<ColdStarter>();
    // The lambda's copy of the pointer keeps the key chooser alive for as long as the tunnel
    // function is installed.
    Sys::hardInput->SetTunnelFunction([cold](KeyEvent& e) { cold->SetFromTouch(e); });
  }
}

void PlayerLogic::PlayerAppera(int x, int y) {
  if (!Game::uman || Game::uman->Active() == 0) {
    if (Logic::Now()) Logic::Now()->EndRound();
    return;
  }
  // Has to come before transport is cleared and mainunit replaced, since ParkVehicle finds the
  // vehicle through both.
  ParkVehicle();
  transport = false;
  UmanPtr hero = Game::uman->NowUman(current_uman_id);
  if (!hero) return;
  // A hero that already has a unit keeps it, so its state carries over to the new place.
  if (!hero->unit) hero->MakeUnit();
  mainunit = hero->unit;
  current_uman_id = int(mainunit->data.Num(Data::UMAN_ID));
  mainunit->x = x;
  mainunit->y = y;
  Lights(*mainunit);
  Track(PlayerTrack::EVENT_PLAYER_BORN);
  mainunit->jump = mainunit->fire = mainunit->reload = mainunit->solid_ground = false;
  // A unit kept from an earlier place may still have a body and a picture; both go before new ones
  // are added at the new coordinates.
  if (mainunit->f_body) Body(*mainunit, false);
  View(*mainunit, false);
  Body(*mainunit, true);
  View(*mainunit, true);
  Sys::Out("Loading from CHP <" + Game::uman->ch_room + "> [" + std::to_string(x) + " x " + std::to_string(y) + "]",
           "PlayerLogic", true);
}

void PlayerLogic::SwitchHero(int id) {
  // The next hero inherits a held fire key below; without this reset a gun that is not automatic
  // would count the press as already used.
  fire_pressed_ = false;
  if (Game::uman && Game::uman->Active() >= 2 && mainunit) {
    std::shared_ptr<Unit> vehicle;
    if (IsVehicle(*mainunit)) {
      vehicle = mainunit;
      // Getting out first makes mainunit the hero on foot, which the swap below needs; the new
      // hero is put back into the vehicle at the end.
      if (!LeaveVehicle(false)) {
        // No room to get out: the next hero takes the wheel where it is.
        UmanPtr next = Game::uman->NowUman(current_uman_id + id);
        if (next && next->unit) {
          current_uman_id = int(next->unit->data.Num(Data::UMAN_ID));
          vehicle->data.Set(Data::HEAD, HeadOf(*next->unit));
          // The picture is removed and added again so that it is drawn with the new driver's head.
          View(*vehicle, false);
          View(*vehicle, true);
        }
        // transport is still true on this path, so next is null below and the swap on foot is
        // skipped.
        vehicle.reset();
      }
    }
    UmanPtr next = transport ? nullptr : Game::uman->NowUman(current_uman_id + id);
    if (next && next->unit && next->unit != mainunit) {
      std::shared_ptr<Unit> old = mainunit;
      Lights(*old);
      std::shared_ptr<Unit> now = next->unit;
      // Read back from the unit because the index asked for can lie past the roster's end: hero 2
      // plus 1 asks for 3.
      current_uman_id = int(now->data.Num(Data::UMAN_ID));
      now->x = old->x;
      now->y = old->y;
      Body(*now, true);
      // The old body is still needed here, so it is removed only afterwards. Copying position and
      // velocity lets a switch in mid-jump carry the motion on.
      if (now->f_body && old->f_body) {
        now->f_body->SetPosition(old->f_body->Position());
        now->f_body->SetVelocity(old->f_body->Velocity());
      }
      Body(*old, false);
      View(*old, false);
      now->v_move = old->v_move;
      now->h_move = old->h_move;
      now->jump = old->jump;
      now->fire = old->fire;
      // Cleared so that the old hero does not start out running or firing when control comes back
      // to it.
      old->v_move = old->h_move = 0;
      old->jump = old->fire = old->reload = false;
      mainunit = now;
      View(*now, true);
      // Needs mainunit to be the new hero already, since ToTransport takes the driver from it.
      if (vehicle) ToTransport(vehicle);
    }
  }
  if (G() && G()->gui && G()->gui->dataBoard && G()->gui->dataBoard->headline) G()->gui->dataBoard->headline->Shaker();
}

void PlayerLogic::ToTransport(const std::shared_ptr<Unit>& vehicle) {
  if (!mainunit || !vehicle || vehicle == mainunit) return;
  // From one vehicle into another: out of the first one (or nowhere, when the hero cannot get out).
  if (transport && !LeaveVehicle(false)) return;
  std::shared_ptr<Unit> hero = mainunit;
  // Saved after the first vehicle has been left, because LeaveVehicle still reads that vehicle's
  // team from back_team. A vehicle of team 4 entered by a hero of team 1 drives as team 1 and
  // returns to 4.
  back_team = vehicle->team_id;
  vehicle->team_id = hero->team_id;
  Body(*hero, false);
  View(*hero, false);
  if (G() && G()->map && G()->map->room) {
    // Frame runs the driven vehicle as mainunit, so it leaves the room's unit list until
    // LeaveVehicle or ParkVehicle puts it back.
    G()->map->RemoveUnit(vehicle);
    vehicle_room_ = G()->map->room;
  }
  View(*vehicle, false);
  vehicle->data.Set(Data::HEAD, HeadOf(*hero));
  Lights(*hero);
  mainunit = vehicle;
  vehicle->player = true;
  View(*vehicle, true);
  transport = true;
}

void PlayerLogic::FromTransport() { LeaveVehicle(false); }

bool PlayerLogic::LeaveVehicle(bool wreck) {
  if (!mainunit || !transport || !Game::uman) return false;
  UmanPtr next = Game::uman->NowUman(current_uman_id);
  if (!next || !next->unit) return false;
  std::shared_ptr<Unit> vehicle = mainunit;
  std::shared_ptr<Unit> hero = next->unit;
  // On the roof first, then the nearest free place around the vehicle in half-cell steps, never lower
  // than the vehicle's bottom and never behind a wall.
  const PhysVec at = Where(*vehicle);
  const double hw = hero->width * hero->scale, hh = hero->height * hero->scale;
  // Heights are for the hero's centre. With the vehicle at y 100 and 40 high and a hero 32 high,
  // top is 64, feet on the roof, and lowest is 104, feet level with the vehicle's bottom; dy 5
  // gives 104 and is kept, dy 6 gives 112 and is dropped.
  const double top = at.y - vehicle->height / 2.0 - hh / 2;
  const double lowest = at.y + vehicle->height / 2.0 - hh / 2;
  std::vector<PhysVec> spots;
  for (int dy = -6; dy <= 6; ++dy)
    for (int dx = -6; dx <= 6; ++dx)
      if (top + dy * 8.0 <= lowest) spots.push_back({at.x + dx * 8.0, top + dy * 8.0});
  // The spot right on the roof has distance 0 and comes first. Being stable, the sort keeps the
  // build order among equal distances: higher rows first, then left before right.
  std::stable_sort(spots.begin(), spots.end(), [&](PhysVec a, PhysVec b) {
    auto d = [&](PhysVec p) { return std::hypot(p.x - at.x, p.y - top); };
    return d(a) < d(b);
  });
  const PhysVec* spot = nullptr;
  for (const PhysVec& p : spots)
    if (FreeSpot(p.x, p.y, hw, hh) && Reachable(at, p)) {
      spot = &p;
      break;
    }
  // Nothing has been changed up to here, so this return leaves the hero at the wheel with the
  // vehicle as it was.
  if (!spot && !wreck) return false;
  transport = false;
  vehicle->data.Remove(Data::HEAD);
  vehicle->team_id = back_team;
  View(*vehicle, false);
  vehicle->player = false;
  if (G() && G()->map && G()->map->room) G()->map->room->units.push_back(vehicle);
  // Set even when no spot was found, so that KillPlayer goes on with the hero and not with the
  // wreck.
  mainunit = hero;
  current_uman_id = int(hero->data.Num(Data::UMAN_ID));
  View(*vehicle, true);
  if (!spot) return false;  // a wreck in a wall: the hero dies with it
  hero->x = spot->x;
  hero->y = spot->y;
  Body(*hero, true);
  View(*hero, true);
  return true;
}

// Leaves mainunit pointing at the vehicle; both callers replace or reset it straight after.
void PlayerLogic::ParkVehicle() {
  if (!transport || !mainunit) return;
  std::shared_ptr<Unit> vehicle = mainunit;
  transport = false;
  vehicle->data.Remove(Data::HEAD);
  vehicle->team_id = back_team;
  vehicle->player = false;
  // The room is held weakly, so it may be gone by now; then the current room takes the vehicle.
  std::shared_ptr<Room> room = vehicle_room_.lock();
  if (!room && G() && G()->map) room = G()->map->room;
  // The search keeps the vehicle from being listed twice in one room.
  if (room && std::find(room->units.begin(), room->units.end(), vehicle) == room->units.end())
    room->units.push_back(vehicle);
  // Still in the current room (a placement there): its picture shows it empty.
  if (G() && G()->map && G()->map->room == room) {
    View(*vehicle, false);
    View(*vehicle, true);
  }
}

void PlayerLogic::action(bool down) {
  if (!down || !mainunit || PopUpShown()) return;
  if (IsVehicle(*mainunit)) {
    FromTransport();
    Track(PlayerTrack::EVENT_LEFT_TRANSPORT);
    return;
  }
  Track(PlayerTrack::EVENT_ACTION);
  GrubwickTheGame* g = G();
  if (!g || !g->fzx) return;
  std::vector<std::shared_ptr<OnS>> actors;
  const PhysVec at = Where(*mainunit);
  g->fzx->GetActors(at.x, at.y, 16, actors);
  // Holds the unit for the whole loop, since a script may switch rooms and reset mainunit.
  const std::shared_ptr<Unit> that = mainunit;
  // Taken before the first script runs, so that a room change made by any of them shows up in the
  // test after it.
  const RoomChanges stamp;
  for (const std::shared_ptr<OnS>& o : actors) {
    const std::string line = o->on_action;  // the run may clear it ("kss")
    OnsScript run(o, that, "on_action", /*run=*/true, /*force_unlock=*/false);
    // One press enters at most one vehicle or door.
    if (line == "this transport" || line.rfind("map goto", 0) == 0) break;
    if (stamp.Changed() || !mainunit) break;  // the actors were the old room's
  }
}

void PlayerLogic::fire(bool down) {
  if (!mainunit) return;
  mainunit->fire = down;
  // Releasing the key arms the next single shot.
  if (!down) fire_pressed_ = false;
}

void PlayerLogic::jump(bool down) {
  if (mainunit) mainunit->jump = down;
}

void PlayerLogic::reload(bool down) {
  if (mainunit) mainunit->reload = down;
}

void PlayerLogic::SetMoveDirection(int h, int v) {
  if (!mainunit) return;
  mainunit->h_move = h;
  mainunit->v_move = v;
}

void PlayerLogic::MoveDirHard(int bit, bool down) {
  // The direction value itself is the index, so only places 1, 2, 4 and 8 are used and up, 8,
  // needs the ninth element.
  if (bit < 0 || bit >= int(move_ba_.size())) return;
  move_ba_[size_t(bit)] = down ? 1 : 0;
  // Worked out from all the directions still held, so releasing one key leaves the others in
  // force.
  SetMoveDirection(Wath::WASD_BA_H(move_ba_), Wath::WASD_BA_V(move_ba_));
}

void PlayerLogic::Stop() {
  if (!mainunit) return;
  mainunit->fire = mainunit->jump = mainunit->reload = false;
  mainunit->h_move = mainunit->v_move = 0;
}

void PlayerLogic::Frame() {
  GrubwickTheGame* g = G();
  DaddyGui* gui = g ? g->gui.get() : nullptr;
  MainBar* bar = gui && gui->dataBoard ? gui->dataBoard->mainBar.get() : nullptr;
  if (!mainunit) {
    if (bar) bar->Dead();
  } else {
    // This copy keeps the unit alive to the end of the frame even if its death or a room switch
    // resets mainunit.
    std::shared_ptr<Unit> u = mainunit;
    // Refilled before the death test below, so damage taken since the last frame does not kill.
    if (godmode) u->hp = u->hp_basic;
    if (u->hp < 0) u->hp = 0;
    UmanPtr hero = PlayerUman();
    if (bar) {
      if (transport)
        bar->FramePlayer(*u, 0, true);
      else
        bar->FramePlayer(*u, hero ? hero->air : 0, can_breath);
    }
    // A unit whose hp_basic is 0 or less has no health to lose and counts as alive whatever hp
    // says.
    const bool alive = !(u->hp_basic > 0) || u->hp > 0;
    if (!alive) {
      Skills::COUNTER = 0;
      KillPlayer();
    } else {
      // One shot per press with a gun that is not automatic.
      if (u->fire && u->w && u->w->weapon && !u->w->weapon->automatic) {
        if (!fire_pressed_)
          fire_pressed_ = true;
        else
          u->fire = false;
      }
      if (!skipcam) {
        // Aims 16 ahead of the unit on the side it faces: at x 100 with scale_x -1 the target is
        // 84.
        if (Logic::Now() && Logic::Now()->camera) Logic::Now()->camera->SetTarget(u->x + 16 * u->scale_x, u->y);
      } else {
        fire(false);
      }
      if (UnitsLogic* units = Units()) units->UnitFrame(*u);
      // Stored after the unit's frame, so these hold the position it has moved to.
      player_x = u->x;
      player_y = u->y;
      // The unit's frame may have switched rooms or ended the round: this frame is over for the hero.
      if (G() == g && mainunit == u && !transport && hero) {
        // Air comes back ten times as fast as it is spent: 3 units of time without air cost 3, and
        // 0.3 units of breathing restore them.
        hero->air += can_breath ? Gh::DELTA * 10 : -Gh::DELTA;
        if (hero->air > Uman::BASIC_AIR) hero->air = Uman::BASIC_AIR;
        // Out of air, the hero loses 1 hp per frame; unlike the air itself, this loss is not
        // scaled by DELTA.
        if (hero->air <= 0) {
          hero->air = 0;
          u->hp -= 1;
        }
        SkillFrame(*u);
      }
    }
  }
  // If the game object was replaced or removed during the frame, g may point at nothing, so it is
  // not used past this test.
  if (G() != g) return;
  const Room* room = g && g->map ? g->map->room.get() : nullptr;
  can_breath = room ? room->air : true;
  skipcam = false;
}

void PlayerLogic::SkillFrame(Unit& u) {
  // The frame clock of the effects below, each of which acts on multiples of its own step; it runs
  // even for a hero without a skill.
  Skills::COUNTER += 1;
  const int skill = Gh::CurrentUmanSkill();
  if (skill < 0) return;
  if (skill == Skills::fire) {
    if (u.infire > 0 && Skills::COUNTER % 20 == 0 && Game::coiner) Game::coiner->AddToLevelCoins(10, true, u.x, u.y - 16);
  } else if (skill == Skills::field) {
    if (Skills::COUNTER % 2 == 0 && Logic::Now() && Logic::Now()->bullets_logic) Logic::Now()->bullets_logic->field_vec = Where(u);
  } else if (skill == Skills::nobro) {
    // One hp on every 30th frame up to hp_basic: from 40 to 50 takes about 300 frames.
    if (Skills::COUNTER % 30 == 0 && u.hp < u.hp_basic) u.hp += 1;
  }
}

void PlayerLogic::KillPlayer() {
  if (!mainunit) return;
  if (IsVehicle(*mainunit)) {
    // The wreck drops the hero on top of it; the units logic destroys it in this same frame.
    if (LeaveVehicle(true)) return;
  }
  std::shared_ptr<Unit> u = mainunit;
  UmanPtr hero = u->data.Get(Data::UMAN).UmanRef();
  Track(PlayerTrack::EVENT_DEAD);
  if (Game::user && Game::user->profile) Game::user->profile->deathes += 1;
  if (Logic::Now() && Logic::Now()->fx_logic) {
    Logic::Now()->fx_logic->OnsDeath(*u, Materials::MEAT);
    Logic::Now()->fx_logic->OnsDeath(*u, Materials::MEAT);
  }
  // Comes before the body is removed, because Where takes the blast's centre from it.
  if (Gh::CurrentUmanSkill() == Skills::deathex && Logic::Now() && Logic::Now()->bullets_logic) {
    const PhysVec at = Where(*u);
    Logic::Now()->bullets_logic->Blow(1000, int(at.x), int(at.y));
  }
  Body(*u, false);
  View(*u, false);
  std::string header = "fail";
  // Works once until REBORN_USED is cleared: the first death makes a fresh unit for the same hero,
  // the next one goes to UnitKilled.
  if (hero && Gh::CurrentUmanSkill() == Skills::reborn && !Skills::REBORN_USED) {
    Skills::REBORN_USED = true;
    Sys::Out("Uman unit reborn", "PlayerLogic");
    hero->MakeUnit();
    header = "reborn";
  } else if (hero) {
    hero->UnitKilled();
  }
  // From here Controlled returns null, which makes the path recorder close its record on its next
  // frame.
  mainunit.reset();
  transport = false;
  if (Game::user) Game::user->Save(true);
  // Fire is put out on the units of the whole roster, not just on the one that died.
  if (Game::uman)
    Game::uman->ForEachUman([](Uman& h) {
      if (h.unit) h.unit->infire = 0;
    });
  if (Logic::Now()) Logic::Now()->UmanDead(header);
}

std::shared_ptr<Uman> PlayerLogic::PlayerUman() const {
  if (!mainunit || transport) return nullptr;
  return mainunit->data.Get(Data::UMAN).UmanRef();
}

void PlayerLogic::RoomClean() {
  // The light and the parked vehicle are both reached through mainunit, so it is reset last.
  if (mainunit) Lights(*mainunit);
  ParkVehicle();
  mainunit.reset();
}

void PlayerLogic::Clean() {}
