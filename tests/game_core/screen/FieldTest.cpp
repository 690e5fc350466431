#include <gtest/gtest.h>

#include <cmath>

#include "amap/Data.h"
#include "amap/LightMapCreator.h"
#include "game_core/screen/backs/BckBSSGpu.h"
#include "game_core/screen/backs/BckPixmage.h"
#include "game_core/screen/fieldunits/BasicUF.h"
#include "game_core/screen/mapbits/StrMapBit.h"
#include "platform/display/TiledImage.h"
#include "parts/weapons/FieldBullet.h"
#include "game_core/screen/ViewWorld.h"
#include "platform/gfx/PngEncoder.h"

namespace {
constexpr uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF, ORANGE = 0xFFFF8000, PURPLE = 0xFF800080;

// A picture whose top half is one colour and whose bottom half is clear.
PicturePtr TopHalf(int w, int h, uint32_t argb) {
  auto p = std::make_shared<Picture>(w, h, 0);
  for (int y = 0; y < h / 2; ++y)
    for (int x = 0; x < w; ++x) p->SetPixel32(x, y, argb);
  return p;
}

UnitPtr MakeUnit(const std::string& name, double x, double y, bool solid) {
  auto u = std::make_shared<Unit>(name, x, y, 0, 1, false);
  u->skins = 0;
  u->skin = 0;
  u->pivot_x = u->pivot_y = 4;
  u->solid = solid;
  return u;
}

SpritePtr LayerOf(Field& f, int n) { return f.Layer(n); }

bool Holds(const Sprite& layer, const DisplayObject* o) {
  for (const auto& c : layer.Children())
    if (c.get() == o) return true;
  return false;
}
}  // namespace

struct FieldRoom : ViewWorld {
  void SetUp() override {
    ViewWorld::SetUp();
    Atlas({{"b1_15_0", Solid(16, 16, RED)},
           {"b2_15_0", Solid(16, 16, GREEN)},
           {"b2_t0", Solid(16, 4, 0xFFFFFF00)},
           {"b3_15_0", TopHalf(16, 16, BLUE)},
           {"b4_15_0", Solid(15, 16, RED)},
           {"b5_15_0", Solid(16, 16, BLUE)},
           {"uboxy_0", Solid(8, 8, ORANGE)},
           {"ughost_0", Solid(8, 8, PURPLE)},
           {"wht_water", Solid(1, 1, 0xFF2040C0)},
           {"wht_rain", Solid(8, 8, 0)},
           {"wht_fog", Solid(8, 8, 0)},
           {"wht_snow", Solid(8, 8, 0)}});
    deco = MakeBit(1, false);
    wall = MakeBit(2, true);
    front = MakeBit(3, false);
  }
  BitPtr deco, wall, front;
};

TEST_F(FieldRoom, ChildrenStandInTheirOrderForLitAndUnlitRooms) {
  struct Case {
    uint32_t light;
    std::string weather;
    std::vector<std::string> order;  // b: weather back, L: layers, t: weather top, m: light map, g: in-field GUI
    int kind;
  } cases[] = {
      {0xFFFFFF, "", {"L", "g"}, 0},
      {0xFFFFFF, "wthr_rain", {"b", "L", "g", "t"}, 1},
      {0x404040, "wthr_fog", {"b", "L", "t", "m", "g"}, 2},
      {0x404040, "wthr_snow", {"b", "L", "t", "m", "g"}, 3},
  };
  for (const Case& c : cases) {
    R().light = c.light;
    R().weather = c.weather;
    field->InitRoom(R());
    std::vector<std::string> got;
    for (const auto& ch : field->Children()) {
      const DisplayObject* o = ch.get();
      got.push_back(o == field->weather_back.get() ? "b"
                    : o == field->layers.get()      ? "L"
                    : o == field->weather_top.get() ? "t"
                    : o == field->light_map.get()   ? "m"
                    : o == field->guiField.get()    ? "g"
                                                    : "?");
    }
    EXPECT_EQ(got, c.order) << c.weather;
    EXPECT_EQ(field->weather_type, c.kind);
    EXPECT_EQ(Gh::LIGHT, c.light != 0xFFFFFF);
    EXPECT_EQ(field->layers->NumChildren(), Field::LAYERS);
    EXPECT_FALSE(field->touchable);
  }
}

