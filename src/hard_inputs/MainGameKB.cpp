#include "hard_inputs/MainGameKB.h"

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "hard_inputs/FakeMouse.h"
#include "playerdata/User.h"
#include "sys/Sys.h"

namespace {
PlayerLogic* Player() {
  GrubwickTheGame* g = Game::g;
  return g && g->logic ? g->logic->player_logic.get() : nullptr;
}
}  // namespace

MainGameKB::MainGameKB() {
  FakeMouse::Off();
  back_function = [] {
    if (Game::g && Game::g->logic) Game::g->logic->BackButton();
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
      if (begin && back) back();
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
    through_function(e);
    return;
  }
  PlayerLogic* p = Player();
  unsigned code = unsigned(e.key_code);
  if (p && Game::user && code != 0) {  // an unbound key is 0
    const KCControls& k = Game::user->keyboard;
    Dispatch<unsigned>(code,
                       {{&k.up, UP}, {&k.down, DOWN}, {&k.left, LEFT}, {&k.right, RIGHT}, {&k.fire, FIRE},
                        {&k.jump, JUMP}, {&k.e, ACTION}, {&k.q, SWITCH}, {&k.r, RELOAD}},
                       begin, *p, back_function);
  }
  if (begin && Sys::DEBUG) Dev(e.key_code);
}

void MainGameKB::Dev(int) {}
