/*
 * Bakes effect clips and cuts particle sheets, then compares the resulting pictures, numbers and
 * names with values worked out by hand. Clips end up as named frames in the picture map of Fxs,
 * sheets as the skins returned by GetParticlesSkins, and block pictures as small regions inside an
 * existing atlas. The particle kinds and their counter are static, so they outlive a test and are
 * cleared in the fixture. A test must call Start first, and the kinds must be set before skins are
 * cut or block kinds are added.
 */
#include "amap/Bit.h"
#include "parts/PartsWorld.h"
#include "parts/fx/FxMachine.h"
#include "parts/fx/Fxs.h"
#include "parts/fx/Particle.h"
#include "sys/AtlasPacker.h"
#include "sys/TextureAtlas.h"
#include "amap/MapServices.h"

namespace {
// Empties the static particle list and counter before the base class tears down, because the tests
// check absolute sizes and kind numbers that leftovers would shift.
struct EffectsWorld : PartsWorld {
  void TearDown() override {
    Particle::P.clear();
    Particle::UID = 0;
    PartsWorld::TearDown();
  }
  // Stores each pixel's own coordinates in its colour, x in the green byte and y in the blue one,
  // so a cut piece shows where it came from: (3, 2) becomes 0xFF000302. Coordinates stay distinct
  // up to 255.
  static Picture Numbered(int w, int h) {
    Picture p(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) p.SetPixel32(x, y, 0xFF000000u | uint32_t(x << 8) | uint32_t(y));
    return p;
  }
};
}  // namespace

TEST_F(EffectsWorld, TenEffectsBakedFromTheShippedClips) {
  Start(true, false);
  FxMachine machine;
  EXPECT_EQ(Count("[FxMachine] Wroom-Wroom-Mofak"), 1);
  const Fxs& fx = *machine.FxList;
  // Entry 0 is a placeholder without picture or frames, which lets id 0 mean no effect; the ten
  // real effects sit at the index equal to their id.
  ASSERT_EQ(fx.fx_vec.size(), 11u);
  EXPECT_FALSE(fx.fx_vec[0].have_pic);
  EXPECT_EQ(fx.fx_vec[0].frames, 0);
  const char* names[] = {"", "hit", "bighit", "shtsml", "smoke", "fire", "bigblow", "tinsmoke", "tlaser", "blink", "blinks"};
  for (int i = 1; i <= 10; ++i) {
    const Fx& f = fx.fx_vec[size_t(i)];
    EXPECT_EQ(f.name, names[i]);
    EXPECT_EQ(f.id, i);
    EXPECT_TRUE(f.have_pic) << f.name;
    EXPECT_GT(f.frames, 0) << f.name;
    // Frames count from 1, so the name built from the frame count must exist and the next one must
    // not.
    EXPECT_TRUE(fx.fx_bitmaps->count(Fxs::FrameName(f.name, f.frames))) << f.name;
    EXPECT_FALSE(fx.fx_bitmaps->count(Fxs::FrameName(f.name, f.frames + 1))) << f.name;
  }
  const Fx& blow = fx.fx_vec[Fxs::BIGBLOW_ID];
  EXPECT_DOUBLE_EQ(blow.fps, 10);
  EXPECT_DOUBLE_EQ(blow.add_scale, 0.4);
  EXPECT_FALSE(blow.free_rotation);
  EXPECT_FALSE(blow.rotateble);
  const Fx& blink = fx.fx_vec[Fxs::BLINK_ID];
  EXPECT_DOUBLE_EQ(blink.fps, 4);
  EXPECT_DOUBLE_EQ(blink.add_fps, 3);
  EXPECT_FALSE(fx.fx_vec[Fxs::SHOOT_SMALL_ID].rotateble);

  // "hit" has twelve frames, named so that they sort in frame order; the marker gives the pivot.
  const Fx& hit = fx.fx_vec[Fxs::HIT_ID];
  EXPECT_EQ(hit.frames, 12);
  std::vector<std::string> keys;
  // The keys are taken in the map's own order and not sorted here. Without the leading zero
  // "hit_10" would come before "hit_2" and the comparison below would fail. The prefix test at
  // position 0 keeps "bighit_" out.
  for (const auto& [k, p] : *fx.fx_bitmaps)
    if (k.rfind("hit_", 0) == 0) keys.push_back(k);
  std::vector<std::string> want;
  for (int f = 1; f <= 12; ++f) want.push_back(Fxs::FrameName("hit", f));
  EXPECT_EQ(keys, want);
  EXPECT_EQ(want.front(), "hit_01");
  EXPECT_EQ(want[9], "hit_10");
  EXPECT_DOUBLE_EQ(hit.pivot_x, 4.5);
  EXPECT_DOUBLE_EQ(hit.pivot_y, 4.5);
  PicturePtr src = Sys::disk->OpenPng(Sys::disk->folder_app + "clips/fx_regularhit/03.png");
  ASSERT_TRUE(src);
  EXPECT_EQ(fx.fx_bitmaps->at("hit_03")->pixels, src->pixels);
  // Particles are set with the machine.
  EXPECT_EQ(Particle::P.size(), 12u);
}

