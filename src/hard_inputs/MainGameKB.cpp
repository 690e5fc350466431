#include "hard_inputs/MainGameKB.h"

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "amap/Unit.h"
#include "game_core/Bonus.h"
#include "game_core/FieldGuiLogic.h"
#include "game_core/WinGameFunction.h"
#include "game_core/fzxphys/Fzx.h"
#include "game_core/gui/swf_pops/CallMapPopUpBuilder.h"
#include "game_core/screen/Field.h"
#include "platform/physics/PhysBody.h"
#include "hard_inputs/FakeMouse.h"
#include "playerdata/User.h"
#include "sys/Display.h"
#include "sys/GpuInitClass.h"
#include "sys/Sys.h"

namespace {
PlayerLogic* Player() { return Logic::Of<PlayerLogic>(); }
}  // namespace

MainGameKB::MainGameKB() {
  FakeMouse::Off();
  back_function = [] {
    if (Logic* logic = Logic::Now()) logic->BackButton();
  };
}

void MainGameKB::UnsetMe() {
  if (PlayerLogic* p = Player()) p->Stop();
}

namespace {
enum Act { UP, DOWN, LEFT, RIGHT, FIRE, JUMP, RELOAD, SWITCH, ACTION, BACK };

// One control of the player: direction bits left 1, down 2, right 4, up 8; the hero switch and back act
// on press only.
void Do(Act a, bool begin, PlayerLogic& p, const HardBoard::BackFn& back) {
  switch (a) {
    case UP: p.MoveDirHard(8, begin); break;
    case DOWN: p.MoveDirHard(2, begin); break;
    case LEFT: p.MoveDirHard(1, begin); break;
    case RIGHT: p.MoveDirHard(4, begin); break;
    case FIRE: p.fire(begin); break;
    case JUMP: p.jump(begin); break;
    case RELOAD: p.reload(begin); break;
    case SWITCH:
      if (begin) p.SwitchHero(1);
      break;
    case ACTION: p.action(begin); break;
    case BACK:
      if (begin && back) {
        HardBoard::BackFn fn = back;  // the call may replace the object and clear its function
        fn();
      }
      break;
  }
}

// The first binding equal to the control wins.
template <class T>
void Dispatch(const T& control, std::initializer_list<std::pair<const T*, Act>> bindings, bool begin,
              PlayerLogic& p, const HardBoard::BackFn& back) {
  for (const auto& [bound, act] : bindings)
    if (*bound == control) return Do(act, begin, p, back);
}
}  // namespace

void MainGameKB::GamePadInput(const std::string& c, bool begin) {
  PlayerLogic* p = Player();
  if (!p || !Game::user || c.empty()) return;  // an unbound control is ""
  const PadControls& k = Game::user->pad;
  Dispatch<std::string>(c,
                        {{&k.up, UP}, {&k.down, DOWN}, {&k.left, LEFT}, {&k.right, RIGHT}, {&k.fire, FIRE},
                         {&k.jump, JUMP}, {&k.r, RELOAD}, {&k.q, SWITCH}, {&k.e, ACTION}, {&k.back, BACK}},
                        begin, *p, back_function);
}

void MainGameKB::KeyboardInput(KeyEvent& e, bool begin) {
  if (through_function) {
    // A copy: the through function may take itself off (the cold start ends) while it runs.
    ThroughFn through = through_function;
    through(e);
  } else if (PlayerLogic* p = Player(); p && Game::user && e.key_code != 0) {
    const unsigned code = unsigned(e.key_code);
    KCControls k = Game::user->keyboard;
    k.ChekMe();  // a binding never set is the record's default
    Dispatch<unsigned>(code,
                       {{&k.up, UP}, {&k.down, DOWN}, {&k.left, LEFT}, {&k.right, RIGHT}, {&k.fire, FIRE},
                        {&k.jump, JUMP}, {&k.e, ACTION}, {&k.q, SWITCH}, {&k.r, RELOAD}},
                       begin, *p, back_function);
  }
  if (begin && Sys::DEBUG) Dev(e.key_code);
}

void MainGameKB::Dev(int key_code) {
  if (!Sys::DEBUG) return;
  GrubwickTheGame* g = Game::g;
  if (!Logic::Now()) return;
  Logic& logic = *Logic::Now();
  PlayerLogic* p = logic.player_logic.get();
  Unit* u = p ? p->mainunit.get() : nullptr;
  switch (key_code) {
    case 112:  // F1: the big bonus at the controlled unit
      if (u) {
        PhysVec at = u->f_body ? u->f_body->Position() : PhysVec{u->x, u->y};
        Bonus(Bonus::QV, MapPoint{at.x, at.y});
      }
      break;
    case 113:  // F2
      if (g->fzx) g->fzx->TurnOnDebug();
      break;
    case 114:  // F3
      if (g->field) g->field->ShowAllTextures();
      break;
    case 115:  // F4: the display's statistics
      if (Sys::screen && Sys::screen->gpu) Sys::screen->gpu->ToggleStats();
      break;
    case 116:  // F5
      g->RunRound();
      break;
    case 117:  // F6
      if (logic.gui_logic) logic.gui_logic->TestPin();
      break;
    case 118:  // F7: the room map centred on the controlled unit
      if (u && !logic.Ending()) CallMapPopUpBuilder{u};
      break;
    case 119:  // F8
      logic.WinGame();
      break;
    case 120:  // F9: the controlled unit dies in the player logic's next frame
      if (u) u->hp = 0;
      break;
    case 121:  // F10
      logic.SetNewSpeed(0.2);
      break;
    case 122:  // F11
      if (p) {
        p->godmode = !p->godmode;
        Sys::Out(std::string("GodMode: ") + (p->godmode ? "true" : "false"), "MainGameKB");
      }
      break;
    case 123:  // F12
      F12Function();
      break;
    default: break;
  }
}