TEST_F(FieldRoom, TheFieldDrawsTheRoomItIsGivenWithOrWithoutARound) {
  // A room of its own, not the round's current one: its bits bake and draw, its tags decide the tops.
  BitPtr grass = MakeBit(2, true);
  grass->tops = 1;
  for (bool with_round : {true, false}) {
    if (!with_round) Game::g.Leave(round.get());
    Room other("other");
    other.field.Place(3, 2, 1, deco, 0, 1, "", other.name);
    other.field.Place(5, 2, 4, grass, 0, 1, "", other.name);
    other.SetTag(1, 5, 1);  // a tile above the grass: no top for it
    field->InitRoom(other);
    ASSERT_TRUE(field->bigback_image) << with_round;
    EXPECT_EQ(other.big_back, Room::IT_POSSIBLE);
    EXPECT_EQ(R().big_back, Room::DON_KNOW);  // the round's room was never touched
    MapBitPtr tile = other.Tile(5, 2, 4);
    field->MapBitField(*tile, true);
    EXPECT_EQ(tile->top, -1);
    Frame();
    EXPECT_EQ(At(56, 40), RED) << with_round;
    EXPECT_EQ(At(88, 40), GREEN) << with_round;
    field->Clean();
  }
  Game::g.Enter(round.get());
}

TEST_F(FieldRoom, WeatherNamesWithoutAKindShowNoSheets) {
  for (const char* name : {"wthr_clean", "wthr_storm", "", "rain", "wthr_snowy"}) {
    R().weather = name;
    field->InitRoom(R());
    EXPECT_EQ(field->weather_type, 0) << name;
    EXPECT_FALSE(field->weather_top || field->weather_back) << name;
  }
}

TEST_F(FieldRoom, DecorationsUnitsAndFrontBitsDrawInLayerOrder) {
  Put(1, 3, 2, deco);   // baked, at the very bottom
  Put(8, 3, 2, front);  // a front bit: drawn over the units, never baked
  auto solid = Put(4, 5, 2, wall);
  field->InitRoom(R());
  auto top = R().Tile(3, 2, 8);
  EXPECT_TRUE(top->f_me) << "a front-layer bit must keep its own picture";
  EXPECT_FALSE(R().Tile(3, 2, 1)->f_me);
  field->MapBitField(*top, true);
  field->MapBitField(*solid, true);
  UnitPtr box = MakeUnit("boxy", 56, 40, true);     // layer 5: over the baked bits, under the front bit
  UnitPtr ghost = MakeUnit("ghost", 88, 40, false);  // layer 3: behind the solid bits
  field->UnitField(*box, true);
  field->UnitField(*ghost, true);
  Frame();
  EXPECT_EQ(At(50, 46), RED);
  EXPECT_EQ(At(56, 42), ORANGE);
  EXPECT_EQ(At(56, 37), BLUE);
  EXPECT_EQ(At(49, 33), BLUE);
  EXPECT_EQ(At(88, 40), GREEN);
  EXPECT_EQ(At(40, 40), 0xFF000000u);
  // A re-bake (a new device context) keeps the baked picture at the bottom of layer 0.
  field->CallBigMapMaker();
  Frame();
  EXPECT_EQ(LayerOf(*field, 0)->GetChildAt(0), field->bigback_image);
  EXPECT_EQ(At(56, 42), ORANGE);
  EXPECT_EQ(At(56, 37), BLUE);
}

TEST_F(FieldRoom, OneDecorativeBitBakesIntoATextureOfItsSizeAtItsCell) {
  auto mb = Put(0, 3, 2, deco);
  field->InitRoom(R());
  ASSERT_TRUE(Field::BIG_BACK_TEXTURE);
  EXPECT_EQ(Field::BIG_BACK_TEXTURE->width, 16);
  EXPECT_EQ(Field::BIG_BACK_TEXTURE->height, 16);
  EXPECT_EQ(field->bigback_image->x, 48);
  EXPECT_EQ(field->bigback_image->y, 32);
  EXPECT_EQ(R().big_back, Room::IT_POSSIBLE);
  EXPECT_FALSE(mb->f_me);
  ASSERT_TRUE(mb->visual);  // the picture made for the bake stays the bit's, shown nowhere
  EXPECT_FALSE(dynamic_cast<DisplayObject*>(mb->visual.get())->Parent());
  EXPECT_TRUE(Logged("[Field.MakeBigMap] BigMap created! WH: 16 16"));
  Frame();
  EXPECT_EQ(At(48, 32), RED);
  EXPECT_EQ(At(63, 47), RED);
  EXPECT_EQ(At(64, 47), 0xFF000000u);
}

