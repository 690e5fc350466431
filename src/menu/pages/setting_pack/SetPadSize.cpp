/*
 * Lets the player drag the touch controls and change their scale. Places are kept as fractions of
 * the free room, so a layout carries over to another stage size. BuildPads cuts and places the
 * pictures; OnPress, OnMove and Drop make up one drag, and SaveCords turns its end point into
 * fractions. PlaceElement does the reverse of StoredFraction, so both must use the same Scale and
 * Free.
 */
#include "menu/pages/setting_pack/SetPadSize.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Game.h"
#include "menu/elements/ButtonX.h"
#include "platform/display/Stage.h"
#include "playerdata/User.h"
#include "sys/Disk.h"
#include "sys/floppy/Floppy.h"
#include "sys/Display.h"
#include "sys/PadPositionsReset.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"

namespace {
void DefaultPlace(const std::string& n) {
  PadPositionsReset r;
  if (n == "wasd") r.WASD();
  if (n == "e") r.E();
  if (n == "r") r.R();
  if (n == "q") r.Q();
  if (n == "jump") r.JUMP();
  if (n == "fire") r.FIRE();
}
// Gives a pointer to the stored value itself; callers test it for null before use.
double* Setting(const std::string& field) { return ScreenGame::PlayerSetting(field); }
}  // namespace

int SetPadSize::StageW() const { return Sys::screen ? Sys::screen->width : 0; }
int SetPadSize::StageH() const { return Sys::screen ? Sys::screen->hight : 0; }

double SetPadSize::MaxScale(int w, int h) {
  // Two borders of one scale each and the pad itself must leave at least one pixel.
  double s = (std::min(w, h) - 1) / double(LARGEST + 2);
  // Rounds down to the half steps that AddLes uses. A stage of 800 by 480 gives 479 / 64 = 7.48,
  // so 7; a very small stage still gets 1.
  return std::clamp(std::floor(s * 2) / 2, 1.0, 10.0);
}

double SetPadSize::Scale() const {
  double s = Game::screen ? Game::screen->gui_scale : 1;
  return std::min(std::max(s, 1.0), MaxScale(StageW(), StageH()));
}

int SetPadSize::Free(int stage_size, double scale, double drawn) {
  // The lower bound of 1 keeps StoredFraction from dividing by zero. A stage of 800 at scale 2
  // with a control drawn 124 wide leaves 672.
  return std::max(1, int(stage_size - 2 * scale - drawn));
}

double SetPadSize::StoredFraction(double place, double scale, int free) {
  // Rounds to three decimals: place 100 at scale 2 with 672 free gives 98 / 672, stored as 0.146.
  return std::floor((place - scale) / free * 1000 + 0.5) / 1000;
}

void SetPadSize::Build() {
  auto row = std::make_shared<DisplayContainer>();
  // The button names are the steps themselves: AddLes parses them as numbers.
  auto minus = std::make_shared<ButtonX>("-1", Call(&SetPadSize::AddLes), 18, 18, "-");
  auto plus = std::make_shared<ButtonX>("1", Call(&SetPadSize::AddLes), 18, 18, "+");
  plus->x = 19;
  row->AddChild(minus);
  row->AddChild(plus);
  AddNext(row);
  BackButton();
}

void SetPadSize::AfterBuild() {
  SwfStage* swf = Sys::screen ? Sys::screen->swf.get() : nullptr;
  board = std::make_shared<DisplayContainer>();
  board->name = "pads";
  if (swf && swf->back) swf->back->AddChild(board);
  BuildPads();
}

