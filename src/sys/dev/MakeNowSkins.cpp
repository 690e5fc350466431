/*
 * Lines up the menu icons without gaps, each starting where the widths before it end: widths 10
 * and 12 put the third at 22.
 */
#include "sys/dev/MakeNowSkins.h"

#include "Game.h"
#include "parts/uman/Uman.h"
#include "parts/uman/Umanity.h"
#include "sys/Sys.h"
#include "sys/dev/DevKit.h"
#include "sys/dev/DevSheets.h"

MakeNowSkins::MakeNowSkins() {
  if (!DevKit::On("MakeNowSkins") || !Game::uman) return;
  DisplayContainer row;
  double x = 0;
  Game::uman->Lambda([&](Uman& u) {
    auto icon = std::make_shared<Bitmap>(u.MenuIcon());
    icon->x = x;
    x += icon->Width();
    row.AddChild(icon);
  });
  DevSheets::Save(row, "now_skins.png");
}