TEST_F(FieldRoom, ARoomOfSolidBitsBakesNothingAndIsNeverTriedAgain) {
  auto mb = Put(4, 1, 1, wall);
  field->InitRoom(R());
  EXPECT_FALSE(Field::BIG_BACK_TEXTURE);
  EXPECT_EQ(R().big_back, Room::DONT_TRY);
  EXPECT_TRUE(mb->f_me);
  EXPECT_TRUE(Logged("[Field.MakeBigMap] It is impossible to create BigMap"));
  Put(0, 3, 3, deco);
  field->InitRoom(R());  // entering again: not even a bakeable room is tried
  field->CallBigMapMaker();
  EXPECT_FALSE(Field::BIG_BACK_TEXTURE);
  EXPECT_EQ(Count("BigMap it is imposseble"), 2);
  EXPECT_TRUE(R().Tile(3, 3, 0)->f_me);
}

TEST_F(FieldRoom, BakesOnlyBelow2048PixelsAndNeverLogicBits) {
  BitPtr narrow = MakeBit(4, false, 15, 16);
  BitPtr logic = MakeBit(5, false);
  logic->logic = true;
  // From the left edge of cell 0 to the right edge of a 16 (or 15) pixel bit in cell 127.
  for (auto [last, baked] : {std::pair{deco, false}, std::pair{narrow, true}}) {
    round->map = std::make_shared<Map>();
    Put(0, 0, 0, deco);
    Put(0, 127, 0, last);
    Put(7, 10, 0, logic);
    field->InitRoom(R());
    EXPECT_EQ(bool(Field::BIG_BACK_TEXTURE), baked);
    EXPECT_EQ(R().big_back, baked ? Room::IT_POSSIBLE : Room::DONT_TRY);
    EXPECT_EQ(R().Tile(127, 0, 0)->f_me, !baked);
    EXPECT_TRUE(R().Tile(10, 0, 7)->f_me);
    if (baked) {
      EXPECT_EQ(Field::BIG_BACK_TEXTURE->width, 2047);
    }
  }
}

TEST_F(FieldRoom, ARemovedBakedBitIsGoneFromTheNextFrame) {
  Put(0, 3, 2, deco);
  auto gone = Put(0, 5, 2, deco);
  field->InitRoom(R());
  Frame();
  ASSERT_EQ(At(85, 40), RED);
  // What the map logic does when a script or a blow destroys the tile.
  round->map->SwitchMapBit(5, 2, 0, 0, 1, nullptr);
  field->MapBitField(*gone, false);
  EXPECT_TRUE(field->BakePending());
  Frame();
  EXPECT_EQ(At(85, 40), 0xFF000000u);
  EXPECT_EQ(At(50, 40), RED);
  EXPECT_FALSE(field->BakePending());
}

TEST_F(FieldRoom, ARefreshedBakedBitIsBakedAgainNotDrawnTwice) {
  auto mb = Put(0, 3, 2, deco);
  field->InitRoom(R());
  // A script's "rotation": the picture is removed and added again.
  mb->rotation = M_PI / 2;
  field->MapBitField(*mb, false);
  field->MapBitField(*mb, true);
  EXPECT_EQ(LayerOf(*field, 0)->NumChildren(), 1);  // only the baked picture
  Frame();
  EXPECT_EQ(At(50, 40), RED);
  EXPECT_EQ(Count("BigMap cooking"), 2);
  // Grown past the limit, the bit cannot be baked any more and is drawn on its own.
  mb->scale = 200;
  field->MapBitField(*mb, false);
  field->MapBitField(*mb, true);
  Frame();
  EXPECT_EQ(R().big_back, Room::DONT_TRY);
  EXPECT_FALSE(field->bigback_image);
  EXPECT_EQ(LayerOf(*field, 0)->NumChildren(), 1);
  EXPECT_EQ(LayerOf(*field, 0)->GetChildAt(0).get(), dynamic_cast<DisplayObject*>(mb->visual.get()));
  // Coming back into the room: no bake is tried, and the bit still shows.
  field->InitRoom(R());
  EXPECT_EQ(LayerOf(*field, 0)->NumChildren(), 1);
  EXPECT_EQ(LayerOf(*field, 0)->GetChildAt(0).get(), dynamic_cast<DisplayObject*>(mb->visual.get()));
}

