/*
 * Builds the round's parts one by one on the round it is given. The order matters: the map is read
 * before the catalogue filter that takes it, and the physics object exists before the two shape
 * initers that fill it.
 */
#include "game_core/GameIniter.h"

#include "Game.h"
#include "amap/Bit.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/BlocksAndUnitsFilter.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/MakeMeAtlas.h"
#include "game_core/fzxphys/CompoundProtosIniter.h"
#include "game_core/fzxphys/CustomShapeIniter.h"
#include "game_core/fzxphys/Fzx.h"
#include "game_core/gui/DaddyGui.h"
#include "game_core/screen/Field.h"
#include "parts/fx/FxMachine.h"
#include "parts/uman/Umanity.h"
#include "sys/floppy/BitBitmapReader.h"
#include "sys/floppy/UnitsBitmaps.h"

GameIniter::GameIniter(GrubwickTheGame& round) {
  GrubwickTheGame* g = &round;
  Bit::AllBitsLoader();
  Unit::AllUnitsLoader();
  g->map = std::make_shared<Map>();
  g->map->ReadMap(g->map_string);
  BlocksAndUnitsFilter{g->map.get()};
  BitBitmapReader();
  Bit::SetBitTags();
  UnitsBitmaps();
  if (Game::uman) Game::uman->PrepareUmans();
  g->fx = std::make_unique<FxMachine>();
  MakeMeAtlas{g};
  g->fzx = std::make_unique<Fzx>();
  CustomShapeIniter{*g->fzx};
  CompoundProtosIniter{*g->fzx};
  // A round without a view gets no field or gui, so code that uses them has to test for null.
  if (g->WithView()) {
    g->field = std::make_shared<Field>();
    g->gui = std::make_unique<DaddyGui>();
  }
}
