/*
 * Checks how pictures are packed into atlas pages, found again by name and drawn by Pixmage.
 * Pictures enter an AtlasMaker or AtlasPacker, the pages and their XML become a TextureAtlas, and
 * Pixmage looks up names in the shared atlas, which is either the global one or the one on the
 * running GPU stage. The atlas must be in place before an image asks for its picture, and the
 * tests take it away again when they end.
 */
#include "sys/Pixmage.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "SysRun.h"
#include "support/Headless.h"
#include "sys/AtlasMaker.h"
#include "sys/Display.h"
#include "sys/GpuStage.h"
#include "sys/Sys.h"
#include "sys/TextureAtlas.h"

namespace {

PicturePtr FilledPic(int w, int h, uint32_t fill) { return std::make_shared<Picture>(w, h, fill); }

// Sets the shared atlas for one scope. The destructor clears it even when an ASSERT leaves the
// test early, so later tests do not see it.
struct GlobalAtlas {
  explicit GlobalAtlas(TextureAtlasPtr a) { TextureAtlas::global = std::move(a); }
  ~GlobalAtlas() { TextureAtlas::global = nullptr; }
};

TEST(AtlasMaker, DisplayObjectsEnterAsSnapshotsAndBitmaps) {
  AtlasMaker m(64, 1);
  auto box = std::make_shared<Shape>();
  box->DrawRect(0, 0, 3, 2, 0xFF00FF00u);
  box->name = "box";
  box->x = 50;  // its own transform plays no part in the snapshot
  auto bmp = std::make_shared<Bitmap>(FilledPic(2, 5, 0xFFFF0000u));
  m.DrawFromDisplayObjectsVector({box});
  // The null object adds no entry either, which leaves the box from the call above and this
  // bitmap.
  m.DrawObjects(std::map<std::string, DisplayObjectPtr>{{"bmp", bmp}, {"shape", box}, {"none", nullptr}});
  ASSERT_EQ(m.entries.size(), 2u);  // a shape is no bitmap: skipped
  SpritePtr keeper = m.Keeper();
  ASSERT_EQ(keeper->NumChildren(), 2);
  EXPECT_EQ(keeper->GetChildAt(0)->name, "bmp");
  EXPECT_EQ(keeper->GetChildAt(1)->name, "box");
  // The bitmap is 2 wide and the gap is 1, so the box starts at 3.
  EXPECT_EQ(keeper->GetChildAt(1)->x, 3);
  PicturePtr img = m.bitmapData();
  // The picture is only as wide as its contents, 2 + 1 + 3 = 6, and not the 64 allowed.
  ASSERT_EQ(img->width, 6);
  EXPECT_EQ(img->GetPixel32(1, 4), 0xFFFF0000u);
  EXPECT_EQ(img->GetPixel32(4, 1), 0xFF00FF00u);
}

TEST(Pixmage, ShowsAtlasPicturesByNameOnEveryPageWithoutSmoothing) {
  Headless h(HeadlessOptions{64, 64});
  ASSERT_TRUE(h.Start());
  AtlasMaker m(32, 1, 16);  // pages of at most 16 rows: the second picture goes to page 1
  // Two pictures 20 wide do not fit side by side in 32 columns, and stacked they need 10 + 1 + 10
  // = 21 rows, more than the 16 of a page.
  m.DrawObjects(std::map<std::string, PicturePtr>{
      {"u07", FilledPic(20, 10, 0xFFFF0000u)}, {"u12", FilledPic(20, 10, 0xFF0000FFu)}, {"u", FilledPic(2, 2, 0xFF00FF00u)}});
  GlobalAtlas g(TextureAtlas::FromPacker(m));
  ASSERT_EQ(TextureAtlas::global->textures.size(), 2u);

  auto img = std::make_shared<Pixmage>("u07", 2, 3);
  img->id = 5;
  EXPECT_EQ(img->pivot_x, 2);
  EXPECT_EQ(img->pivot_y, 3);
  EXPECT_FALSE(img->smoothing);
  // With the pivot at (2, 3) the 20 x 10 picture covers x 8 to 27 and y 7 to 16, which gives the
  // pixels read below.
  img->x = 10, img->y = 10;
  h.GetStage().AddChild(img);
  h.StepFrames(1);
  EXPECT_EQ(h.ReadPixel(8, 7), 0xFFFF0000u);   // the picture's top left stands at position - pivot
  EXPECT_EQ(h.ReadPixel(27, 16), 0xFFFF0000u);
  EXPECT_NE(h.ReadPixel(28, 7), 0xFFFF0000u);  // 20 wide

  img->SwitchTexture("u", 12);  // "u12", on page 1
  h.StepFrames(1);
  EXPECT_EQ(h.ReadPixel(9, 16), 0xFF0000FFu);
  std::vector<std::string> lines;
  // The sink refers to a local vector, so it is removed right after the call under test.
  Sys::log_sink = [&](const std::string& l) { lines.push_back(l); };
  // The atlas also holds a green picture called plain "u"; the missing frame must not fall back to
  // it.
  img->SwitchTexture("u", 3);  // no "u03": keeps the former picture
  Sys::log_sink = nullptr;
  h.StepFrames(1);
  EXPECT_EQ(h.ReadPixel(9, 16), 0xFF0000FFu);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "[Pixmage] PIXMAGE no texture such as u");
}

