/*
 * Runs the life of a pop-up: Init builds it, Show puts it on the stage and Clean gives the input
 * back when it leaves. Init already takes over the input before anything is on the stage, so an
 * opened pop-up needs its Show to follow. Build fills the column through AddDo and AddB, Layout
 * centres the result, and OnClick turns button names into commands. Private flags keep Init and
 * Clean to one run each and mark a refused pop-up.
 */
#include "game_core/gui/swf_pops/IngamePopMenu.h"

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PathTraker.h"
#include "game_core/PlayerLogic.h"
#include "playerdata/PlayerTrack.h"
#include "hard_inputs/MainGameKB.h"
#include "hard_inputs/mmenu/MainMenuKB.h"
#include "menu/elements/ButtonX.h"
#include "menu/elements/FilledRect.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/Season.h"
#include "playerdata/User.h"
#include "sys/Display.h"
#include "sys/Executer.h"
#include "sys/HardInput.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"

namespace {
SwfStage* Flat() { return Sys::screen ? Sys::screen->swf.get() : nullptr; }

void Track(int event) {
  Logic* l = Logic::Now();
  if (l && l->pathTracker) l->pathTracker->ForceEvent(event);
}
}  // namespace

IngamePopMenu::IngamePopMenu(bool c) : closeable(c) { name = "ingame_pop"; }

IngamePopMenu::~IngamePopMenu() = default;

bool IngamePopMenu::CanShow() { return Flat() && Flat()->content; }

bool IngamePopMenu::Open() {
  if (!CanShow()) return false;
  for (const auto& c : Flat()->content->Children())
    if (dynamic_cast<const IngamePopMenu*>(c.get())) return true;
  return false;
}

bool IngamePopMenu::Show(const std::shared_ptr<IngamePopMenu>& pop) {
  // A refused pop-up has no column, as Init returned before making `keep`; Opened keeps it off the
  // stage.
  if (!pop || !pop->Opened() || !CanShow()) return false;
  Flat()->content->AddChild(pop);
  return true;
}

void IngamePopMenu::Init() {
  if (inited_) return;
  inited_ = true;
  // Over a won or lost round only the end pop-ups (which cannot be closed) may show: a script's or the
  // pause's pop-up would take the victory or the defeat away.
  Logic* l = Logic::Now();
  if (closeable && l && l->Ending()) {
    refused_ = true;
    Sys::Out("No pop-up over a round that has ended", "IngamePopMenu");
    return;
  }
  removed_id_ = On(EventType::REMOVED_FROM_STAGE, [this](DisplayEvent& e) {
    if (e.target == this) Clean();
  });
  // Must come before the menu input is set: an older pop-up leaving here runs its Clean, which
  // installs the round's input and would otherwise replace the menu's.
  if (SwfStage* swf = Flat()) swf->Clean();
  keep = std::make_shared<Sprite>();
  keep->name = "keep";
  AddChild(keep);
  if (Sys::hardInput) {
    Sys::hardInput->SetInputObject(std::make_shared<MainMenuKB>());
    Sys::hardInput->SetBackFunction([] {
      if (Logic* lg = Logic::Now()) lg->BackButton();
    });
  }
  // Layout needs the sizes of the finished items, so it follows Build; AfterBuild sees the final
  // positions.
  Build();
  Layout();
  AfterBuild();
}

void IngamePopMenu::Layout() {
  // The pop-up itself is not on the layer yet, as Show adds it later, so this clear does not
  // remove it.
  if (SwfStage* swf = Flat()) swf->Clean();
  const double ms = Game::screen ? Game::screen->menu_scale : 1;
  const int sw = Sys::screen ? Sys::screen->width : 0, sh = Sys::screen ? Sys::screen->hight : 0;
  // Items are centred on x = 0 of the column, which lets the column's own x be the middle of the
  // screen. The scale is set before the column's height is read for y.
  for (const auto& item : keep->Children()) item->x = -item->Width() / 2;
  keep->scale_x = keep->scale_y = ms;
  keep->x = sw / 2.0;
  keep->y = sh / 2.0 - keep->Height() / 2;
  x = y = -1;
  // With the pop-up and the backdrop each at -1, the backdrop starts at -2; on a screen 800 wide
  // its width of 802 ends exactly at 800. Index 0 puts it behind the column.
  auto backdrop = std::make_shared<FilledRect>(sw + 2, sh + 2, 0x000000, BACKDROP_ALPHA);
  backdrop->name = "backdrop";
  backdrop->x = backdrop->y = -1;
  backdrop->touchable = false;
  AddChildAt(backdrop, 0);
}

void IngamePopMenu::Clean() {
  if (cleaned_) return;
  cleaned_ = true;
  Sys::Out("Cleaning pop up", "IngamePopMenu");
  Logic* l = Logic::Now();
  if (l && l->player_logic)
    l->player_logic->SetPlayerControl();  // the round's input object, with its key-layout chooser
  else if (Sys::hardInput)
    Sys::hardInput->SetInputObject(std::make_shared<MainGameKB>());
  // The hook runs before the picture cache is emptied, so a subclass can let go of its pictures
  // first.
  OnClean();
  Off(removed_id_);
  Sys::Clean();
}

void IngamePopMenu::AddDo(const DisplayObjectPtr& o) {
  if (!o || !keep) return;
  double top = 0;
  // Measured from the lowest edge so far: content from 0 to 18 puts the next object at 19, and the
  // first object goes to 0.
  if (keep->NumChildren() > 0) {
    Rect2 b = keep->LocalBounds();
    top = b.y + b.height + 1;
  }
  o->y = top;
  keep->AddChild(o);
}

void IngamePopMenu::AddSpace(double gap) {
  // Shifts an item already placed, so the gap opens above it, and the next AddDo starts below its
  // new bottom edge.
  if (keep && keep->NumChildren() > 0) keep->GetChildAt(keep->NumChildren() - 1)->y += gap;
}

std::shared_ptr<ButtonX> IngamePopMenu::AddB(const std::string& n, uint32_t face, uint32_t text, uint32_t hover) {
  auto b = std::make_shared<ButtonX>(
      n, [this](const std::string& which) { OnClick(which); }, BUTTON_W, BUTTON_H, n, face, hover, text);
  AddDo(b);
  return b;
}

void IngamePopMenu::OnClick(const std::string& n) {
  auto hold = shared_from_this();  // every command but "back" may take the pop-up off the stage
  GrubwickTheGame* g = Game::g;
  const RoundStarter* rs = g ? g->roundStarter.get() : nullptr;
  if (n == "back") {
    if (Logic* l = Logic::Now()) l->BackButton();
  } else if (n == "restart") {
    // Track finds the path tracker through the running round, so the event is recorded before the
    // command that leaves that round.
    Track(PlayerTrack::EVENT_RESTART_GAME);
    if (g) g->RunRound();
  } else if (n == "to_menu") {
    Track(PlayerTrack::EVENT_LEFT_GAME);
    Executer().RunMainMenu(9);
  } else if (n == "editor") {
    Executer().RunEditor(rs && rs->round_type == 31);
  } else if (n == "nextone") {
    Track(PlayerTrack::EVENT_NEXT_GAME);
    // Round type 40 generates another map from the user's generator setting; other types run the
    // season's next episode. With no season nothing starts, though the event has been recorded.
    if (rs && rs->round_type == 40)
      Executer().RunGameGenerator("", Game::user ? Game::user->settings.generator : "", -1);
    else if (rs && rs->ssn)
      Executer().RunGame(rs->ssn->name, rs->ep + 1);
  }
}
