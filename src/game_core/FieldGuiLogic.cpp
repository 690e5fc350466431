/*
 * Steps the field's floating elements and takes them away when they are spent. Add puts an element
 * both in the list and on the GUI layer; from then on its on_frame mode decides what Frame does
 * with it. Hints and arrows are dismissed by switching them to SCALE_DOWN, and Frame calls
 * RemoveFg once they have shrunk to nothing.
 */
#include "game_core/FieldGuiLogic.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "game_core/AdvisePop.h"
#include "game_core/Camera.h"
#include "game_core/FgWaypoint.h"
#include "game_core/Fg_coin.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/screen/Field.h"
#include "platform/app/App.h"
#include "platform/display/Stage.h"
#include "platform/physics/PhysBody.h"
#include "sys/ScreenGame.h"

namespace {
Field* TheField() { return Game::g ? Game::g->field.get() : nullptr; }

void SetScale(Fg& f, double s) { f.scale_x = f.scale_y = s; }
}  // namespace

void FieldGuiLogic::Add(const std::shared_ptr<Fg>& element) {
  elements.push_back(element);
  if (Field* f = TheField(); f && f->guiField) f->guiField->AddChild(element);
}

void FieldGuiLogic::Frame() {
  const std::vector<std::shared_ptr<Fg>> snap = elements;  // a removal below changes the list
  for (auto it = snap.rbegin(); it != snap.rend(); ++it) {
    Fg& e = **it;
    // A unit's hint follows the unit; hints of other owners stay where AddByOns put them.
    if (auto owner = e.ons.lock(); owner && owner->on_type == OnS::UNIT) {
      e.x = owner->x;
      e.y = owner->y;
    }
    switch (e.on_frame) {
      case Fg::UP_AND_ALFA:
        // From alpha 1 the element lasts 34 steps and rises 13.6 px.
        e.y -= 0.4;
        e.alpha -= 0.03;
        if (e.alpha <= 0) RemoveFg(*it);
        break;
      case Fg::SCALE_UP:
        SetScale(e, e.scale_x + 0.1);
        if (e.scale_x > 1) {
          SetScale(e, 1);
          e.on_frame = Fg::SCALE_SINCOS;
        }
        break;
      case Fg::SCALE_DOWN:
        SetScale(e, e.scale_x - 0.2);
        if (e.scale_x <= 0) RemoveFg(*it);
        break;
      case Fg::SCALE_SINCOS:
        // Sine and cosine are a quarter turn apart, so width and height swell in turn; at time 0
        // the scales are 1 and 1.07.
        e.scale_x = 1 + 0.07 * std::sin(e.time);
        e.scale_y = 1 + 0.07 * std::cos(e.time);
        e.time += 0.2;
        break;
      default:
        break;
    }
  }
}

void FieldGuiLogic::RemoveFg(const std::shared_ptr<Fg>& element) {
  if (!element) return;
  std::shared_ptr<Fg> hold = element;  // the caller's handle may be the owner's slot cleared below
  // The slot is cleared only while it still holds this element, so a different hint stored there
  // is kept.
  if (auto owner = hold->ons.lock(); owner && owner->data.Get(Data::FG).FgRef() == hold) owner->data.Remove(Data::FG);
  if (auto* arrow = dynamic_cast<FgWaypoint*>(hold.get()))
    if (auto room = arrow->room.lock())
      for (PlayerWP& wp : room->waypoints)
        if (wp.gi == hold) wp.gi.reset();
  if (Field* f = TheField()) f->RemoveGuiFG(hold);
  hold->RemoveFromParent();  // also off a GUI layer that a room switch has already replaced
  elements.erase(std::remove(elements.begin(), elements.end(), hold), elements.end());
}

void FieldGuiLogic::RoomClean() {
  while (!elements.empty()) RemoveFg(elements.back());
}

// A hint still in the slot is reused: one that is shrinking turns round and grows again from its
// present size.
void FieldGuiLogic::AddByOns(OnS& o) {
  std::shared_ptr<Fg> hint = o.data.Get(Data::FG).FgRef();
  if (!hint) {
    hint = std::make_shared<AdvisePop>(o);
    SetScale(*hint, 0.2);
    if (o.on_type == OnS::TRIGGER) {
      const auto& t = static_cast<const Trigger&>(o);
      hint->x = t.center_x;
      hint->y = t.center_y;
    } else if (o.f_body) {
      PhysVec p = o.f_body->Position();
      hint->x = p.x;
      hint->y = p.y;
    } else {
      hint->x = o.x;
      hint->y = o.y;
    }
    hint->ons = o.weak_from_this();
    o.data.Set(Data::FG, hint);
    Add(hint);
  }
  hint->on_frame = Fg::SCALE_UP;
}

// Only the mode changes here. The data slot keeps the hint until it has shrunk, which lets
// AddByOns revive it meanwhile.
void FieldGuiLogic::RemoveByOns(OnS& o) {
  if (std::shared_ptr<Fg> hint = o.data.Get(Data::FG).FgRef()) hint->on_frame = Fg::SCALE_DOWN;
}

void FieldGuiLogic::AddWp(PlayerWP& wp) {
  auto arrow = std::make_shared<FgWaypoint>();
  arrow->on_frame = Fg::SCALE_UP;
  SetScale(*arrow, 0);
  arrow->x = wp.x;
  arrow->y = wp.y;
  if (Game::g && Game::g->map) arrow->room = Game::g->map->room;
  wp.gi = arrow;
  Add(arrow);
}

// The waypoint is unlinked at once, while the arrow lives on in the list until it has shrunk away.
void FieldGuiLogic::RemoveWp(PlayerWP& wp) {
  if (auto* arrow = dynamic_cast<FgWaypoint*>(wp.gi.get())) {
    arrow->on_frame = Fg::SCALE_DOWN;
    arrow->room.reset();
  }
  wp.gi.reset();
}

void FieldGuiLogic::AddCoindAdd(double x, double y, const std::string& text) { Add(std::make_shared<Fg_coin>(x, y, text)); }

void FieldGuiLogic::TestPin(double x, double y) {
  // The point 0, 0 stands for "none given", so that exact field point cannot be asked for.
  if (x == 0 && y == 0) {
    Stage* stage = App::Get().Started() ? App::Get().GetStage() : nullptr;
    const ScreenGame* sg = Game::screen;
    const Logic* logic = Logic::Now();
    const Camera* cam = logic ? logic->camera.get() : nullptr;
    if (!stage || !sg || sg->game_scale == 0) return;
    // Undoes the screen offset, then the scale, then adds the camera: mouse 210, offset 10, scale
    // 2 and camera 50 give 150.
    x = (stage->MouseX() - sg->game_off_x) / sg->game_scale + (cam ? cam->x : 0);
    y = (stage->MouseY() - sg->game_off_y) / sg->game_scale + (cam ? cam->y : 0);
  }
  // Sign and fraction are dropped, so -12.7 reads 12; a value that is not finite or is too large
  // reads 0.
  auto whole = [](double v) {
    double a = std::fabs(v);
    return std::to_string(std::isfinite(a) && a < 1e15 ? static_cast<long long>(a) : 0);
  };
  AddCoindAdd(x, y, whole(x) + "p" + whole(y));
}
