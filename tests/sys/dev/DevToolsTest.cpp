// The developer bar's small tools over the sample developer folder: the build number, the background
// previews, the sheets of guns, titles and heroes, and the weapon list page.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "DevWorld.h"
#include "parts/uman/Garderob.h"
#include "parts/uman/Uman.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/WeArePons.h"
#include "platform/gfx/PngEncoder.h"
#include "sys/Disk.h"
#include "sys/ReadPng.h"
#include "sys/dev/AllGunsShover.h"
#include "sys/dev/HeaderMaker.h"
#include "sys/dev/MakeAllBacksPreview.h"
#include "sys/dev/MakeAllSkins.h"
#include "sys/dev/MakeNowSkins.h"
#include "sys/dev/UpdateBuildNum.h"
#include "sys/dev/WikiGuns.h"
#include "sys/fonts/RastTextField.h"

namespace {
using DevTools = DevWorld;

PicturePtr Png(const std::string& path) { return ReadPng::decodeImage(DevWorld::Read(path)); }

std::vector<std::string> Shots(const std::string& user, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& f : FileSystem::List(user + "screenshots/"))
    if (f.rfind(prefix, 0) == 0) out.push_back(f);
  return out;
}
}  // namespace

TEST(BuildNumber, VersionOfTheNumber) {
  struct Case {
    long long n;
    const char* version;
  } cases[] = {{123, "1.230"}, {1, "0.10"}, {100, "1.0"}, {5, "0.50"}, {1000, "10.0"}, {1234, "12.340"}};
  for (const Case& c : cases) EXPECT_EQ(UpdateBuildNum::Version(c.n), c.version) << c.n;
}

TEST_F(DevTools, BuildNumberCountsUpAndRewritesEveryDescriptorInPlace) {
  const std::string pc = dev + "platforms/pc/src/Main-app.xml";
  const std::string before = Read(pc);
  // One descriptor lacks its label: it stays as it is, and the others are still written.
  std::string no_label = Read(dev + "platforms/ios/src/Main-app.xml");
  no_label.erase(no_label.find("  <versionLabel>"), std::string("  <versionLabel>dev</versionLabel>\n").size());
  Put(dev + "platforms/ios/src/Main-app.xml", no_label);
  FileSystem::Remove(dev + "platforms/macos/");

  UpdateBuildNum build;
  EXPECT_EQ(build.build, 123);
  EXPECT_EQ(Read(dev + "_sys/build.txt"), "123");
  std::string expected = before;
  expected.replace(expected.find("0.0</versionNumber>"), 3, "1.230");
  expected.replace(expected.find("dev</versionLabel>"), 3, "Marrowkin");
  EXPECT_EQ(Read(pc), expected);
  EXPECT_NE(Read(dev + "platforms/android_light/src/Main-app.xml").find("<versionNumber>1.230</versionNumber>"),
            std::string::npos);
  EXPECT_EQ(Read(dev + "platforms/ios/src/Main-app.xml"), no_label);
  EXPECT_NE(ErrorLog().find("Error in Game.sys.UpdateBuildNum. Version update for versionLabel > Marrowkin"),
            std::string::npos);
  EXPECT_NE(ErrorLog().find("Version update for versionNumber > 1.230"), std::string::npos);  // macos: no file
  EXPECT_TRUE(Logged("[Game.sys.dev.UpdateBuildNum] New build number 1.230. Build name: Marrowkin"));

  // No file: build 1. A file that holds no number is reported and nothing changes.
  FileSystem::Remove(dev + "_sys/build.txt");
  EXPECT_EQ(UpdateBuildNum().build, 1);
  EXPECT_TRUE(Logged("New build number 0.10."));
  Put(dev + "_sys/build.txt", "12a");
  const std::string now = Read(pc);
  EXPECT_EQ(UpdateBuildNum().build, 0);
  EXPECT_EQ(Read(dev + "_sys/build.txt"), "12a");
  EXPECT_EQ(Read(pc), now);
  EXPECT_NE(ErrorLog().find("holds no number; nothing was changed"), std::string::npos);
}

