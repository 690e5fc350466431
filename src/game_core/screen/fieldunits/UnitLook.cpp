/*
 * Gives the visuals their common steps: picture names built from the unit's key, pictures placed
 * or centred, and position, velocity and shared values read from the unit. It keeps no state of
 * its own for a unit; what must last between frames, such as the previous pose, is passed in by
 * the visual.
 */
#include "game_core/screen/fieldunits/UnitLook.h"

#include "Game.h"
#include "amap/Data.h"
#include "amap/Unit.h"
#include "game_core/FxLogic.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "parts/fx/Fxs.h"
#include "platform/physics/PhysBody.h"
#include "sys/Pixmage.h"

// The cast is needed because the weak handle is of a base type; an empty handle stays empty
// through it.
std::weak_ptr<Unit> UnitLook::Ref(Unit& u) { return std::static_pointer_cast<Unit>(u.weak_from_this().lock()); }

void UnitLook::ChooseSkin(Unit& u) {
  // A negative skin means none is chosen, so a skin already set is kept when the visual is
  // rebuilt.
  if (u.skin < 0) Unit::SetSkin(u);
}

std::string UnitLook::Main(const Unit& u) { return "u" + Unit::PictureKey(u); }

std::string UnitLook::Part(const Unit& u, const std::string& part) { return Main(u) + "_" + part; }

bool UnitLook::HasHead(const Unit& u) { return u.data.Get(Data::HEAD).Truthy(); }

std::shared_ptr<Pixmage> UnitLook::At(const std::string& name, double x, double y) {
  auto p = std::make_shared<Pixmage>(name);
  p->x = x;
  p->y = y;
  return p;
}

void UnitLook::ShowPose(Pixmage& pm, const Unit& u, const std::string& pose, double counter, std::string& prv_pose,
                        int& prv_counter) {
  // The fraction is cut off: counters from 2.0 up to just below 3 all show frame 2. Visuals start
  // with "stand" and 0 as the previous pose, which fits the "stand_00" picture they are built
  // with, so a unit at rest needs no switch.
  int f = int(counter);
  if (pose == prv_pose && f == prv_counter) return;
  pm.SwitchTexture(Part(u, pose + "_"), f);
  prv_pose = pose;
  prv_counter = f;
}

std::shared_ptr<Pixmage> UnitLook::Centred(const std::string& name) {
  auto p = std::make_shared<Pixmage>(name);
  p->pivot_x = PicWidth(*p) / 2;
  p->pivot_y = PicHeight(*p) / 2;
  return p;
}

std::shared_ptr<Pixmage> UnitLook::Head(const Unit& u) {
  if (!HasHead(u)) return nullptr;
  auto p = Centred("u" + u.data.Get(Data::HEAD).Text());
  p->x = u.head_x;
  p->y = u.head_y;
  return p;
}

void UnitLook::Follow(DisplayObject& d, const Unit& u, bool rotate) {
  d.x = u.x;
  d.y = u.y;
  // Without rotate, the visual's rotation is left as it is and not reset to 0.
  if (rotate) d.rotation = u.rotation;
}

PhysVec UnitLook::Velocity(const Unit& u) { return u.f_body ? u.f_body->Velocity() : PhysVec{}; }

// The region is asked for only when there is a texture.
double UnitLook::PicWidth(const Pixmage& p) { return p.texture ? p.Region().width : 0; }

double UnitLook::PicHeight(const Pixmage& p) { return p.texture ? p.Region().height : 0; }

const DataValue& UnitLook::SharedValue(const Unit& u, const char* key) {
  // The result is a reference, so the absent value must outlive the call. Using find also means
  // that a missing key is not added to the map.
  static const DataValue none;
  if (!u.shared_data) return none;
  auto it = u.shared_data->find(key);
  return it == u.shared_data->end() ? none : it->second;
}

void UnitLook::Smoke(double x, double y, int layer) {
  GrubwickTheGame* g = Game::g;
  // Each link is tested, so a call made before the game, its logic or its effects exist does
  // nothing.
  if (g && g->logic && g->logic->fx_logic) g->logic->fx_logic->PlaceFx(x, y, 0, Fxs::SMOKE_ID, 1, layer);
}
