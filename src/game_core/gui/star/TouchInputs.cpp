/*
 * Turns touches into player logic calls. The constructor cuts the control pictures from the pad
 * sheet, then adds either the six pads at their stored places or the mouse field, and the pause
 * button. Touches on these children are handled by one listener here, which climbs from the
 * touched object to its control picture and acts on that picture's id. Steering goes through
 * Sector and Direction; the other controls react to the press, and some also to the release.
 */
#include "game_core/gui/star/TouchInputs.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/gui/star/CCField.h"
#include "platform/display/Stage.h"
#include "playerdata/User.h"
#include "sys/PadPositionsReset.h"
#include "sys/Pixmage.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"
#include "sys/TextureAtlas.h"
#include "sys/Wath.h"

const TouchInputs::Pad TouchInputs::PAUSE = {"gesc", 94, 0, 16, 13, ESC, ""};
const TouchInputs::Pad TouchInputs::PADS[6] = {
    {"gwasd", 0, 0, 62, 62, WASD, "wasd"},    {"gfire", 63, 32, 30, 30, FIRE, "fire"},
    {"gjump", 63, 0, 30, 30, JUMP, "jump"},   {"greload", 94, 30, 16, 16, R, "r"},
    {"gswit", 94, 14, 16, 16, Q, "q"},        {"gacti", 94, 46, 16, 16, E, "e"},
};

namespace {
PlayerLogic* Player() { return Logic::Of<PlayerLogic>(); }

// The sub-region of the pad sheet, as an atlas picture of its own (made again at every build). A sheet
// smaller than the regions gives only what lies inside it.
void AddRegion(const TouchInputs::Pad& p) {
  TextureAtlas* atlas = TextureAtlas::Current();
  const TextureAtlas::Region* sheet = atlas ? atlas->Find("gpad") : nullptr;
  if (!sheet) return;
  const IntRect& s = sheet->rect;
  // The region is cut to what the sheet holds: a pad 30 wide at x 63 in a sheet 80 wide keeps 17,
  // and one that starts past the edge is clamped to 0 and dropped.
  const int w = std::clamp(std::min(p.w, s.width - p.x), 0, p.w), h = std::clamp(std::min(p.h, s.height - p.y), 0, p.h);
  if (w <= 0 || h <= 0) return;
  atlas->regions[p.picture] = {sheet->page, {s.x + p.x, s.y + p.y, w, h}};
}
}  // namespace

bool TouchInputs::TouchMode() { return (Game::user && Game::user->settings.touch_input) || Sys::IsPhone(); }

TouchInputs::TouchInputs() {
  name = "touchinputs";
  touchable = true;
  const ScreenGame* sg = Game::screen;
  scale_x = scale_y = sg ? sg->gui_scale : 1;
  // The mouse works the pad as the first finger (a press is one touch, never a second control event).
  if (Stage* st = Stage::Current()) st->SetMouseTouches(true);
  // Made here but added last, so the button lies above the pads or the full-screen mouse field and
  // gets its own presses.
  pause = Make(PAUSE);
  pause->x = (sg ? sg->gui_width : 0) - pause->Width();
  pause->y = 0;
  On(EventType::TOUCH_BEGIN, [this](DisplayEvent& e) { OnTouch(e); });
  On(EventType::TOUCH_MOVE, [this](DisplayEvent& e) { OnTouch(e); });
  On(EventType::TOUCH_END, [this](DisplayEvent& e) { OnTouch(e); });
  if (TouchMode()) {
    for (const Pad& p : PADS) {
      pads.push_back(Make(p));
      AddChild(pads.back());
    }
    for (int i : {0, 1, 4, 5, 3, 2}) {  // stick, fire, switch hero, action, reload, jump
      Pixmage& pad = *pads[size_t(i)];
      Point2 at = Place(PADS[i].name, pad.Width(), pad.Height());
      pad.x = at.x;
      pad.y = at.y;
    }
  } else {
    mouse = std::make_shared<CCField>();
    AddChild(mouse);
  }
  AddChild(pause);
}

std::shared_ptr<Pixmage> TouchInputs::Make(const Pad& p) {
  AddRegion(p);
  auto img = std::make_shared<Pixmage>(p.picture);
  img->id = p.id;
  img->name = p.name;
  return img;
}