TEST_F(DevTools, BackgroundPreviewsAreAtMost64PixelsASide) {
  MakeAllBacksPreview();
  const std::string preview = dev + "resources/textures/backgrounds/preview/";
  EXPECT_EQ(FileSystem::List(preview), (std::vector<std::string>{"cave.png", "dusk.png", "mire.png", "strip.png"}));
  struct Case {
    const char* name;
    int w, h;
  } cases[] = {{"dusk", 64, 16}, {"cave", 64, 64}, {"strip", 64, 9}, {"mire", 64, 38}};
  for (const Case& c : cases) {
    PicturePtr p = Png(preview + c.name + ".png"), back = Png(dev + "resources/textures/backgrounds/" + c.name + ".png");
    ASSERT_TRUE(p && back) << c.name;
    EXPECT_EQ(p->width, c.w) << c.name;
    EXPECT_EQ(p->height, c.h) << c.name;
    // Nearest neighbour: each preview pixel is the background pixel under its centre.
    const double s = std::min(1.0, 64.0 / std::max(back->width, back->height));
    for (int y = 0; y < p->height; ++y)
      for (int x = 0; x < p->width; ++x)
        ASSERT_EQ(p->GetPixel32(x, y), back->GetPixel32(int((x + 0.5) / s), int((y + 0.5) / s))) << c.name << x << "," << y;
  }
}

TEST_F(DevTools, WeaponSheetHasACellForEveryPictureInFourColumns) {
  PicturePtr gun = Png(app + "textures/weapon_ui/rick.png");
  ASSERT_TRUE(gun);
  Put(app + "textures/weapon_ui/more/zz.big.PNG", PngEncoder::Encode(*gun));  // a sub-folder, two dots
  const std::vector<std::string> files = Sys::disk->GetAllFilesInDirAndSubDir(app + "textures/weapon_ui/", "png");
  int w = 0, h = 0;
  for (const std::string& f : files) {
    PicturePtr p = Png(f);
    w = std::max(w, p->width);
    h = std::max(h, p->height);
  }
  AllGunsShover();
  PicturePtr sheet = Png(User() + "screenshots/all_guns.png");
  ASSERT_TRUE(sheet);
  // White boxes of the largest picture's size and 4 more, 2 pixels apart across; down the first column the
  // step is a box and the name hanging 2 pixels above its bottom, and 2 more.
  const int step_x = w + 4 + 2, step_y = h + 4 - 2 + int(RastTextField::Make("ak")->Height()) + 2;
  auto runs = [&](bool across) {
    int n = 0;
    bool in = false;
    for (int i = 0; i < (across ? sheet->width : sheet->height); ++i) {
      bool white = (across ? sheet->GetPixel32(i, 0) : sheet->GetPixel32(0, i)) == 0xFFFFFFFFu;
      n += white && !in;
      in = white;
    }
    return n;
  };
  EXPECT_EQ(runs(true), 4);
  EXPECT_EQ(runs(false), int(files.size() + 3) / 4);
  EXPECT_EQ(sheet->GetPixel32(step_x, 0), 0xFFFFFFFFu);
  EXPECT_EQ(sheet->GetPixel32(step_x - 1, 0), 0u);
  EXPECT_EQ(sheet->GetPixel32(0, step_y), 0xFFFFFFFFu);
  // The last cell (in name order) is the new picture's, keyed "zz" by the part before its first dot, the
  // picture centred in its box.
  const int last = int(files.size()) - 1;
  const int gx = (last % 4) * step_x + int(std::floor((w + 4 - gun->width) / 2.0 + 0.5));
  const int gy = (last / 4) * step_y + int(std::floor((h + 4 - gun->height) / 2.0 + 0.5));
  for (int y = 0; y < gun->height; ++y)
    for (int x = 0; x < gun->width; ++x)
      if (gun->GetPixel32(x, y) >> 24 == 0xFF) {
        ASSERT_EQ(sheet->GetPixel32(gx + x, gy + y), gun->GetPixel32(x, y));
      }
}