// Frame numbers are padded to two digits, and a negative number gives the bare name.
TEST(Pixmage, FrameNamesCountsAndMissingPictures) {
  EXPECT_EQ(Pixmage::FrameName("u", 7), "u07");
  EXPECT_EQ(Pixmage::FrameName("u", 0), "u00");
  EXPECT_EQ(Pixmage::FrameName("u", 12), "u12");
  EXPECT_EQ(Pixmage::FrameName("u", -1), "u");
  EXPECT_EQ(Pixmage::GetFramesCount("u"), 0);  // no atlas at all

  AtlasPacker p(64, 1);
  for (const char* n : {"fx00", "fx01", "fx02", "fy00", "f"}) p.DrawBitmapData(FilledPic(1, 1, 0xFFFFFFFFu), n);
  p.BitmapPages();
  auto doc = p.xml();
  // The page is blank because only names and rectangles count here, but it must be large enough:
  // regions outside their page are left out.
  GlobalAtlas g(std::make_shared<TextureAtlas>(std::vector<PicturePtr>{FilledPic(64, 1, 0)}, *doc));
  EXPECT_EQ(Pixmage::GetFramesCount("fx"), 3);
  // Counting goes by the start of the name, so "f" takes in the three fx pictures, fy00 and "f"
  // itself.
  EXPECT_EQ(Pixmage::GetFramesCount("f"), 5);
  EXPECT_EQ(Pixmage::GetFramesCount("q"), 0);

  std::vector<std::string> lines;
  Sys::log_sink = [&](const std::string& l) { lines.push_back(l); };
  Pixmage none("nothing");
  Sys::log_sink = nullptr;
  EXPECT_EQ(none.texture, nullptr);
  EXPECT_EQ(lines, std::vector<std::string>{"[Pixmage] PIXMAGE no texture such as nothing"});
}

// Started for real, images read the atlas that the round puts on the GPU layer.
TEST(Pixmage, ReadsTheAtlasOfTheRunningGpuStage) {
  SysRun run;
  run.Start("pc");
  ASSERT_TRUE(Sys::screen && Sys::screen->str);
  AtlasMaker m(64, 1);
  m.DrawObjects(std::map<std::string, PicturePtr>{{"hero00", FilledPic(3, 3, 0xFF00FF00u)}, {"hero01", FilledPic(3, 3, 0)}});
  // No global atlas is set in this test, so a texture found below comes from the stage.
  Sys::screen->str->atlas = TextureAtlas::FromPacker(m);
  Pixmage img("hero00");
  EXPECT_TRUE(img.texture);
  EXPECT_EQ(Pixmage::GetFramesCount("hero"), 2);
  Sys::screen->str->atlas = nullptr;
}

// "wide" ends at 2 + 4 = 6 on a page 4 wide, "neg" starts before the edge, and "page" names page 3
// when there is only one.
TEST(TextureAtlas, RegionsOutsideTheirPageAreLeftOut) {
  pugi::xml_document doc;
  doc.load_string(R"(<TextureAtlas>
<SubTexture name="ok" x="0" y="0" width="4" height="4"/>
<SubTexture name="wide" x="2" y="0" width="4" height="4"/>
<SubTexture name="neg" x="-1" y="0" width="1" height="1"/>
<SubTexture name="page" x="0" y="0" width="1" height="1" page="3"/>
</TextureAtlas>)");
  TextureAtlas a({FilledPic(4, 4, 0)}, doc);
  EXPECT_TRUE(a.Find("ok"));
  EXPECT_FALSE(a.Find("wide"));
  EXPECT_FALSE(a.Find("neg"));
  EXPECT_FALSE(a.Find("page"));
}

}  // namespace
