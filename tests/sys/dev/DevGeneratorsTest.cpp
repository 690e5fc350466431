// The developer start hook and the generators it and the developer editor run: skeletons, patterns and
// the wear list from the sample material, the automatic bit lists, the colour bits and the copy into the
// platforms' debug builds.
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>

#include "DevWorld.h"
#include "amap/Unit.h"
#include "platform/gfx/PngEncoder.h"
#include "sys/Disk.h"
#include "sys/ReadPng.h"
#include "sys/dev/DevOnLoad.h"
#include "sys/dev/MakeAllWear.h"
#include "sys/dev/autobitmaker/AutoBits.h"
#include "sys/dev/autobitmaker/ColorBitMaker.h"
#include "sys/dev/skeletoner/MakeAllPatterns.h"
#include "sys/dev/skeletoner/MakeAllSceletons.h"
#include "sys/floppy/MakeFromSkeleton.h"

namespace {
using DevGenerators = DevWorld;

std::map<std::string, std::string> Tree(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const std::string& rel : FileSystem::ListRecursive(folder)) out[rel] = DevWorld::Read(folder + rel);
  return out;
}

// A skeleton drawn by the game's own reader from a skeleton text with a skin picture.
std::map<std::string, PicturePtr> Draw(const std::string& skeleton, const Picture& skin) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(skeleton.c_str()));
  Unit man("man", 0, 0, 0, 1, false);
  man.type = "man";
  man.skins = 0;
  return MakeFromSkeleton(man, skin, doc.document_element()).pics;
}
}  // namespace

TEST_F(DevGenerators, TheStartHookWritesTheWearListAtOnceAndTheClipFilesOnceTheirClipsHaveLoaded) {
  // The hook runs before the game is set up, in its order; the wear list is written before the game
  // starts, the clip generators only after their loads have ended.
  const int hook = LineOf("[Game.sys.DevOnLoad] Dev Game On Starting");
  ASSERT_GE(hook, 0);
  EXPECT_LT(hook, LineOf("[MakeAllSceletons] Making all sceletons"));
  EXPECT_LT(LineOf("Making all sceletons"), LineOf("[sys.dev.skeletoner.PatternMaker] Making all patterns"));
  EXPECT_LT(LineOf("Making all patterns"), LineOf("[MakeAllWear] Making all wear XML"));
  const int game = LineOf("Full game cleaning");
  EXPECT_LT(LineOf("Making all wear XML"), game);
  EXPECT_GT(LineOf("[G.Sys.SkeletMaker] Skeleton man made perfect!"), game);

  // The sample material is made from the shipped files, so the generators give them back.
  EXPECT_EQ(Read(dev + "resources/wiki/clothes.xml"), Read(app + "wiki/clothes.xml"));
  int patterns = 0;
  for (const std::string& file : FileSystem::List(app + "units/patterns/")) {
    EXPECT_EQ(Read(dev + "resources/units/patterns/" + file), Read(app + "units/patterns/" + file)) << file;
    ++patterns;
  }
  EXPECT_EQ(patterns, 7);
  EXPECT_EQ(FileSystem::List(dev + "resources/units/patterns/").size(), 7u);

  // Generating again gives the same bytes.
  std::map<std::string, std::string> first = Tree(dev + "resources/");
  DevOnLoad();
  Steps(2);
  EXPECT_EQ(Tree(dev + "resources/"), first);
}

TEST_F(DevGenerators, TheGeneratedSkeletonDrawsTheHeroAsTheShippedOneDoes) {
  const std::string made = Read(dev + "resources/units/skeletons/man.xml");
  ASSERT_EQ(made.rfind("<man>\n  <settings>\n    <bm_width>24</bm_width>", 0), 0u) << made.substr(0, 200);
  EXPECT_EQ(made.find("instance"), std::string::npos);  // the automatic child is no limb
  PicturePtr skin = ReadPng::decodeImage(Read(app + "units/skins/mans/susolder.png"));
  ASSERT_TRUE(skin);
  std::map<std::string, PicturePtr> ours = Draw(made, *skin), shipped = Draw(Read(app + "units/skeletons/man.xml"), *skin);
  ASSERT_EQ(ours.size(), shipped.size());
  EXPECT_GE(ours.size(), 14u);  // every pose and the body parts
  for (const auto& [name, pic] : shipped) {
    ASSERT_TRUE(ours.count(name)) << name;
    EXPECT_EQ(ours[name]->width, pic->width) << name;
    EXPECT_EQ(ours[name]->pixels, pic->pixels) << name;
  }
}