Point2 TouchInputs::Place(const std::string& n, double w, double h) {
  double* fx = ScreenGame::PlayerSetting(n + "_pl_x");
  double* fy = ScreenGame::PlayerSetting(n + "_pl_y");
  if (!fx || !fy) return {1, 1};
  auto set = [](double f) { return f >= 0 && f <= 1; };
  // The pointers lead into the player's settings, so a default written by the reset is what the
  // return below reads. One bad coordinate resets the pad's place.
  if (!set(*fx) || !set(*fy)) {
    PadPositionsReset reset;
    if (n == "wasd") reset.WASD();
    else if (n == "fire") reset.FIRE();
    else if (n == "jump") reset.JUMP();
    else if (n == "e") reset.E();
    else if (n == "r") reset.R();
    else if (n == "q") reset.Q();
  }
  const ScreenGame* sg = Game::screen;
  const double gw = sg ? sg->gui_width : 0, gh = sg ? sg->gui_height : 0;
  // The fraction spans the free room inside a margin of one unit. With a GUI width of 400 and a
  // pad 62 wide, 0 gives x 1 and 1 gives x 337, which puts the right edge at 399.
  return {1 + (gw - 2 - w) * *fx, 1 + (gh - 2 - h) * *fy};
}

int TouchInputs::Sector(double dx, double dy) {
  if (std::hypot(dx, dy) <= DEAD_ZONE) return -1;
  // The added 22.5 degrees centre each sector on its direction. A vector (10, 10) is at 45
  // degrees, becomes 67.5 and falls in sector 1, right and down; (10, -10) becomes -22.5, then
  // 337.5, sector 7.
  double a = std::atan2(dy, dx) * Wath::RAD_TO_DEE + 22.5;
  if (a < 0) a += 360;
  a = std::round(a * 1e9) / 1e9;  // a vector on a boundary (22.5 degrees) lands on it, not a hair below
  // An angle a hair below zero can round to exactly 360 after the shift, which gives 8; the
  // remainder brings it back to sector 0.
  return int(std::floor(a / 45)) % 8;
}

void TouchInputs::Direction(int sector, int* h, int* v) {
  static const int H[8] = {1, 1, 0, -1, -1, -1, 0, 1};
  static const int V[8] = {0, 1, 1, 1, 0, -1, -1, -1};
  *h = sector >= 0 && sector < 8 ? H[sector] : 0;
  *v = sector >= 0 && sector < 8 ? V[sector] : 0;
}

const Pixmage* TouchInputs::ControlPicture(const DisplayObject* o) {
  // Stops at the direct child of a TouchInputs. The mouse field is such a child but no Pixmage, so
  // the cast gives null and its id counts as 0, which is how CCField tells a shot from a press on
  // a button.
  for (; o; o = o->Parent())
    if (o->Parent() && dynamic_cast<const TouchInputs*>(o->Parent())) return dynamic_cast<const Pixmage*>(o);
  return nullptr;
}

int TouchInputs::ControlOf(const DisplayObject* o) {
  const Pixmage* p = ControlPicture(o);
  return p ? p->id : 0;
}

void TouchInputs::OnTouch(DisplayEvent& e) {
  const Pixmage* control = ControlPicture(e.target);
  const int id = control ? control->id : 0;
  if (id == 0) return;
  const bool begin = e.type == EventType::TOUCH_BEGIN, end = e.type == EventType::TOUCH_END;
  if (id == ESC) {
    // Handled before the player logic is looked up, so pausing works without one. Only the press
    // counts; moves and the release are swallowed.
    if (Logic* logic = Logic::Now(); begin && logic) logic->BackButton();
    return;
  }
  PlayerLogic* pl = Player();
  if (!pl) return;
  if (id == WASD) {
    // Lifting the finger stops the move, while sliding into the dead zone makes no call and so
    // leaves the last direction in force.
    if (end) return pl->SetMoveDirection(0, 0);
    // A finger that slid off the stick still steers by where it is.
    Point2 p = control->GlobalToLocal({e.stage_x, e.stage_y});
    int h = 0, v = 0;
    const int sector = Sector(p.x - STICK_CENTRE, p.y - STICK_CENTRE);
    if (sector < 0) return;
    Direction(sector, &h, &v);
    return pl->SetMoveDirection(h, v);
  }
  // Buttons ignore moves. With those gone, begin being false can only mean the release, so the
  // calls below pass true on press and false on lift.
  if (!begin && !end) return;
  switch (id) {
    case FIRE: return pl->fire(begin);
    case JUMP: return pl->jump(begin);
    case R: return pl->reload(begin);
    case E: return pl->action(begin);
    case Q:
      if (begin) pl->SwitchHero();
      return;
    default: return;
  }
}
