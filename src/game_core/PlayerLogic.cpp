#include "game_core/PlayerLogic.h"

#include "Game.h"
#include "amap/Data.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PathTraker.h"
#include "game_core/PlayerTrack.h"
#include "game_core/fzxphys/Fzx.h"
#include "game_core/screen/Field.h"
#include "hard_inputs/MainGameKB.h"
#include "parts/uman/Uman.h"
#include "parts/uman/Umanity.h"
#include "playerdata/User.h"
#include "sys/HardInput.h"
#include "sys/Sys.h"
#include "sys/Wath.h"

PlayerLogic::PlayerLogic() { SetPlayerControl(); }

void PlayerLogic::SetPlayerControl() {
  if (!Sys::hardInput) return;
  Sys::hardInput->SetInputObject(std::make_shared<MainGameKB>());
}

void PlayerLogic::PlayerAppera(int x, int y) {
  GrubwickTheGame* g = Game::g;
  if (!Game::uman || Game::uman->Active() == 0) {
    if (g && g->logic) g->logic->EndRound();
    return;
  }
  transport = false;
  UmanPtr hero = Game::uman->NowUman(current_uman_id);
  if (!hero) return;
  mainunit = hero->GetUnit();
  if (!mainunit) return;
  current_uman_id = mainunit->data.Has(Data::UMAN_ID) ? int(mainunit->data.Num(Data::UMAN_ID)) : hero->id;
  mainunit->x = x;
  mainunit->y = y;
  if (g && g->logic && g->logic->pathTracker) g->logic->pathTracker->ForceEvent(PlayerTrack::EVENT_PLAYER_BORN);
  mainunit->jump = mainunit->fire = mainunit->reload = mainunit->solid_ground = false;
  if (g && g->fzx) {
    if (mainunit->f_body) g->fzx->DrawUnit(*mainunit, false);
    g->fzx->DrawUnit(*mainunit, true);
  }
  if (g && g->field) {
    if (mainunit->visual) g->field->UnitField(*mainunit, false);
    g->field->UnitField(*mainunit, true);
  }
  Sys::Out("Loading from CHP <" + Game::uman->ch_room + "> [" + std::to_string(x) + " x " + std::to_string(y) + "]",
           "PlayerLogic", true);
}

void PlayerLogic::fire(bool down) {
  if (!mainunit) return;
  mainunit->fire = down;
  if (!down) fire_pressed_ = false;
}

void PlayerLogic::jump(bool down) {
  if (mainunit) mainunit->jump = down;
}

void PlayerLogic::reload(bool down) {
  if (mainunit) mainunit->reload = down;
}

void PlayerLogic::action(bool) {}

void PlayerLogic::SetMoveDirection(int h, int v) {
  if (!mainunit) return;
  mainunit->h_move = h;
  mainunit->v_move = v;
}

void PlayerLogic::MoveDirHard(int bit, bool down) {
  if (bit < 0 || bit >= int(move_ba_.size())) return;
  move_ba_[size_t(bit)] = down ? 1 : 0;
  SetMoveDirection(Wath::WASD_BA_H(move_ba_), Wath::WASD_BA_V(move_ba_));
}

void PlayerLogic::SwitchHero(int) { fire_pressed_ = false; }

void PlayerLogic::Stop() {
  if (!mainunit) return;
  mainunit->fire = mainunit->jump = mainunit->reload = false;
  mainunit->h_move = mainunit->v_move = 0;
}

void PlayerLogic::Frame() {
  const Room* room = Game::g && Game::g->map ? Game::g->map->room.get() : nullptr;
  can_breath = room ? room->air : true;
  skipcam = false;
}

void PlayerLogic::RoomClean() {
  if (mainunit) mainunit->real_light.reset();
  mainunit.reset();
}

void PlayerLogic::Clean() {}
