/*
 * Checks where AtlasPacker places pictures, what it draws and what its XML says. The tests queue
 * plain coloured pictures, pack them through Pack, bitmapData or BitmapPages, and compare the
 * entries with places worked out by hand. The constructor arguments used here are the width limit,
 * the padding and, in the last test, the height limit of a page. Pictures go in rows, the tallest
 * first, with the padding between neighbours and between rows.
 */
#include "sys/AtlasPacker.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "sys/Sys.h"

namespace {

PicturePtr Pic(int w, int h, uint32_t fill = 0xFF112233u) { return std::make_shared<Picture>(w, h, fill); }

struct Place {
  std::string name;
  int x, y, page;
};

// Keeps the order of the packer's entries, which after packing is the sorted order and not the
// order of adding.
std::vector<Place> Places(const AtlasPacker& p) {
  std::vector<Place> out;
  for (const auto& e : p.entries) out.push_back({e.name, e.x, e.y, e.page});
  return out;
}

void ExpectPlaces(const AtlasPacker& p, const std::vector<Place>& want) {
  auto got = Places(p);
  // Protects the indexing below. It leaves only this helper, so the calling test goes on after a
  // mismatch.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].name, want[i].name) << i;
    EXPECT_EQ(got[i].x, want[i].x) << want[i].name;
    EXPECT_EQ(got[i].y, want[i].y) << want[i].name;
    EXPECT_EQ(got[i].page, want[i].page) << want[i].name;
  }
}

TEST(AtlasPacker, ShelvesTallestFirstWithTheStrictWidthTest) {
  {
    AtlasPacker p(256, 1);
    p.DrawBitmapData(Pic(100, 10), "a");
    p.DrawBitmapData(Pic(100, 10), "b");
    p.DrawBitmapData(Pic(54, 10), "c");  // 101 + 100 + 1 + 54 = 256 is not below 256
    p.Pack();
    // The second row starts at 11: the row height of 10 plus the padding of 1.
    ExpectPlaces(p, {{"a", 0, 0, 0}, {"b", 101, 0, 0}, {"c", 0, 11, 0}});
  }
  {
    AtlasPacker p(256, 1);
    p.DrawBitmapData(Pic(100, 10), "a");
    p.DrawBitmapData(Pic(100, 10), "b");
    p.DrawBitmapData(Pic(53, 10), "c");  // 255 fits
    p.Pack();
    ExpectPlaces(p, {{"a", 0, 0, 0}, {"b", 101, 0, 0}, {"c", 202, 0, 0}});
  }
  {
    // Heights 8, 10, 8 added in that order: sorted taller first, equal heights keep their adding order.
    AtlasPacker p(30, 1);
    p.DrawBitmapData(Pic(5, 8), "s1");
    p.DrawBitmapData(Pic(5, 10), "tall");
    p.DrawBitmapData(Pic(5, 8), "s2");
    p.DrawBitmapData(Pic(20, 3), "wide");
    p.Pack();
    // Along the first row x grows by 5 + 1 each time: 0, 6, 12. For "wide", 18 + 20 = 38 is over
    // 30, so it moves down to y = 10 + 1 = 11.
    ExpectPlaces(p, {{"tall", 0, 0, 0}, {"s1", 6, 0, 0}, {"s2", 12, 0, 0}, {"wide", 0, 11, 0}});
  }
  {
    // Wider than the limit: alone at x 0 of its own row, and the image widens.
    AtlasPacker p(64, 2);
    // The heights 12, 6 and 4 are already in falling order, so sorting changes nothing and only
    // the width rule is at work.
    p.DrawBitmapData(Pic(10, 12), "a");
    p.DrawBitmapData(Pic(100, 6), "huge");
    p.DrawBitmapData(Pic(10, 4), "b");
    PicturePtr img = p.bitmapData();
    // With a padding of 2 the rows start at 0, 12 + 2 = 14 and 14 + 6 + 2 = 22.
    ExpectPlaces(p, {{"a", 0, 0, 0}, {"huge", 0, 14, 0}, {"b", 0, 22, 0}});
    EXPECT_EQ(img->width, 100);
    // 22 + 4: no padding is added below the last row.
    EXPECT_EQ(img->height, 26);
  }
}

