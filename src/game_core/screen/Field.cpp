#include "game_core/screen/Field.h"

#include <cmath>

#include "Game.h"
#include "amap/Map.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/screen/fxsfield/IFxMc.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"

Field::Field() = default;

void Field::InitRoom(Room&) {
  alpha = 1;
  touchable = false;
  Sys::Out("Initing STR field", "Field");
  double s = Game::screen ? Game::screen->game_scale : 1;
  scale_x = scale_y = s;
  Clean();
  layers.clear();
  for (int i = 0; i < LAYERS; ++i) layers.push_back(std::static_pointer_cast<Sprite>(AddChild(std::make_shared<Sprite>())));
  Gh::LIGHT = false;
  guiField = std::static_pointer_cast<Sprite>(AddChild(std::make_shared<Sprite>()));
}

void Field::InitLight(uint32_t) {}

void Field::Clean() {
  Gh::LIGHT = false;
  RemoveChildren();
  layers.clear();
  guiField.reset();
  bck.reset();
}

void Field::View(double vx, double vy) {
  const ScreenGame* sg = Game::screen;
  double s = sg ? sg->game_scale : 1;
  x = -std::floor(vx * s + 0.5) + (sg ? sg->game_off_x : 0);
  y = -std::floor(vy * s + 0.5) + (sg ? sg->game_off_y : 0);
}

void Field::CallBigMapMaker() {}

void Field::MapBitField(MapBit&, bool) {}

void Field::UnitField(Unit&, bool) {}

void Field::DrawWater() {
  const Room* room = Game::g && Game::g->map ? Game::g->map->room.get() : nullptr;
  water_rect_ = room ? WaterRectOf(*room) : Rect2{};
}

Rect2 Field::GetWaterRect() const { return water_rect_; }

Rect2 Field::WaterRectOf(const Room& room) {
  if (room.water_level == 0) return {};
  double left = room.min_x, right = room.max_x, bottom = room.max_y;
  return {left - 5, double(room.water_level), right - left + 10, bottom - room.water_level + 5};
}

void Field::RemoveGuiFG(const DisplayObjectPtr& element) {
  if (element && guiField) guiField->RemoveChild(element.get());
}

void Field::DrawBullet(FieldBullet&, bool) {}

void Field::AddRay(const DisplayObjectPtr&, bool) {}

void Field::AddMc(int layer, const DisplayObjectPtr& clip) { AddDo(layer, clip); }

void Field::AddDo(int layer, const DisplayObjectPtr& picture) {
  if (picture && layer >= 0 && layer < int(layers.size())) layers[size_t(layer)]->AddChild(picture);
}

void Field::TimeShaker(double) {}

void Field::ShowAllTextures() {}

void Field::RemoveIFxMc(IFxMc& clip) {
  clip.Stop();
  clip.RemoveFromParent();
}