TEST_F(EffectsWorld, ClipsWithoutMarkerOrFramesAndEffectKeywords) {
  Start(false, false);
  AppPng("clips/fx_fire/1.png", Picture(3, 2, 0xFFFF8000));
  AppPng("clips/fx_fire/2.png", Picture(5, 4, 0xFFFF4000));
  // Numeric order is 1, 2, 10, while text order would be 1, 10, 2 and would make fire_02 this 1
  // pixel picture instead of the 5 pixel wide one.
  AppPng("clips/fx_fire/10.png", Picture(1, 1, 0xFFFF0000));
  AppPng("clips/fx_fire/x.png", Picture(1, 1, 0xFF00FF00));  // not a frame
  App("clips/fx_blink/clip.xml", "<clip><marker x=\"2\" y=\"3.5\"/></clip>");
  // Cut off in the middle of a tag: the constructor must still finish, leaving this effect with 0
  // frames.
  App("clips/fx_bigblow/clip.xml", "<clip><marker");
  Fxs fx;
  const Fx& fire = fx.fx_vec[Fxs::FIRE_ID];
  EXPECT_EQ(fire.frames, 3);
  EXPECT_EQ(fx.fx_bitmaps->at("fire_02")->width, 5);  // each frame at the clip's size at that frame
  EXPECT_EQ(fx.fx_bitmaps->at("fire_03")->GetPixel32(0, 0), 0xFFFF0000u);  // "10.png" is the third
  EXPECT_DOUBLE_EQ(fire.pivot_x, 0);
  EXPECT_DOUBLE_EQ(fx.fx_vec[Fxs::BLINK_ID].pivot_y, 3.5);
  EXPECT_EQ(fx.fx_vec[Fxs::BIGBLOW_ID].frames, 0);
  EXPECT_EQ(fx.fx_vec[Fxs::HIT_ID].frames, 0);

  struct Case {
    const char* word;
    int id;
  };
  // Keywords are matched without regard to case and differ from the effects' names: "shoot_small"
  // gives 3, yet "shtsml", the name of effect 3, gives 0 like any unknown word.
  for (const Case& c : {Case{"bigblow", 6}, Case{"shtsml", 0}, Case{"shoot_small", 3}, Case{"BLINK_SMALL", 10},
                        Case{"tinlaser", 8}, Case{"tlaser", 0}, Case{"", 0}, Case{"hit_id", 0}})
    EXPECT_EQ(Fxs::IdOf(c.word), c.id) << c.word;
  Unit u("boom", 0, 0, 0, 1, false);
  u.fx_ondeath = "Smoke";
  // The second argument names the field that holds the keyword; the id found goes into the field
  // of the same name with "_id" added.
  Fxs::SetFxId(u, "fx_ondeath");
  EXPECT_EQ(u.fx_ondeath_id, Fxs::SMOKE_ID);
}

