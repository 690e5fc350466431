#include "game_core/FxLogic.h"

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/screen/Field.h"
#include "game_core/screen/fxsfield/IFxMc.h"
#include "parts/fx/FxMachine.h"

void FxLogic::Frame() {}

void FxLogic::Clean() {}

void FxLogic::AddChip(int, int, double, double, double, double) {}

void FxLogic::AddChipRound(double, double, int, int, double) {}

void FxLogic::Chipper(double, double, double, double, double, int, int) {}

void FxLogic::OnsDeath(OnS&, int, int, double) {}

void FxLogic::OnsInsFire(OnS&) {}

void FxLogic::PlaceFx(double x, double y, double rotation, int fx_id, double scale, int layer) {
  GrubwickTheGame* g = Game::g;
  if (fx_id <= 0 || !g || !g->field || !g->fx || !g->fx->FxList) return;
  const std::vector<Fx>& kinds = g->fx->FxList->fx_vec;
  if (size_t(fx_id) >= kinds.size()) return;
  g->field->AddMc(layer, std::make_shared<IFxMc>(kinds[size_t(fx_id)], x, y, rotation, scale));
}