TEST_F(FieldRoom, TheLightMapMultipliesTheFieldAtTheViewSize) {
  Put(0, 3, 2, deco);
  Put(0, 9, 2, deco);
  R().light = 0x808080;
  R().lights.push_back(std::make_shared<Light>(Light::omni, 56, 40, 0));  // over the first bit
  field->InitRoom(R());
  Frame();
  ASSERT_TRUE(field->light_map);
  EXPECT_EQ(field->light_map->blend, BlendMode::MULTIPLY);
  uint32_t far = At(152, 40), near = At(56, 40);
  EXPECT_NEAR(double((far >> 16) & 0xFF), 128, 1);  // the ambient colour alone: red times one half
  EXPECT_EQ(far & 0xFFFF, 0u);
  EXPECT_GT((near >> 16) & 0xFF, 200u);  // under the light
  EXPECT_EQ(At(20, 20), 0xFF000000u);    // black stays black
  for (int q : {1, 4, 16}) {
    MapServices::services.QualitySetting = [q] { return q; };
    field->InitRoom(R());
    field->View(0, 0);
    ASSERT_TRUE(field->light_map->texture);
    EXPECT_EQ(field->light_map->texture->width, 192 / q) << q;
    EXPECT_DOUBLE_EQ(field->light_map->Width(), 192) << q;  // stretched over the whole view
    EXPECT_DOUBLE_EQ(field->light_map->Height(), 192) << q;
  }
}

TEST_F(FieldRoom, WeatherTilingsMoveByTheirKindEveryFrame) {
  struct Case {
    const char* name;
    double back_dx, back_dy, top_dx, top_dy;
  } cases[] = {
      {"wthr_rain", 0, 4, -0.2, 5},
      {"wthr_fog", -0.1, -0.1, 0.2, 0},
      {"wthr_snow", 0.1, 0.2, 0.2, 0.4},
  };
  for (const Case& c : cases) {
    R().weather = c.name;
    field->InitRoom(R());
    ASSERT_TRUE(field->weather_top && field->weather_back);
    double top0 = field->weather_top->offset_x;
    EXPECT_GE(top0, std::floor(8 * 0.2 + 0.5)) << c.name;  // a random start within the tile
    EXPECT_LE(top0, 8) << c.name;
    EXPECT_EQ(field->weather_back->offset_x, 0);
    for (int i = 0; i < 10; ++i) field->View(12.34, -5.67);
    EXPECT_NEAR(field->weather_back->offset_x, 10 * c.back_dx, 1e-9) << c.name;
    EXPECT_NEAR(field->weather_back->offset_y, 10 * c.back_dy, 1e-9) << c.name;
    EXPECT_NEAR(field->weather_top->offset_x, top0 + 10 * c.top_dx, 1e-9) << c.name;
    EXPECT_NEAR(field->weather_top->offset_y, 10 * c.top_dy, 1e-9) << c.name;
    EXPECT_DOUBLE_EQ(field->weather_top->x, 12.3);
    EXPECT_DOUBLE_EQ(field->weather_back->y, -5.7);
    EXPECT_DOUBLE_EQ(field->weather_back->area_width, 192);
  }
}

TEST_F(FieldRoom, WeatherSheetsDriftOnScreen) {
  auto drop = Solid(8, 8, 0);
  drop->SetPixel32(0, 0, 0xFFFFFFFF);
  Atlas({{"wht_rain", drop}, {"wht_fog", drop}, {"wht_snow", drop}});
  // The back sheet's drop of the tile at the view's corner, after some frames: the fill moves by whole
  // pixels of its offset (rain 4 down a frame, fog a tenth up and left, snow a tenth right and a fifth down).
  struct Case {
    const char* weather;
    int frames, x, y;
  } cases[] = {{"wthr_rain", 1, 0, 4}, {"wthr_rain", 2, 0, 0}, {"wthr_snow", 11, 1, 2}, {"wthr_fog", 10, 7, 7}};
  for (const Case& c : cases) {
    R().weather = c.weather;
    field->InitRoom(R());
    field->weather_top->visible = false;
    for (int i = 0; i < c.frames; ++i) Frame();
    EXPECT_EQ(h.ReadPixel(c.x, c.y), 0xFFFFFFFFu) << c.weather << " " << c.frames;
    EXPECT_EQ(h.ReadPixel(c.x + 1, c.y + 1), 0xFF000000u) << c.weather;
    if (c.x || c.y) {
      EXPECT_EQ(h.ReadPixel(0, 0), 0xFF000000u) << c.weather;
    }
  }
}

