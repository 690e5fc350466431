/*
 * Puts the heads row and the main bar under one shared scale and alpha, and rebuilds the contents
 * of both on request without replacing either object.
 */
#include "game_core/gui/DataBOard.h"

#include "Game.h"
#include "game_core/gui/HeadLine.h"
#include "game_core/gui/MainBar.h"
#include "sys/ScreenGame.h"

DataBOard::DataBOard() {
  name = "databoard";
  scale_x = scale_y = Game::screen ? Game::screen->gui_scale : 1;
  touchable = false;
  headline = std::make_shared<HeadLine>();
  AddChild(headline);
  mainBar = std::make_shared<MainBar>();
  AddChild(mainBar);
}

void DataBOard::ShakeAll() {
  headline->Shaker();
  mainBar->Build();
}
