#include "game_core/gui/DataBOard.h"

#include "game_core/gui/HeadLine.h"
#include "game_core/gui/MainBar.h"

DataBOard::DataBOard() {
  headline = std::make_shared<HeadLine>();
  mainBar = std::make_shared<MainBar>();
}

void DataBOard::ShakeAll() {
  if (headline) headline->Shaker();
}