TEST_F(DevGenerators, SkeletonFramesFollowTheLabelsAndTheFormatIsFixed) {
  // Frames 1 to 3 carry the settings, 4 "run", 5 and 6 none, 7 "stand", 8 "climb" and 12 more without a
  // label, so that the counter passes 10. Frame 5 lacks the limb "b"; "instance5" is never a limb.
  std::string c = R"(<clip>
  <frame label="cut">
    <child name="a" x="1" y="2" width="3" height="4"/>
    <child name="instance5" x="0" y="0" width="1" height="1"/>
    <child name="b" kind="shape" x="5.5" y="0" width="2" height="6"/>
  </frame>
  <frame label="fullsize" width="20" height="30"/>
  <frame label="bodysize"><child name="body" x="10" y="25.5" width="8" height="12"/><child name="x" x="1" y="1"/></frame>
  <frame label="run"><child name="b" x="1" y="2" rotation="-90"/><child name="a" x="0.25" y="-1" rotation="30"/><child name="instance5"/></frame>
  <frame><child name="a" x="2" y="2" rotation="0"/></frame>
  <frame/>
  <frame label="stand"><child name="a" x="3" y="3" rotation="0"/></frame>
  <frame label="climb"><child name="a" x="4" y="4" rotation="0"/></frame>
)";
  for (int i = 0; i < 11; ++i) c += "  <frame/>\n";
  c += "  <frame><child name=\"b\" x=\"9\" y=\"9\" rotation=\"180\"/></frame>\n</clip>\n";
  Put(dev + "_sys/swf_carcases/walker.clip/clip.xml", c);
  MakeAllSceletons();
  EXPECT_FALSE(FileSystem::IsFile(dev + "resources/units/skeletons/walker.xml"));  // loads end later
  Steps(1);
  EXPECT_EQ(Read(dev + "resources/units/skeletons/walker.xml"), Golden("walker.xml"));
}

TEST_F(DevGenerators, AClipThatDoesNotLoadOrMakeIsReportedAndTheOthersAreStillWritten) {
  const std::string src = dev + "_sys/swf_carcases/";
  Put(src + "broken.clip/clip.xml", "<clip><frame label=");                                      // no XML
  Put(src + "nobody.clip/clip.xml", R"(<clip><frame label="cut"/><frame label="fullsize"/></clip>)");  // no bodysize
  Put(src + "empty.clip/notes.txt", "nothing drawn");                                              // no frames
  Put(src + "up..per.clip/clip.xml", R"(<clip><frame label="cut"/></clip>)");                      // no plain name
  Put(src + "2nd.clip/clip.xml", R"(<clip><frame label="cut"/></clip>)");                          // no element name
  Put(src + "Old.CLIP/clip.xml", R"(<clip><frame label="cut"/></clip>)");  // the extension is compared as written
  Put(dev + "resources/units/skeletons/nobody.xml", "<nobody>earlier</nobody>");
  FileSystem::Remove(dev + "resources/units/skeletons/man.xml");
  MakeAllSceletons();
  Steps(1);
  EXPECT_TRUE(FileSystem::IsFile(dev + "resources/units/skeletons/man.xml"));
  EXPECT_EQ(Read(dev + "resources/units/skeletons/nobody.xml"), "<nobody>earlier</nobody>");
  EXPECT_EQ(FileSystem::List(dev + "resources/units/skeletons/"), (std::vector<std::string>{"man.xml", "nobody.xml"}));
  const std::string errors = ErrorLog();
  EXPECT_NE(errors.find("Error in G.Sys.SkeletMaker. Cant make TECH in skeleton: nobody"), std::string::npos);
  EXPECT_NE(errors.find("Cant make TECH in skeleton: 2nd"), std::string::npos);
  EXPECT_NE(errors.find("broken.clip did not load, left out"), std::string::npos);
  EXPECT_NE(errors.find("empty.clip did not load, left out"), std::string::npos);
  EXPECT_TRUE(Logged("Clip name is no plain name, left out: up..per.clip"));
  EXPECT_EQ(errors.find("Old.CLIP"), std::string::npos);
}

