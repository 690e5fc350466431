/*
 * Steps the running round and holds its state: running, paused, or ended. Init makes fresh
 * sub-logics for each run, Frame advances physics, view and then the sub-logics in a fixed order,
 * and RoomClean and Clean undo a room or a run. Game speed lives in Gh::MULT and reaches the
 * timers as Gh::DELTA, so it should be changed through SetNewSpeed. A win or a loss sets the
 * condition first, after which pausing, dying and ending again are refused.
 */
#include "game_core/Logic.h"

#include <cmath>

#include "Game.h"
#include "game_core/BulletsLogic.h"
#include "game_core/Camera.h"
#include "game_core/FieldGuiLogic.h"
#include "game_core/FxLogic.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/LightLogic.h"
#include "game_core/MapLogic.h"
#include "game_core/PathTraker.h"
#include "game_core/PlayerLogic.h"
#include "game_core/RoomChanges.h"
#include "game_core/TriggersLogic.h"
#include "game_core/UnitsLogic.h"
#include "game_core/WinGameFunction.h"
#include "game_core/fzxphys/Fzx.h"
#include "game_core/gui/DaddyGui.h"
#include "game_core/gui/DataBOard.h"
#include "game_core/gui/MainBar.h"
#include "game_core/gui/swf_pops/BasicPause.h"
#include "game_core/gui/swf_pops/DeathScreen.h"
#include "game_core/gui/swf_pops/HeaderPopPop.h"
#include "game_core/screen/Field.h"
#include "hard_inputs/MainGameKB.h"
#include "parts/coins/Coiner.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Umanity.h"
#include "playerdata/User.h"
#include "snd/MouseBox.h"
#include "snd/SounDuck.h"
#include "sys/Display.h"
#include "sys/HardInput.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"

namespace {
// The player's frames-per-second setting (60 whenever the settings record is loaded).
double FpsSetting() {
  int fps = Game::user ? Game::user->settings.fps : 60;
  // SetNewSpeed divides by this, so 0 and negative settings must not get through.
  return fps > 0 ? fps : 60;
}

void Music(bool play) {
  if (!Game::sound || !Game::sound->music) return;
  if (play)
    Game::sound->music->Play();
  else
    Game::sound->music->Stop();
}

void AddPopUp(const DisplayObjectPtr& pop) {
  if (Sys::screen && Sys::screen->swf && Sys::screen->swf->content) Sys::screen->swf->content->AddChild(pop);
}
}  // namespace

Logic* Logic::Now() { return Game::g ? Game::g->logic.get() : nullptr; }

Logic::Logic() = default;
Logic::~Logic() = default;

template <class T>
void Logic::Retire(std::unique_ptr<T>& p) {
  // Keeps the object alive until the next Frame begins, because a sub-logic may cause a restart
  // from inside its own step and must not be destroyed while it runs. The shared pointer remembers
  // how to delete T, so one list can hold them all.
  if (p) retired_.push_back(std::shared_ptr<T>(p.release()));
}

template <class T>
void Logic::Renew(std::unique_ptr<T>& p) {
  Retire(p);
  p = std::make_unique<T>();
}

void Logic::Init() {
  RoomChanges::Count();
  round_vars.clear();
  Renew(pathTracker);
  if (Game::coiner) Game::coiner->ResetLovelCoins();
  Gh::TIME = 0;
  // Gh::DELTA is not recomputed here; that happens in SetNewSpeed, which the first room switch
  // reaches through Pause(false).
  Gh::MULT = 1;
  live_screen = LiveRect();
  Renew(light_logic);
  if (Sys::screen) Sys::screen->SetFPS(FpsSetting());
  Gh::ACTIVE_LIGHT = Game::user ? Game::user->settings.light_fx : true;
  // Has to leave an ended state before the room switch, or Pause(false) would refuse to resume.
  condition = Condition::REGULAR;
  Renew(triggers_logic);
  Renew(player_logic);
  Renew(map_logic);
  Renew(units_logic);
  Renew(bullets_logic);
  Renew(fx_logic);
  Renew(gui_logic);
}

void Logic::Frame() {
  // No sub-logic is in the middle of a step here, so the replaced ones can go; it happens in a
  // paused round too.
  retired_.clear();
  if (condition == Condition::PAUSE || condition == Condition::GAME_DONE) return;
  GrubwickTheGame* g = Game::g;
  if (wait_for_function) {
    sleep -= Gh::DELTA;
    if (sleep <= 0) {
      // The action is taken out and the wait cleared before the call, so the action can set up a
      // new wait without having it wiped afterwards.
      std::function<void()> action = std::move(waiter_function);
      waiter_function = nullptr;
      wait_for_function = false;
      if (action) action();
    }
  }
  Gh::TIME += Gh::DELTA;
  if (g && g->fzx) g->fzx->Frame(Gh::DELTA, camera ? camera->x : 0, camera ? camera->y : 0);
  if (g && g->field && camera) g->field->View(camera->x, camera->y);
  // Taken after the physics step and before the sub-logics, so view tests such as
  // IQReader::InScope use this frame's bounds.
  if (g && g->fzx) live_screen.ScopeSet(g->fzx->ScopeBounds());
  // Every step reads its sub-logic anew: a step before it may have switched rooms or restarted the run.
  if (triggers_logic) triggers_logic->Frame();
  if (player_logic) player_logic->Frame();
  if (map_logic) map_logic->Frame();
  if (units_logic) units_logic->Frame();
  if (bullets_logic) bullets_logic->Frame();
  if (fx_logic) fx_logic->Frame();
  if (light_logic) light_logic->Frame();
  if (gui_logic) gui_logic->Frame();
  // Moves after the units; the physics scope and the field follow the new position in the next
  // frame.
  if (camera) camera->Frame();
  if (pathTracker) pathTracker->Frame();
}

