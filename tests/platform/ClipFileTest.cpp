// The clip description reader: labels, per-frame children, sizes, numbered pictures, limits, and the
// background load.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/app/App.h"
#include "platform/display/ClipFile.h"
#include "platform/files/FileSystem.h"
#include "support/Headless.h"
#include "support/TempFolder.h"

namespace {
// Each test gets its own folder. Since tmp.path is joined to names with no separator, it has to
// end in a slash. The names collected in decoded show which pictures the reader asked for and in
// what order.
struct ClipFiles : ::testing::Test {
  TempFolder tmp;
  std::vector<std::string> decoded;
  // The name is logged before the bytes are checked, so a picture that fails to decode is listed
  // too. The text "34" gives a picture 3 wide and 4 high; fewer than two bytes give null.
  ClipFile::Decoder decode = [this](const std::string& path) -> PicturePtr {
    decoded.push_back(FileSystem::FileName(path));
    auto bytes = FileSystem::ReadBytes(path);
    if (!bytes || bytes->size() < 2) return nullptr;
    // Test frames are "w h" texts: the size is all a frame picture needs here.
    return std::make_shared<Picture>(int((*bytes)[0] - '0'), int((*bytes)[1] - '0'));
  };
  // A failed ASSERT here returns from Put only: the test is marked failed but runs on.
  void Put(const std::string& rel, const std::string& bytes) { ASSERT_TRUE(FileSystem::WriteAtomic(tmp.path + rel, bytes)); }
};
}  // namespace

TEST_F(ClipFiles, FramesTakeLabelsChildrenSizesAndNumberedPictures) {
  // The number in the name picks the frame and leading zeros do not count: 01.png belongs to frame
  // 1. A name without a number, such as notes.png, is never decoded.
  Put("man.clip/01.png", "34");
  Put("man.clip/3.png", "99");
  Put("man.clip/003.png", "52");  // the same frame as 3.png: the first in listing order stands
  Put("man.clip/notes.png", "11");
  // The second child holds values that must be tamed: NaN and 1e400, too large for a double, read
  // 0, a negative width reads 0, and a huge height is cut to MAX_SIZE. The other element takes no
  // frame number.
  Put("man.clip/clip.xml", R"(<clip>
    <marker x="4.5" y="-2"/>
    <frame label="cut" width="20" height="abc">
      <child name="head" x="1.5" y="2" width="13" height="13" rotation="-10"/>
      <child name="box" kind="shape" x="NaN" y="1e400" width="-5" height="99999999"/>
    </frame>
    <frame><child name="a" x="-2" y="1" width="3" height="2"/><child name="b" x="4" y="-3" width="1" height="1"/></frame>
    <frame label="end"/>
    <other label="not a frame"/>
  </clip>)");
  ClipFile c = ClipFile::Read(tmp.path + "man.clip", decode);
  EXPECT_TRUE(c.Ok()) << c.error;
  EXPECT_EQ(c.name, "man");
  EXPECT_EQ(c.folder, tmp.path + "man.clip/");
  EXPECT_TRUE(c.has_marker);
  EXPECT_EQ(c.marker_x, 4.5);
  EXPECT_EQ(c.marker_y, -2);
  ASSERT_EQ(c.frames.size(), 3u);
  // Frame numbers of labels start at 1, so 0 can mean not found, while c.frames is indexed from 0.
  EXPECT_EQ(c.FrameOfLabel("end"), 3);
  EXPECT_EQ(c.FrameOfLabel("none"), 0);
  // Frame 1: its own size (a height that is no number reads 0), its picture, its children in order.
  const ClipFrame& f1 = c.frames[0];
  EXPECT_EQ(f1.label, "cut");
  EXPECT_EQ(f1.width, 20);
  EXPECT_EQ(f1.height, 0);
  ASSERT_TRUE(f1.picture);
  EXPECT_EQ(f1.picture->width, 3);
  ASSERT_EQ(f1.children.size(), 2u);
  EXPECT_EQ(f1.children[0].name, "head");
  // This child has no kind attribute, so it gets the default.
  EXPECT_EQ(f1.children[0].kind, "clip");
  EXPECT_EQ(f1.children[0].x, 1.5);
  EXPECT_EQ(f1.children[0].rotation, -10);
  EXPECT_EQ(f1.children[1].kind, "shape");
  EXPECT_EQ(f1.children[1].x, 0);
  EXPECT_EQ(f1.children[1].y, 0);
  EXPECT_EQ(f1.children[1].width, 0);
  EXPECT_EQ(f1.children[1].height, ClipFile::MAX_SIZE);
  // Frame 2: no picture, so the bounds of its children.
  EXPECT_FALSE(c.frames[1].picture);
  // Child a spans x -2..1 and y 1..3, child b x 4..5 and y -3..-2. Together they span -2..5, which
  // is 7, and -3..3, which is 6.
  EXPECT_EQ(c.frames[1].width, 7);
  EXPECT_EQ(c.frames[1].height, 6);
  // Frame 3: the size of its picture.
  EXPECT_EQ(c.frames[2].width, 5);
  EXPECT_EQ(c.frames[2].height, 2);
  EXPECT_EQ(c.Pictures().size(), 2u);
  EXPECT_EQ(decoded, (std::vector<std::string>{"01.png", "003.png"}));
}