void SetPadSize::BuildPads() {
  // A running drag holds a raw pointer to one of the pads released below, so it must end first.
  Drop();
  board->RemoveChildren();
  pads.clear();
  const std::string skin = Game::user ? Game::user->settings.gui_skin : "default";
  // The sheet is kept between rebuilds and opened again only for another skin or after a failed
  // load.
  if (skin != loaded_skin_ || !sheet_) {
    loaded_skin_ = skin;
    sheet_ = nullptr;
    if (Sys::disk && Floppy::PlainName(skin)) sheet_ = Sys::disk->OpenPicture("gui/pads/" + skin + ".png");
    if (!sheet_) Sys::Out("No pad sheet for the skin " + skin, "SetPadSize");
  }
  const double s = Scale();
  for (const Cut& c : CUTS) {
    auto pic = std::make_shared<Picture>(c.w, c.h, 0);
    if (sheet_) pic->CopyPixels(*sheet_, {c.x, c.y, c.w, c.h}, 0, 0);
    auto pad = std::make_shared<Bitmap>(pic);
    pad->name = c.name;
    pad->scale_x = pad->scale_y = s;
    pads.push_back(pad);
    board->AddChild(pad);
    // The corner button has no stored place: it is pinned to the top right and takes no drag.
    if (std::string(c.name) == "corner") {
      pad->x = StageW() - pad->Width();
      pad->y = 0;
      continue;
    }
    // A shared pointer captured in the pad's own handler would keep the pad alive for good.
    Bitmap* raw = pad.get();
    pad->On(EventType::MOUSE_DOWN, [this, raw](DisplayEvent& e) { OnPress(raw, e.stage_x, e.stage_y); });
    PlaceElement(*pad);
  }
}

void SetPadSize::PlaceElement(Bitmap& pad) {
  double* fx = Setting(pad.name + "_pl_x");
  double* fy = Setting(pad.name + "_pl_y");
  if (!fx || !fy) return;
  // A negative fraction calls for the default place; both values are read again below, after it is
  // set.
  if (*fx < 0 || *fy < 0) DefaultPlace(pad.name);
  const double s = Scale();
  pad.x = s + Free(StageW(), s, pad.Width()) * *fx;
  pad.y = s + Free(StageH(), s, pad.Height()) * *fy;
}

void SetPadSize::OnPress(Bitmap* pad, double sx, double sy) {
  if (drag_) return;  // one control at a time
  Stage* stage = board->GetStage();
  if (!stage) return;
  drag_ = pad;
  // Remembers where inside the control the press fell, so the control does not jump to the
  // pointer.
  press_x_ = sx - pad->x;
  press_y_ = sy - pad->y;
  const double s = Scale();
  max_x_ = StageW() - pad->Width() - s;
  max_y_ = StageH() - pad->Height() - s;
  move_id_ = stage->On(EventType::MOUSE_MOVE, [this](DisplayEvent& e) { OnMove(e.stage_x, e.stage_y); });
  // Every release reaches the stage, over a control or not.
  up_id_ = stage->On(EventType::MOUSE_UP, [this](DisplayEvent&) { Drop(); });
}

void SetPadSize::OnMove(double sx, double sy) {
  if (!drag_) return;
  const double s = Scale();
  // The upper bound is raised to s when needed, because clamp requires it not to lie below the
  // lower one.
  drag_->x = std::clamp(sx - press_x_, s, std::max(s, max_x_));
  drag_->y = std::clamp(sy - press_y_, s, std::max(s, max_y_));
}

void SetPadSize::Drop() {
  if (!drag_) return;
  Bitmap* pad = drag_;
  drag_ = nullptr;
  if (Stage* stage = Stage::Current()) {
    stage->Off(move_id_);
    stage->Off(up_id_);
  }
  SaveCords(*pad);
}

void SetPadSize::SaveCords(Bitmap& pad) {
  double* fx = Setting(pad.name + "_pl_x");
  double* fy = Setting(pad.name + "_pl_y");
  if (!fx || !fy) return;
  const double s = Scale();
  *fx = StoredFraction(pad.x, s, Free(StageW(), s, pad.Width()));
  *fy = StoredFraction(pad.y, s, Free(StageH(), s, pad.Height()));
  // Placing it again shows the rounded place that was stored, not the exact point of release.
  PlaceElement(pad);
}

void SetPadSize::AddLes(const std::string& name) {
  double* gs = Setting("gui_scale");
  if (!gs) return;
  // The controls never outgrow the stage, so their free room stays above zero.
  *gs = std::clamp(*gs + 0.5 * std::atoi(name.c_str()), 1.0, MaxScale(StageW(), StageH()));
  // Scale reads the screen's gui_scale and not the setting, so the sizes are refreshed before the
  // pads are rebuilt.
  if (Game::screen) Game::screen->SetSizes();
  PadPositionsReset(true);
  BuildPads();
}

void SetPadSize::Clean() {
  Drop();
  // Placing each control once more sets the default for a fraction that is still negative before
  // the save.
  for (auto& pad : pads)
    if (pad->name != "corner") PlaceElement(*pad);
  if (board) board->RemoveFromParent();
  if (Game::user) Game::user->Save();
}