void Logic::SetNewSpeed(double m) {
  if (!(m >= MIN_SPEED)) m = MIN_SPEED;  // also a NaN
  Gh::MULT = m;
  GrubwickTheGame* g = Game::g;
  if (g && g->field) g->field->TimeShaker();
  // At 60 frames per second and speed 0.5 a frame advances the game by about 0.0083 s.
  Gh::DELTA = 1 / FpsSetting() * Gh::MULT;
}

void Logic::Pause(bool force) {
  if (Ending()) return;  // a won or lost round is neither paused nor resumed
  GrubwickTheGame* g = Game::g;
  DaddyGui* gui = g ? g->gui.get() : nullptr;
  if (force) {
    condition = Condition::PAUSE;
    if (gui) {
      gui->SwitchControllers(false);
      if (gui->dataBoard) {
        gui->dataBoard->alpha = 0;
        if (gui->dataBoard->mainBar) gui->dataBoard->mainBar->Dead();
      }
    }
    // Only the field's shaking stops; Gh::MULT keeps its value, so resuming restores the speed
    // from before the pause.
    if (g && g->field) g->field->TimeShaker(0);
  } else {
    if (Sys::hardInput) Sys::hardInput->SetInputObject(std::make_shared<MainGameKB>());
    condition = Condition::REGULAR;
    if (gui) {
      gui->SwitchControllers(true);
      if (gui->dataBoard) gui->dataBoard->alpha = 1;
    }
    // Also picks up a frame rate setting changed during the pause.
    SetNewSpeed(Gh::MULT);
    Music(true);
  }
  if (gui && gui->dataBoard) gui->dataBoard->ShakeAll();
}

void Logic::BackButton(bool force_pause) {
  int c = condition;
  // A forced call on a paused round builds the pause again instead of resuming.
  if (force_pause && c == Condition::PAUSE) c = Condition::REGULAR;
  if (c == Condition::REGULAR) {
    condition = Condition::REGULAR;
    Pause(true);
    Music(false);
    AddPopUp(std::make_shared<BasicPause>());
  } else if (c == Condition::PAUSE) {
    Pause(false);
    if (Sys::screen && Sys::screen->swf) Sys::screen->swf->Clean();
  }
}

void Logic::UmanDead(const std::string& header) {
  if (Ending()) return;  // nobody comes back into a finished round
  HeaderPopPop::Make(header);
  SetNewSpeed(MIN_SPEED);
  // Counted in slowed game time, so on screen the wait lasts 0.3 / MIN_SPEED seconds. Another
  // death before it ends starts the wait again.
  sleep = 0.3;
  wait_for_function = true;
  waiter_function = [this] { StartFromChekPoint(); };
}

void Logic::StartFromChekPoint() {
  if (Ending()) return;
  HeaderPopPop::CleanCurrent();
  condition = Condition::REGULAR;
  SetNewSpeed(1);
  Skills::COUNTER = 0;
  // If the checkpoint lies in the current room, SwitchRoom skips the loading and places the hero
  // there.
  if (Game::g && Game::uman) Game::g->SwitchRoom(Game::uman->ch_room, Game::uman->ch_x, Game::uman->ch_y);
}

void Logic::HideControls() {
  wait_for_function = false;  // a pending return to the checkpoint is off
  waiter_function = nullptr;
  GrubwickTheGame* g = Game::g;
  if (g && g->gui) {
    g->gui->SwitchControllers(false);
    if (g->gui->dataBoard) g->gui->dataBoard->alpha = 0;
  }
}

void Logic::WinGame() {
  if (Ending()) return;  // won once, or already lost
  // Set before the rest, so a death, pause or loss reported from here on returns at once.
  condition = Condition::DEATH_OR_WIN;
  SetNewSpeed(MIN_SPEED);
  HideControls();
  HeaderPopPop::CleanCurrent();
  WinGameFunction();
}

void Logic::EndRound() {
  if (Ending()) return;
  // This state does not stop Frame, so the game goes on in slow motion behind the death screen.
  condition = Condition::DEATH_OR_WIN;
  SetNewSpeed(MIN_SPEED);
  HideControls();
  HeaderPopPop::CleanCurrent();
  AddPopUp(std::make_shared<DeathScreen>());
}

void Logic::RoomClean() {
  RoomChanges::Count();
  if (Sys::screen) Sys::screen->color_stage();
  if (player_logic) player_logic->RoomClean();
  if (bullets_logic) bullets_logic->Clean();
  if (units_logic) units_logic->RoomClean();
  if (gui_logic) gui_logic->RoomClean();
  if (fx_logic) fx_logic->Clean();
  // The extents are unknown until the new room sets them; until then LightLogic does not wrap its
  // moving lights.
  min_x = NO_LEFT;
  max_x = max_y = NO_RIGHT;
}

void Logic::Clean() {
  RoomChanges::Count();
  Gh::TIME = 0;
  // Drops a pending return to the checkpoint, which would otherwise fire into the next run.
  wait_for_function = false;
  waiter_function = nullptr;
  SetNewSpeed(1);
  if (triggers_logic) triggers_logic->Clean();
  if (bullets_logic) bullets_logic->Clean();
  if (player_logic) player_logic->Clean();
  if (units_logic) units_logic->Clean();
  camera.reset();
  if (fx_logic) fx_logic->Clean();
  // Retired rather than destroyed, since this may run inside one of their steps. The emptied
  // pointers make the rest of that Frame skip them unless Init has made new ones.
  Retire(triggers_logic);
  Retire(bullets_logic);
  Retire(player_logic);
  Retire(units_logic);
  Retire(map_logic);
}