TEST_F(FieldRoom, TheViewStandsOnWholeScreenPixels) {
  field->InitRoom(R());
  field->View(10.4, 3.6);
  EXPECT_EQ(field->x, -10 - OFF);
  EXPECT_EQ(field->y, -4 - OFF);
  field->View(-2.5, 0.5);
  EXPECT_EQ(field->x, 2 - OFF);
  EXPECT_EQ(field->y, -1 - OFF);
}

TEST_F(FieldRoom, WaterSpansTheRoomAndBobsByHalfAPixel) {
  R().water_level = 64;
  R().min_x = 0;
  R().max_x = 100;
  R().max_y = 150;
  field->InitRoom(R());
  field->DrawWater();
  ASSERT_TRUE(field->water);
  Rect2 r = field->GetWaterRect();
  EXPECT_EQ(r.x, -5);
  EXPECT_EQ(r.y, 64);
  EXPECT_EQ(r.width, 110);
  EXPECT_EQ(r.height, 91);
  Rect2 b = field->water->GetBounds(field.get());
  EXPECT_DOUBLE_EQ(b.width, 110);
  EXPECT_DOUBLE_EQ(b.height, 91);
  EXPECT_EQ(field->water->Parent(), LayerOf(*field, Map::LAYER_ABSOLUT_TOP).get());
  Frame();
  EXPECT_EQ(At(50, 64), 0xFF2040C0u);
  EXPECT_EQ(At(20, 154), 0xFF2040C0u);
  EXPECT_EQ(At(50, 63), 0xFF000000u);
  EXPECT_EQ(At(50, 155), 0xFF000000u);
  Gh::WATER = 64;
  for (double t = 0; t < 3; t += 0.05) {
    Gh::TIME = t;
    field->View(0, 0);
    EXPECT_LE(std::fabs(field->water->y - 64), 0.5);
  }
  R().water_level = 0;
  field->DrawWater();
  EXPECT_FALSE(field->water);
  EXPECT_EQ(LayerOf(*field, Map::LAYER_ABSOLUT_TOP)->NumChildren(), 0);
}

struct FieldBackground : FieldRoom {
  static constexpr const char* PARALLAX = "$bbs_0-0-8-2_0-2-8-6_8-0-2-8_t";
  static constexpr uint32_t NEAR_A = 0xFF10A010, NEAR_B = 0xFF20C020, FAR = 0xFF3030D0, SKY = 0xFFF0C080;
  void SetUp() override {
    FieldRoom::SetUp();
    auto par = std::make_shared<Picture>(10, 8, 0);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) par->SetPixel32(x, y, x >= 8 ? SKY : y < 2 ? (x == 0 ? NEAR_A : NEAR_B) : FAR);
    Atlas({{"bcgplain", Solid(4, 4, PURPLE)}, {std::string("bcg") + PARALLAX, par}});
    for (const std::string& n : {std::string("plain"), std::string(PARALLAX), std::string("ab"), std::string("none")})
      ASSERT_TRUE(FileSystem::WriteAtomic(h.Options().folder_app + "textures/backgrounds/" + n + ".png",
                                          PngEncoder::Encode(*Solid(2, 2, RED))));
  }
};

TEST_F(FieldBackground, APlainBackgroundFillsTheViewAndStandsStill) {
  R().background = "plain";
  field->InitRoom(R());
  ASSERT_TRUE(std::dynamic_pointer_cast<BckPixmage>(field->bck));
  EXPECT_EQ(field->GetChildAt(0), std::dynamic_pointer_cast<DisplayObject>(field->bck));
  for (double cx : {0.0, 37.0}) {
    Frame(cx, 11);
    EXPECT_EQ(h.ReadPixel(0, 0), PURPLE);
    EXPECT_EQ(h.ReadPixel(159, 159), PURPLE);
  }
}

TEST_F(FieldBackground, NamesThatAreNoneShortMissingOrNotPlainShowNothing) {
  // Files exist for "none" and "ab": those names stay but show nothing; the others' files are missing
  // (or the name is refused) and the room's name is emptied.
  for (auto [name, kept] : {std::pair{"none", "none"}, {"ab", "ab"}, {"x", ""}, {"gone", ""}, {"../plain", ""}, {"", ""}}) {
    R().background = name;
    field->InitRoom(R());
    EXPECT_FALSE(field->bck) << name;
    EXPECT_EQ(R().background, kept) << name;
  }
}