TEST_F(ClipFiles, ErrorsAndLimits) {
  struct Case {
    const char* folder;
    const char* description;  // nullptr: none
    bool picture;
    const char* error;  // "" when whole
  } cases[] = {
      {"missing", nullptr, false, "no clip folder"},
      {"bad", "<clip><frame", true, "description not well-formed"},
      {"empty", "<clip/>", false, "no frames"},
      {"plain", nullptr, true, ""},
      {"undecodable", nullptr, false, "frame picture did not decode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    // A folder is made for all but the first case; WriteAtomic is not relied on for "plain" or the
    // others.
    if (std::string(c.folder) != "missing") FileSystem::MakeDirs(tmp.path + c.folder);
    if (c.description) Put(std::string(c.folder) + "/clip.xml", c.description);
    if (c.picture) Put(std::string(c.folder) + "/1.png", "21");
    if (std::string(c.folder) == "undecodable") Put("undecodable/1.png", "x");
    ClipFile clip = ClipFile::Read(tmp.path + c.folder + "/", decode);
    // Searching back from position 0 can match only at the start, so the expected text is a prefix
    // and the error may go on with details.
    if (std::string(c.error).empty())
      EXPECT_TRUE(clip.Ok()) << clip.error;
    else
      EXPECT_EQ(clip.error.rfind(c.error, 0), 0u) << clip.error;
  }
  // No more frames and children than the limits, however many are written.
  std::string big = "<clip>";
  for (int i = 0; i < ClipFile::MAX_FRAMES + 10; ++i) big += "<frame/>";
  // This frame lies past the frame limit, so the child limit needs a description of its own below.
  big += "<frame>";
  for (int i = 0; i < ClipFile::MAX_CHILDREN + 10; ++i) big += "<child/>";
  big += "</frame></clip>";
  Put("big/clip.xml", big);
  EXPECT_EQ(ClipFile::Read(tmp.path + "big", decode).frames.size(), size_t(ClipFile::MAX_FRAMES));
  std::string many = "<clip><frame>";
  for (int i = 0; i < ClipFile::MAX_CHILDREN + 10; ++i) many += "<child/>";
  Put("many/clip.xml", many + "</frame></clip>");
  EXPECT_EQ(ClipFile::Read(tmp.path + "many", decode).frames[0].children.size(), size_t(ClipFile::MAX_CHILDREN));

  // The suffix is case-sensitive, needs a name before it and may be followed by a slash.
  EXPECT_TRUE(ClipFile::IsClipName("man.clip"));
  EXPECT_TRUE(ClipFile::IsClipName("man.clip/"));
  EXPECT_FALSE(ClipFile::IsClipName("man.CLIP"));
  EXPECT_FALSE(ClipFile::IsClipName(".clip"));
  EXPECT_FALSE(ClipFile::IsClipName("man"));
}

TEST_F(ClipFiles, LoadHandsTheClipOverBetweenFrames) {
  Headless h;
  ASSERT_TRUE(h.Start());
  Put("a.clip/clip.xml", R"(<clip><frame label="x"/></clip>)");
  std::shared_ptr<ClipFile> got;
  ClipFile::Load(tmp.path + "a.clip", decode, [&](std::shared_ptr<ClipFile> c) { got = c; });
  // Load must not call back before it returns; the clip arrives during the frame step.
  EXPECT_FALSE(got);
  h.StepFrames(1);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->frames.at(0).label, "x");
}