TEST(AtlasPacker, BitmapDataDrawsEveryPictureAtItsPlaceOnTransparency) {
  AtlasPacker p(64, 1);
  p.DrawBitmapData(Pic(2, 3, 0xFFFF0000u), "red");
  p.DrawBitmapData(Pic(3, 2, 0x8000FF00u), "green");
  std::vector<std::string> lines;
  Sys::log_sink = [&](const std::string& l) { lines.push_back(l); };
  PicturePtr img = p.bitmapData();
  // The sink refers to a local vector, so it is removed before any ASSERT can leave the test.
  Sys::log_sink = nullptr;
  // 2 + 1 + 3 columns, and the height of the taller picture.
  ASSERT_EQ(img->width, 6);
  ASSERT_EQ(img->height, 3);
  EXPECT_EQ(img->GetPixel32(1, 2), 0xFFFF0000u);
  EXPECT_EQ(img->GetPixel32(2, 0), 0u);  // the padding column
  EXPECT_EQ(img->GetPixel32(3, 1), 0x8000FF00u);
  EXPECT_EQ(img->GetPixel32(4, 2), 0u);  // below the shorter picture
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "[AtlasMaker] Generated 6x3 bitmap data");
}

TEST(AtlasPacker, XmlEscapesNamesAndDisposesThePictures) {
  AtlasPacker p(64, 1);
  PicturePtr shared = Pic(4, 5);
  p.DrawObjects({{"a&b<\"c\">'", shared}, {"missing", nullptr}, {"z", Pic(2, 2)}});
  // The null picture is skipped without leaving an entry.
  ASSERT_EQ(p.entries.size(), 2u);
  p.bitmapData();
  auto doc = p.xml();
  auto root = doc->child("TextureAtlas");
  ASSERT_TRUE(root);
  std::vector<std::string> names;
  for (auto n : root.children("SubTexture")) names.push_back(n.attribute("name").as_string());
  // The names are read back through the XML parser, so this shows that the special characters
  // survive as attribute values.
  ASSERT_EQ(names, (std::vector<std::string>{"a&b<\"c\">'", "z"}));
  auto first = root.child("SubTexture");
  EXPECT_EQ(first.attribute("x").as_int(), 0);
  EXPECT_EQ(first.attribute("width").as_int(), 4);
  EXPECT_EQ(first.attribute("height").as_int(), 5);
  // An atlas of a single page carries no page attribute.
  EXPECT_FALSE(first.attribute("page"));
  // The second picture starts after the first one's width of 4 and the padding of 1.
  EXPECT_EQ(first.next_sibling().attribute("x").as_int(), 5);
  EXPECT_TRUE(shared->Empty());  // shared with the caller, and disposed for it too
  EXPECT_TRUE(shared->pixels.empty());
}

TEST(AtlasPacker, XmlBeforePackingGivesOrigins) {
  AtlasPacker p(64, 1);
  p.DrawBitmapData(Pic(4, 5), "a");
  p.DrawBitmapData(Pic(4, 5), "b");
  // Neither Pack nor bitmapData has run, so both entries still have their initial place.
  auto doc = p.xml();
  for (auto n : doc->child("TextureAtlas").children("SubTexture")) {
    EXPECT_EQ(n.attribute("x").as_int(), 0);
    EXPECT_EQ(n.attribute("y").as_int(), 0);
  }
}

TEST(AtlasPacker, TallAtlasesSplitIntoPagesUnderTheTextureLimit) {
  AtlasPacker p(32, 1, 64);
  // Two pictures side by side would need 20 + 1 + 20 = 41, over the limit of 32, so each row holds
  // one. The index in the blue byte tells later which picture was drawn.
  for (int k = 0; k < 10; ++k) p.DrawBitmapData(Pic(20, 20, 0xFF000000u | uint32_t(k)), "p" + std::to_string(k));
  auto pages = p.BitmapPages();
  // Rows at 0, 21, 42 (bottom 62), then a fourth row would end at 83 > 64: next page.
  ASSERT_EQ(pages.size(), 4u);
  ExpectPlaces(p, {{"p0", 0, 0, 0}, {"p1", 0, 21, 0}, {"p2", 0, 42, 0}, {"p3", 0, 0, 1}, {"p4", 0, 21, 1},
                   {"p5", 0, 42, 1}, {"p6", 0, 0, 2}, {"p7", 0, 21, 2}, {"p8", 0, 42, 2}, {"p9", 0, 0, 3}});
  for (const auto& pg : pages) EXPECT_LE(pg->height, 64);
  // On page 1, p4 covers rows 21 to 40, so row 25 must show its colour, which ends in 4.
  EXPECT_EQ(pages[1]->GetPixel32(5, 25), 0xFF000004u);
  auto doc = p.xml();
  // Ten pictures at three a page leave p9 alone on page 3, counted from 0.
  auto last = doc->child("TextureAtlas").last_child();
  EXPECT_STREQ(last.attribute("name").as_string(), "p9");
  EXPECT_EQ(last.attribute("page").as_int(), 3);
}

}  // namespace
