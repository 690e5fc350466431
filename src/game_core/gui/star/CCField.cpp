#include "game_core/gui/star/CCField.h"

#include "Game.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/gui/star/TouchInputs.h"
#include "game_core/gui/swf_pops/IngamePopMenu.h"
#include "platform/display/Stage.h"
#include "sys/Display.h"
#include "sys/Sys.h"

CCField::CCField() {
  name = "ccfield";
  // The screen's size in the controls' (scaled) units: more than the screen, and never drawn.
  AddChild(std::make_shared<HitArea>(Sys::screen ? Sys::screen->width : 0, Sys::screen ? Sys::screen->hight : 0));
  On(EventType::ADDED_TO_STAGE, [this](DisplayEvent& e) {
    if (e.target == this) Hook(GetStage());
  });
  On(EventType::REMOVED_FROM_STAGE, [this](DisplayEvent& e) {
    if (e.target == this) Unhook();
  });
}

CCField::~CCField() {
  if (stage_ && stage_ == Stage::Current()) Unhook();
}

void CCField::Hook(Stage* stage) {
  Unhook();
  if (!stage) return;
  stage_ = stage;
  std::weak_ptr<DisplayObject> self = weak_from_this();
  for (EventType t : {EventType::MOUSE_DOWN, EventType::MOUSE_UP, EventType::RIGHT_CLICK, EventType::MIDDLE_CLICK,
                      EventType::MOUSE_WHEEL})
    ids_.push_back(stage->On(t, [self](DisplayEvent& e) {
      if (auto me = self.lock()) static_cast<CCField*>(me.get())->OnMouse(e);
    }));
}

void CCField::Unhook() {
  if (stage_)
    for (int id : ids_) stage_->Off(id);
  ids_.clear();
  stage_ = nullptr;
}

void CCField::OnMouse(DisplayEvent& e) {
  if (Gh::MULT < 1) return;  // slow motion: a death header or an end pop-up
  GrubwickTheGame* g = Game::g;
  PlayerLogic* pl = g && g->logic ? g->logic->player_logic.get() : nullptr;
  if (!pl) return;
  switch (e.type) {
    case EventType::MOUSE_DOWN:
      // A press on a control (the pause button) is that control's touch, not a shot as well.
      if (TouchInputs::ControlOf(e.target) == 0) pl->fire(true);
      return;
    case EventType::MOUSE_UP: return pl->fire(false);
    case EventType::RIGHT_CLICK: return pl->action(true);
    case EventType::MIDDLE_CLICK: return pl->reload(true);
    case EventType::MOUSE_WHEEL:
      // Heroes change only in a running round with nothing over it.
      if (g->logic->condition == 0 && !IngamePopMenu::Open()) pl->SwitchHero();
      return;
    default: return;
  }
}