TEST_F(DevTools, TitlePicturesKeepEveryCharacterWhateverTheLineEnds) {
  HeaderMaker();  // the sample's lines end with CR LF
  std::vector<std::string> crlf = Shots(User(), "header_");
  ASSERT_EQ(crlf.size(), 6u);  // two fonts a line
  EXPECT_TRUE(Logged("[MH] Header: Kadrom"));
  std::set<int> widths;
  for (const std::string& f : crlf) widths.insert(Png(User() + "screenshots/" + f)->width);
  FileSystem::Remove(User() + "screenshots/");
  Put(dev + "_sys/headers.txt", "Episode one\nThe cellar\n\nKadrom");  // LF, an empty line, no last line end
  HeaderMaker();
  std::vector<std::string> lf = Shots(User(), "header_");
  ASSERT_EQ(lf.size(), 6u);  // the empty line gives no picture
  std::set<int> lf_widths;
  for (const std::string& f : lf) lf_widths.insert(Png(User() + "screenshots/" + f)->width);
  EXPECT_EQ(lf_widths, widths);
  EXPECT_TRUE(widths.count(int(RastTextField::Make("Kadrom", 0, 0, RastFontStyle("grubwick"))->Width())));
  EXPECT_EQ(HeaderMaker::Lines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(DevTools, WearSheetHasEveryCombinationInASquareGrid) {
  // Ten of each slot: a thousand heroes in 32 columns.
  Garderob& g = *Game::garderob;
  ASSERT_GE(g.heads.size(), 10u);
  ASSERT_GE(g.legs.size(), 10u);
  ASSERT_GE(g.bodys.size(), 10u);
  g.heads.resize(10);
  g.legs.resize(10);
  g.bodys.resize(10);
  MakeAllSkins all;
  EXPECT_EQ(all.total, 1000);
  PicturePtr sheet = Png(User() + "screenshots/all_skins.png");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->width, 32 * 21);   // ceil(sqrt(1000)) columns
  EXPECT_EQ(sheet->height, 32 * 21);  // 31 full rows and 8 more
  EXPECT_TRUE(Logged("[Wow] Total: 1000 vars. Heads: 10 bodys: 10 legs: 10"));
  EXPECT_EQ(Sys::disk->CachedPictures(), 0u);

  MakeNowSkins();
  PicturePtr row = Png(User() + "screenshots/now_skins.png");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->width, 63);
  EXPECT_EQ(row->height, 21);
  for (int hero = 0; hero < 3; ++hero) {
    PicturePtr icon = Game::uman->Hero(hero)->MenuIcon();
    for (int y = 0; y < 21; ++y)
      for (int x = 0; x < 21; ++x) ASSERT_EQ(row->GetPixel32(21 * hero + x, y), icon->GetPixel32(x, y)) << hero;
  }
}

TEST_F(DevTools, WeaponPageListsTheShopGunsAsText) {
  WikiGuns();
  std::string names;
  for (const WeaponPtr& w : Game::wp->shop) names += w->name;
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(Read(dev + "_sys/wikiexport/guns/index.html"),
            "<!doctype html><html><head><meta charset=\"utf-8\"><title>Grubwick Weapon</title></head><body>" + names +
                "</body></html>");
  EXPECT_EQ(WikiGuns::Page({"a<b>", "c&d"}),
            "<!doctype html><html><head><meta charset=\"utf-8\"><title>Grubwick Weapon</title></head><body>"
            "a&lt;b&gt;c&amp;d</body></html>");
}

// Outside developer mode no tool runs: the same start without the developer build writes nothing.
struct NoDevTools : DevWorld {
  NoDevTools() { developer = false; }
};

TEST_F(NoDevTools, NoToolRunsOutsideDeveloperMode) {
  ASSERT_FALSE(Sys::DEBUG);
  EXPECT_FALSE(Logged("Dev Game On Starting"));
  UpdateBuildNum();
  MakeAllBacksPreview();
  AllGunsShover();
  HeaderMaker();
  MakeAllSkins();
  MakeNowSkins();
  WikiGuns();
  Steps(2);
  EXPECT_EQ(Read(dev + "_sys/build.txt"), "122");
  EXPECT_FALSE(FileSystem::Exists(dev + "resources/textures/backgrounds/preview/dusk.png"));
  EXPECT_FALSE(FileSystem::Exists(dev + "_sys/wikiexport"));
  EXPECT_FALSE(FileSystem::Exists(User() + "screenshots"));
  EXPECT_GE(run->Count("Runs in developer mode only"), 7);
}
