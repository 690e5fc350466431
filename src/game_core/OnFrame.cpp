#include "game_core/OnFrame.h"

#include "amap/OnS.h"

void OnFrame::Onsi(OnS&) {}

void OnFrame::OnsPop(OnS&) {}

void OnFrame::OnsCleanPop(OnS&) {}