TEST_F(FieldBackground, ParallaxStripsScrollAndSinkWithTheCamera) {
  R().background = PARALLAX;
  field->InitRoom(R());
  auto back = std::dynamic_pointer_cast<BckBSSGpu>(field->bck);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->w_b1, 8);
  EXPECT_EQ(back->w_b2, 8);
  back->maxY(0);  // what the room's camera does
  Frame(0, 0);
  // Both strips end one field pixel below the screen: the near one in the last row, the far one above it.
  EXPECT_EQ(h.ReadPixel(0, 159), NEAR_A);  // screen x 0 is field x 16: column 0 of a near tile
  EXPECT_EQ(h.ReadPixel(1, 159), NEAR_B);
  EXPECT_EQ(h.ReadPixel(3, 158), FAR);
  EXPECT_EQ(h.ReadPixel(3, 155), FAR);
  EXPECT_EQ(h.ReadPixel(3, 154), SKY);
  EXPECT_EQ(h.ReadPixel(100, 10), SKY);
  // The camera 10 pixels right and 20 up: the near strip moved 2 pixels left and sank out of sight, the
  // far one sank by 1.4.
  Frame(10, -20);
  EXPECT_DOUBLE_EQ(back->back_1->x, -2);
  EXPECT_DOUBLE_EQ(back->back_1->y, 179);
  EXPECT_DOUBLE_EQ(back->back_2->y, 178.4);
  EXPECT_EQ(h.ReadPixel(6, 159), FAR);
  EXPECT_EQ(h.ReadPixel(3, 156), FAR);
  EXPECT_EQ(h.ReadPixel(3, 155), SKY);
}

TEST_F(FieldBackground, ParallaxDriftWrapAndRegionsKeptForTheRound) {
  R().background = PARALLAX;
  R().back_speed = 3;
  field->InitRoom(R());
  auto back = std::dynamic_pointer_cast<BckBSSGpu>(field->bck);
  back->maxY(0);
  back->Camera(0, 0);
  double n0 = back->back_1->x, f0 = back->back_2->x;
  back->Camera(0, 0);
  EXPECT_NEAR(back->back_1->x - n0, -0.6, 1e-9);
  EXPECT_NEAR(back->back_2->x - f0, -0.42, 1e-9);
  R().back_speed = 0;
  back->maxY(0);
  back->Camera(-10, 0);  // no drift any more: negative camera positions wrap like positive ones
  EXPECT_NEAR(back->back_1->x, 2 - back->w_b1, 1e-9);
  const TextureAtlas::Region* b1 = TextureAtlas::Current()->Find(std::string("bcg") + PARALLAX + "b1");
  ASSERT_TRUE(b1);
  IntRect first = b1->rect;
  field->InitRoom(R());  // a second room with the same background reuses the regions
  EXPECT_EQ(TextureAtlas::Current()->Find(std::string("bcg") + PARALLAX + "b1")->rect.x, first.x);
  EXPECT_EQ(first.width, 8);
  EXPECT_EQ(first.height, 2);
}

TEST_F(FieldRoom, UnitsGoToTheirLayerAndLeaveItOffScreen) {
  UnitPtr back = MakeUnit("boxy", 10, 10, true);
  back->data.Set(Data::FORCE_BACK, true);
  UnitPtr main = MakeUnit("boxy", 30, 10, true);
  field->InitRoom(R());
  field->UnitField(*back, true);
  field->UnitField(*main, true);
  auto* bv = dynamic_cast<DisplayObject*>(back->visual.get());
  ASSERT_TRUE(bv);
  EXPECT_TRUE(Holds(*LayerOf(*field, Map::LAYER_U_BACK), bv));
  EXPECT_TRUE(Holds(*LayerOf(*field, Map::LAYER_U_MAIN), dynamic_cast<DisplayObject*>(main->visual.get())));
  // Added again while it has a visual: only moved.
  auto kept = back->visual;
  back->x = 77;
  field->UnitField(*back, true);
  EXPECT_EQ(back->visual, kept);
  EXPECT_EQ(bv->x, 77);
  EXPECT_EQ(LayerOf(*field, Map::LAYER_U_BACK)->NumChildren(), 1);
  field->UnitField(*back, false);
  EXPECT_FALSE(back->visual);
  EXPECT_EQ(LayerOf(*field, Map::LAYER_U_BACK)->NumChildren(), 0);
  field->UnitField(*back, false);  // not there: nothing happens
  field->UnitField(*back, true);   // a new visual, never the old one
  EXPECT_NE(back->visual, kept);
}

