#include "parts/PartsWorld.h"
#include "parts/uman/UmanIconDrawer.h"
#include "parts/uman/UmanPatternMaking.h"
#include "parts/weapons/FinishWeapons.h"

namespace {
struct HeroPicturesWorld : PartsWorld {
  // A template with a mid grey, a white and a clear pixel, a 2 x 2 red face and one item per slot.
  void OwnPictures() {
    Picture albi(10, 10, 0xFFFFFFFF);
    albi.SetPixel32(1, 1, 0xFF808080);
    albi.SetPixel32(2, 2, 0);
    AppPng("textures/uman/albi.png", albi);
    AppPng("textures/uman/faces/f.png", Picture(2, 2, 0xFFFF0000));
    AppPng("textures/uman/wear/hx.png", Picture(3, 3, 0xFF00FF00));
    AppPng("textures/uman/wear/bx.png", Picture(21, 8, 0xFF0000FF));
    AppPng("textures/uman/wear/lx.png", Picture(7, 8, 0xFFFFFF00));
    App("wiki/clothes.xml", "<suits><head>hx</head><body>bx</body><legs>lx</legs></suits>");
  }
};
}  // namespace

TEST_F(HeroPicturesWorld, LayersAtTheirOffsetsOnProbePixels) {
  Start(false, false);
  OwnPictures();
  Game::coiner.Make();
  Game::wp.Make();
  Game::garderob.Make();
  Game::skill.Make();
  Game::uman.Make();
  Uman u(0, std::to_string(0xC86432) + ",hx,bx,lx,ak,-1,f,0");
  ASSERT_EQ(u.face, "f");
  EXPECT_EQ(u.LookName(), "plf13132850bxlxhx");
  PicturePtr t = UmanPatternMaking::Compose(u);
  ASSERT_EQ(t->width, 21);   // the body item reaches x 21
  ASSERT_EQ(t->height, 28);  // the legs item reaches y 28
  struct Probe {
    int x, y;
    uint32_t argb;
  };
  const Probe probes[] = {
      {1, 1, 0xFF643219},  // skin x grey 128: the tint multiplied by the template's shading
      {3, 3, 0xFFC86432},  // white keeps the skin colour
      {9, 9, 0xFFC86432},
      {6, 3, 0xFFFF0000},  // face at 5, 2
      {5, 2, 0xFF00FF00},  // head at 4, 0 over the face
      {4, 0, 0xFF00FF00},
      {7, 2, 0xFFC86432},  // right of the 3-wide head item
      {7, 20, 0xFF0000FF},  // the body item (0, 13, 8 rows) over the legs item
      {7, 21, 0xFFFFFF00},  // legs at 7, 20
      {13, 27, 0xFFFFFF00},
      {14, 27, 0},
      {0, 13, 0xFF0000FF},
      {20, 20, 0xFF0000FF},
      {0, 12, 0},
  };
  for (const Probe& p : probes) EXPECT_EQ(t->GetPixel32(p.x, p.y), p.argb) << p.x << "," << p.y;
  EXPECT_EQ(t->GetPixel32(2, 2), 0u);

  // All nude: the template, the tint and the face only.
  Uman bare(0, std::to_string(0xC86432) + ",nudehead,nudebody,nudelegs,ak,-1,f,0");
  PicturePtr b = UmanPatternMaking::Compose(bare);
  EXPECT_EQ(b->width, 10);
  EXPECT_EQ(b->height, 10);
  EXPECT_EQ(b->GetPixel32(5, 2), 0xFFFF0000u);
  EXPECT_EQ(b->GetPixel32(4, 0), 0xFFC86432u);
  EXPECT_EQ(b->GetPixel32(1, 1), 0xFF643219u);
  // fill_function keeps the texture for Clone and registers nothing.
  UmanPatternMaking kept(bare, true);
  EXPECT_EQ(kept.Clone()->pixels, b->pixels);
  EXPECT_TRUE(Unit::Units.empty());
}

TEST_F(HeroPicturesWorld, RoundCutRegistersTheLookAndTheIconIsTheStandingFrame) {
  Start(true);
  FinishWeapons();
  Umanity& r = *Game::uman;
  r.ReadLines("16760972,hkust,bsht,ljeans,ak,-1,calm,0", "", "");
  Uman& u = *r.umanity[0];
  const std::string look = u.LookName();
  EXPECT_EQ(look, "plcalm16760972bshtljeanshkust");
  PicturePtr tex = UmanPatternMaking::Compose(u);
  r.PrepareUmans();
  ASSERT_TRUE(Unit::Find(look));
  for (const char* frame : {"_0_stand_00", "_0_run_00", "_0_run_05", "_0_climb_03", "_0_hang_00", "_0_head"})
    EXPECT_TRUE(Unit::Bitmaps.count(look + frame)) << frame;
  PicturePtr stand = Unit::Bitmaps[look + "_0_stand_00"];
  ASSERT_EQ(stand->width, 24);
  // The head cell (4, 0) stands unturned at 7, 1 of the frame: the left eye of the face at 9, 4.
  EXPECT_EQ(stand->GetPixel32(12, 5), tex->GetPixel32(9, 4));
  EXPECT_NE(tex->GetPixel32(9, 4), tex->GetPixel32(8, 4));
  // A new unit of the hero takes the skeleton's sizes from the registered look.
  auto unit = u.GetUnit();
  EXPECT_DOUBLE_EQ(unit->pivot_x, 12);
  EXPECT_DOUBLE_EQ(unit->pivot_y, 16);
  EXPECT_EQ(unit->weapon, "ak");
  EXPECT_DOUBLE_EQ(u.unit->pivot_x, 12);
  // A hero of the same look with the jet pack does not hand its jet to the others.
  Uman twin(1, u.Line());
  twin.skill = Skills::jet_pack;
  twin.MakeUnit();
  UmanPatternMaking{twin};
  EXPECT_EQ(twin.unit->jet, 3);
  u.MakeUnit();
  EXPECT_EQ(u.unit->jet, 0);

  PicturePtr icon = u.MenuIcon();
  ASSERT_EQ(icon->width, 21);
  ASSERT_EQ(icon->height, 21);
  int drawn = 0;
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) {
      uint32_t want = stand->GetPixel32(x - 3, y - 1);
      EXPECT_EQ(icon->GetPixel32(x, y), want) << x << "," << y;
      drawn += (want >> 24) != 0;
    }
  EXPECT_GT(drawn, 50);
  EXPECT_EQ(Count("Cooking new icon for menu"), 1);
  EXPECT_EQ(u.MenuIcon(), icon);
  EXPECT_EQ(Count("Cooking new icon for menu"), 1);
  u.skin = 0x8C6040;
  PicturePtr darker = u.MenuIcon();
  EXPECT_EQ(Count("Cooking new icon for menu"), 2);
  EXPECT_NE(darker->pixels, icon->pixels);
  u.MenuIcon();
  EXPECT_EQ(Count("Cooking new icon for menu"), 2);
  EXPECT_TRUE(u.live);  // drawing an icon makes the unit anew
}