TEST_F(EffectsWorld, ParticleSheetsAreCutColumnByColumnAndShared) {
  Start(false, false);
  AppPng("textures/particles/sparks.png", Numbered(4, 3));
  AppPng("textures/particles/meat.png", Numbered(9, 5));  // 2 x 1 whole cells of 4 x 4
  Particle::SetParticles();
  ASSERT_EQ(Particle::P.size(), 12u);
  EXPECT_EQ(Particle::P[Particle::WOOD].width, 4);
  EXPECT_EQ(Particle::P[Particle::DRIPS].move_type, Particle::MOVE_DRIPS);
  EXPECT_DOUBLE_EQ(Particle::P[Particle::SPARKS].mass_adder, 0.5);
  EXPECT_DOUBLE_EQ(Particle::P[Particle::MEAT].pivot_x, 2);
  auto skins = Particle::GetParticlesSkins();
  // These four kinds use the one sparks sheet, 4 x 3 cells of one pixel, so each has 12 variants.
  // The sheet is cut into skins once, hence 12 + 2 meat cells = 14 skins below, not 50.
  for (int k : {Particle::SPARKS, Particle::STONE, Particle::DIRT, Particle::GRASS})
    EXPECT_EQ(Particle::P[size_t(k)].vars, 12) << k;
  EXPECT_EQ(Particle::P[Particle::MEAT].vars, 2);
  EXPECT_EQ(Particle::P[Particle::WOOD].vars, 0);  // no sheet, nothing added
  EXPECT_EQ(skins.size(), 14u);
  // Column by column: sparks1 is the cell below sparks0, sparks3 the top of the second column.
  EXPECT_EQ(skins.at("sparks1")->GetPixel32(0, 0), 0xFF000001u);
  EXPECT_EQ(skins.at("sparks3")->GetPixel32(0, 0), 0xFF000100u);
  EXPECT_EQ(skins.at("sparks11")->GetPixel32(0, 0), 0xFF000302u);
  // The second meat cell starts at x 4, so its pixel (1, 2) is (5, 2) of the sheet. The ninth
  // column and fifth row fill no whole cell and are dropped.
  EXPECT_EQ(skins.at("meat1")->GetPixel32(1, 2), 0xFF000502u);
  EXPECT_FALSE(skins.count("sparks12"));
}

TEST_F(EffectsWorld, BlockKindsAreCutFromTheBitsAtlasPictures) {
  Start(false, false);
  Particle::SetParticles();
  AtlasPacker packer(256, 1);
  for (int id : {5, 7, 9}) packer.DrawBitmapData(std::make_shared<Picture>(Numbered(16, 16)), "b" + std::to_string(id) + "_15_0");
  TextureAtlasPtr atlas = TextureAtlas::FromPacker(packer);
  // Kind numbers continue after the 12 built-in kinds, so with the counter starting at 0 the three
  // bits get 12, 13 and 14, each equal to its index in the list.
  Particle::UID = 0;
  for (int id : {5, 7, 9}) {
    Bit b;
    b.id = id;
    Particle::AddBitPartikle(b, *atlas);
    EXPECT_EQ(b.custom_material_id, Particle::UID + 11);
  }
  EXPECT_EQ(Particle::UID, 3);
  ASSERT_EQ(Particle::P.size(), 15u);
  const Particle& third = Particle::P[14];
  EXPECT_EQ(third.img, "14");
  EXPECT_EQ(third.vars, 9);
  EXPECT_EQ(third.width, 2);
  const TextureAtlas::Region* src = atlas->Find("b9_15_0");
  ASSERT_TRUE(src);
  // The pieces are regions measured from the source picture's place in the atlas. For k = 5 the
  // offset is (5 / 3) * 5 = 5 across and (5 % 3) * 5 = 10 down. Only 2 x 2 pixels of each 5 pixel
  // cell are used.
  for (int k = 0; k < 9; ++k) {
    const TextureAtlas::Region* r = atlas->Find("p14" + std::to_string(k));
    ASSERT_TRUE(r) << k;
    EXPECT_EQ(r->rect.x, src->rect.x + (k / 3) * 5) << k;  // 16 / 3 = 5 px cells, column by column
    EXPECT_EQ(r->rect.y, src->rect.y + (k % 3) * 5) << k;
    EXPECT_EQ(r->rect.width, 2);
    EXPECT_EQ(r->rect.height, 2);
  }
  EXPECT_FALSE(atlas->Find("p149"));
  EXPECT_TRUE(atlas->Find("p120"));
  // A bit without its atlas picture still gets a kind number and a kind.
  Bit lost;
  lost.id = 99;
  Particle::AddBitPartikle(lost, *atlas);
  // The number is used up even without a picture, so numbers and list positions stay in step; only
  // the regions are absent.
  EXPECT_EQ(lost.custom_material_id, 15);
  EXPECT_EQ(Particle::P.size(), 16u);
  EXPECT_FALSE(atlas->Find("p150"));
}