TEST_F(FieldRoom, BitPicturesAndTheirDecorationsComeAndGoByName) {
  wall->tops = 1;
  wall->top_off = -4;
  wall->bottoms = 1;
  Atlas({{"b2_15_0", Solid(16, 16, GREEN)}, {"b2_b0", Solid(16, 4, BLUE)}, {"b2_t0", Solid(16, 4, RED)}});
  auto mb = Put(4, 5, 2, wall);
  mb->top = -1;
  field->InitRoom(R());
  R().SetTag(1, 5, 1);  // a tagged cell above: no top, but a bottom
  field->MapBitField(*mb, true);
  EXPECT_EQ(mb->top, -1);
  EXPECT_EQ(mb->bottom, 0);
  SpritePtr deco = LayerOf(*field, Map::LAYER_AUTO_TOP_MB);
  ASSERT_EQ(deco->NumChildren(), 1);
  auto bottom = std::dynamic_pointer_cast<Image>(deco->GetChildByName("5_b2"));
  ASSERT_TRUE(bottom);
  EXPECT_EQ(Shown(*bottom), "b2_b0");
  EXPECT_EQ(bottom->x, 80);
  EXPECT_EQ(bottom->y, 3 * 16 - 4);
  ASSERT_TRUE(LayerOf(*field, 4)->GetChildByName("5_2_4"));
  // A script's refresh: removed, then added; edge, skin and decorations are kept.
  int edge = mb->edge, skin = mb->skin;
  field->MapBitField(*mb, false);
  EXPECT_FALSE(mb->visual);
  EXPECT_EQ(deco->NumChildren(), 0);
  EXPECT_EQ(LayerOf(*field, 4)->NumChildren(), 0);
  R().ClearTag(5, 1);  // the tag goes away: still no top, decorations were chosen once
  field->MapBitField(*mb, true);
  EXPECT_EQ(mb->edge, edge);
  EXPECT_EQ(mb->skin, skin);
  EXPECT_EQ(mb->top, -1);
  EXPECT_EQ(deco->NumChildren(), 1);
  field->MapBitField(*mb, false);
  field->MapBitField(*mb, false);  // nothing left to remove: nothing happens
  EXPECT_EQ(deco->NumChildren(), 0);
}

TEST_F(FieldRoom, GuiElementsBulletsAndBeamsComeAndGo) {
  field->InitRoom(R());
  auto hint = std::make_shared<Sprite>();
  field->guiField->AddChild(hint);
  field->RemoveGuiFG(hint);
  EXPECT_EQ(field->guiField->NumChildren(), 0);
  FieldBullet b;
  b.pix = std::make_shared<Image>();
  field->DrawBullet(b, true);
  auto beam = std::make_shared<Image>();
  field->AddRay(beam, true);
  EXPECT_EQ(LayerOf(*field, Map::LAYER_FX)->NumChildren(), 2);
  field->DrawBullet(b, false);
  field->AddRay(beam, false);
  field->AddRay(beam, false);
  EXPECT_EQ(LayerOf(*field, Map::LAYER_FX)->NumChildren(), 0);
}

TEST_F(FieldRoom, CleanDropsEverythingButLeavesTheObjectsTheirVisuals) {
  auto mb = Put(0, 1, 1, deco);
  UnitPtr box = MakeUnit("boxy", 30, 10, true);
  R().light = 0x202020;
  R().weather = "wthr_snow";
  field->InitRoom(R());
  field->UnitField(*box, true);
  auto visual = box->visual;
  field->Clean();
  EXPECT_EQ(field->NumChildren(), 0);
  EXPECT_FALSE(field->layers || field->guiField || field->light_map || field->l || field->unitGetter);
  EXPECT_FALSE(Field::BIG_BACK_TEXTURE);
  EXPECT_FALSE(Gh::LIGHT);
  EXPECT_EQ(box->visual, visual);  // a valid object, shown nowhere
  EXPECT_FALSE(dynamic_cast<DisplayObject*>(visual.get())->OnStage());
  visual->Frame();
  ASSERT_TRUE(mb->visual);
}