TEST_F(DevGenerators, WearListTakesThreeWidthsAndLowerCasePngOnly) {
  PicturePtr legs = ReadPng::decodeImage(Read(app + "textures/uman/wear/lf1.png"));
  ASSERT_TRUE(legs);
  Put(app + "textures/uman/wear/two.dots.png", PngEncoder::Encode(*legs));     // listed by its first part
  Put(app + "textures/uman/wear/odd.png", PngEncoder::Encode(Picture(8, 7)));  // 8 wide: no slot
  Put(app + "textures/uman/wear/hshout.PNG", PngEncoder::Encode(Picture(13, 13)));
  Put(app + "textures/uman/wear/broken.png", "no picture");
  MakeAllWear();
  std::string expected = Read(app + "wiki/clothes.xml");
  expected.insert(expected.find("  <body>walk</body>"), "  <legs>two</legs>\n");
  EXPECT_EQ(Read(dev + "resources/wiki/clothes.xml"), expected);
}

TEST_F(DevGenerators, AutoBitsListsUnnamedSpritesOncePaintsTheColourBitsAndCopiesTheTree) {
  AutoBits();
  const std::string bits = dev + "resources/bits/";
  // red.png is named by the pack's bit file; lamp has three pictures and is one bit.
  EXPECT_EQ(Read(bits + "smp/_auto.xml"), Golden("smp_auto.xml"));
  EXPECT_FALSE(FileSystem::IsFile(bits + "lgc/_auto.xml"));
  EXPECT_FALSE(FileSystem::IsFile(bits + "_groups/_auto.xml"));
  EXPECT_EQ(Read(bits + "clr/autocolors.xml"), Golden("autocolors.xml"));
  for (uint32_t rgb : ColorBitMaker::Colors()) {
    PicturePtr p = ReadPng::decodeImage(Read(bits + "clr/sprites/" + ColorBitMaker::NameOf(rgb) + ".png"));
    ASSERT_TRUE(p) << rgb;
    EXPECT_EQ(p->width, 16);
    EXPECT_EQ(p->height, 16);
    for (uint32_t px : p->pixels) ASSERT_EQ(px, 0xFF000000u | rgb);
  }
  EXPECT_EQ(ColorBitMaker::NameOf(0x08B802), "8b802");
  EXPECT_EQ(ColorBitMaker::NameOf(0), "0");
  // The pc debug build's bits are the tree now; the android build has no bits folder and gets none.
  EXPECT_EQ(Tree(dev + "platforms/pc/bin-debug/bits/"), Tree(bits));
  EXPECT_FALSE(FileSystem::Exists(dev + "platforms/android/bin-debug/bits"));
  const std::map<std::string, std::string> once = Tree(dev);
  AutoBits();
  EXPECT_EQ(Tree(dev), once);  // again: the same bytes

  // Sprites that a bit file names now leave the list; a pack whose bit file does not read is left as it is.
  Put(bits + "smp/more.xml", R"(<bits><bit name="lamp"/><bit name="redb"/></bits>)");
  Put(bits + "bad/sprites/x.png", Read(bits + "smp/sprites/red.png"));
  Put(bits + "bad/_auto.xml", "<bits>\n  <bit name=\"old\"/>\n</bits>\n");
  Put(bits + "bad/tiles.xml", "<bits><bit name=");
  AutoBits();
  EXPECT_FALSE(FileSystem::IsFile(bits + "smp/_auto.xml"));
  EXPECT_EQ(Read(bits + "bad/_auto.xml"), "<bits>\n  <bit name=\"old\"/>\n</bits>\n");
  EXPECT_NE(ErrorLog().find("Bit file bad/tiles.xml does not read"), std::string::npos);
  EXPECT_FALSE(FileSystem::IsFile(dev + "platforms/pc/bin-debug/bits/smp/_auto.xml"));
}
