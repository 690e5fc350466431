/*
 * Checks the framed and plain buttons: drawn pixels, sizes, states, sounds and callbacks. The
 * frame test draws off the stage and compares the picture as rows of letters. The other tests
 * share a fixture that starts the app, waits for the loader to empty and puts a recorder in place
 * of the menu sound, so sounds can be compared like callbacks. Buttons are worked either by
 * calling Click() directly or by pointer events, and after a pointer event a frame has to be
 * stepped before a state or pixel is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "menu/elements/ButtonBD.h"
#include "menu/elements/ButtonX.h"
#include "menu/elements/FilledRect.h"
#include "menu/sw_parts/IconButton.h"
#include "menu/sw_parts/PixelFrame.h"
#include "menu/sw_parts/PixelFrameAndDo.h"
#include "sys/BitmapDataFromDo.h"
#include "sys/Display.h"
#include "sys/SwfStage.h"
#include "sys/fonts/RastTextField.h"
#include "../sys/SysRun.h"
#include "sys/SysServices.h"

namespace {
// The frames below take colours without alpha, while a picture's pixels carry it, so these are the
// same two colours with an opaque FF in front.
constexpr uint32_t BACK = 0xFF336699, BORDER = 0xFFCC0000;

// 'b' back, 'B' border, '.' transparent: the picture as rows of letters.
std::vector<std::string> Letters(const Picture& p) {
  std::vector<std::string> rows;
  for (int y = 0; y < p.height; ++y) {
    std::string r;
    for (int x = 0; x < p.width; ++x) {
      uint32_t c = p.GetPixel32(x, y);
      // Alpha is tested first, so a fully transparent pixel is '.' whatever its colour bits hold.
      // A '?' marks a colour that is neither of the two, which makes the comparison fail at a
      // visible spot.
      r += (c >> 24) == 0 ? '.' : c == BACK ? 'b' : c == BORDER ? 'B' : '?';
    }
    rows.push_back(r);
  }
  return rows;
}

struct Kit : ::testing::Test {
  SysRun run;
  std::vector<std::pair<std::string, double>> sounds;
  void SetUp() override {
    run.h.Options().folder_app.clear();
    run.Start();
    // Steps until the loader has no children left, but 40 times at most, so a start that gets
    // stuck cannot hang the run.
    for (int i = 0; i < 40 && Sys::screen->swf->Loader()->NumChildren(); ++i) App::Get().Step();
    // Put in place of the service's own function after the start; the list keeps the order of the
    // sounds, which the tests compare too.
    SysServices::services.menu_sound = [this](const std::string& s, double v) { sounds.push_back({s, v}); };
  }
};
}  // namespace

TEST(PixelFrameTest, BordersCornersAndBackAreWhereTheyBelong) {
  PixelFrame f(5, 6, 0x336699, 0xCC0000);
  EXPECT_EQ(f.Width(), 5);
  EXPECT_EQ(f.Height(), 6);
  PicturePtr p = BitmapDataFromDo(f).picture;
  ASSERT_TRUE(p);
  // The pixel diagonally inside each transparent corner is border as well, and the lower border is
  // two rows thick. Of 6 rows that leaves 6 - 3 = 3 for the back, and just the middle one has its
  // full 3 pixels.
  EXPECT_EQ(Letters(*p), (std::vector<std::string>{
                             ".BBB.",
                             "BBbBB",
                             "BbbbB",
                             "BBbBB",
                             "BBBBB",
                             ".BBB.",
                         }));
  // With height 5 there are 5 - 3 = 2 back rows. Both touch inner corners, so each shows 4 of its
  // 6 pixels.
  PixelFrame wide(8, 5, 0x336699, 0xCC0000);
  EXPECT_EQ(Letters(*BitmapDataFromDo(wide).picture), (std::vector<std::string>{
                                                           ".BBBBBB.",
                                                           "BBbbbbBB",
                                                           "BBbbbbBB",
                                                           "BBBBBBBB",
                                                           ".BBBBBB.",
                                                       }));
}

TEST_F(Kit, ButtonOfNoSizeIsTheFacePlusTwoWithTheFaceCentredAndAnInsetDownState) {
  auto face = std::make_shared<FilledRect>(20, 9, 0x00FF00);
  ButtonX b("ok", nullptr, 0, 0, face);
  EXPECT_EQ(b.w, 22);
  EXPECT_EQ(b.h, 11);
  auto up = std::dynamic_pointer_cast<PixelFrameAndDo>(b.up_state);
  auto down = std::dynamic_pointer_cast<PixelFrameAndDo>(b.down_state);
  ASSERT_TRUE(up && down);
  // Across, the face is centred in the full width: (22 - 20) / 2 = 1. Down, 0.5 is what centring
  // in a height of 10 gives, one less than the button's 11: (10 - 9) / 2.
  EXPECT_DOUBLE_EQ(up->face->x, 1);
  EXPECT_DOUBLE_EQ(up->face->y, 0.5);
  // The pressed box is 2 smaller both ways and moved by 1, so 20 x 9 at (1, 1) still lies inside
  // the button's 22 x 11.
  EXPECT_DOUBLE_EQ(down->x, 1);
  EXPECT_DOUBLE_EQ(down->y, 1);
  EXPECT_DOUBLE_EQ(down->GetChildAt(0)->Width(), 20);  // the pressed box
  EXPECT_DOUBLE_EQ(down->GetChildAt(0)->Height(), 9);
  // The button's drawn box: 22 x 11 with transparent outer corners and the border colour below.
  PicturePtr p = BitmapDataFromDo(b).picture;
  ASSERT_TRUE(p);
  EXPECT_EQ(p->width, 22);
  EXPECT_EQ(p->height, 11);
  EXPECT_EQ(p->GetPixel32(0, 0) >> 24, 0u);
  EXPECT_EQ(p->GetPixel32(21, 10) >> 24, 0u);
  EXPECT_EQ(p->GetPixel32(5, 10), 0xFF000000u);
  EXPECT_EQ(p->GetPixel32(5, 5), 0xFF00FF00u);  // the face

  // Over always has a black border, whatever the button's own.
  ButtonX red("r", nullptr, 30, 14, face, 0xFFFFFF, 0xFFD400, 0, 0xFF0000);
  auto over_pic = DrawToPicture(*red.over_state, 30, 14);
  auto up_pic = DrawToPicture(*red.up_state, 30, 14);
  EXPECT_EQ(over_pic->GetPixel32(0, 5), 0xFF000000u);
  EXPECT_EQ(up_pic->GetPixel32(0, 5), 0xFFFF0000u);

  // A face that cannot be copied, and an icon that does not exist, become the 1 x 1 no-face picture.
  ButtonX empty("e", nullptr, 0, 0, std::make_shared<DisplayContainer>());
  IconButton missing("no_such_icon", nullptr);
  // The fallback picture follows the same size rule as a real face, 1 + 2 = 3, so these buttons
  // still have an area.
  for (ButtonX* x : {&empty, static_cast<ButtonX*>(&missing)}) {
    ASSERT_EQ(x->face_picture->width, 1);
    EXPECT_EQ(x->face_picture->GetPixel32(0, 0), 0xFF000FFFu);
    EXPECT_EQ(x->w, 3);
  }
  IconButton ok("ok", nullptr);
  // An icon that does exist must not end up with the fallback picture, or the check above would
  // prove nothing.
  EXPECT_GT(ok.face_picture->width, 1);
}

TEST_F(Kit, TextFacesShowPhrasesAndCallbacksGetTheNameWhenTheyTakeIt) {
  // A phrase key shows its phrase; other text shows as written.
  auto phrase = RastTextField::Make("bt_jump");
  auto plain = RastTextField::Make("zz_not_a_key");
  ButtonX a("a", nullptr, 0, 0, "bt_jump"), c("c", nullptr, 0, 0, "zz_not_a_key");
  EXPECT_EQ(a.w, phrase->TextWidth() + 2);
  EXPECT_EQ(c.w, plain->TextWidth() + 2);
  // Makes sure the key really has a phrase; without this the width comparison would also pass if
  // the text were shown untranslated.
  EXPECT_NE(phrase->GetText(), "bt_jump");

  std::vector<std::string> got;
  int plain_calls = 0;
  // The name and the face text differ on purpose: the callback has to receive "-1", not the "-"
  // that is drawn. The next button takes a function without parameters, which the constructor
  // accepts as well.
  auto minus = std::make_shared<ButtonX>("-1", [&](const std::string& n) { got.push_back(n); }, 18, 18, "-");
  auto none = std::make_shared<ButtonX>("ok", [&] { ++plain_calls; }, 18, 18, "k");
  Sys::screen->swf->content->AddChild(minus);
  Sys::screen->swf->content->AddChild(none);
  minus->Click();
  none->Click();
  EXPECT_EQ(got, (std::vector<std::string>{"-1"}));
  EXPECT_EQ(plain_calls, 1);
  EXPECT_EQ(sounds, (std::vector<std::pair<std::string, double>>{{"latch_lock", 0.5}, {"latch_lock", 0.5}}));

  // Disabled: no sound, no call. Without a function: nothing at all.
  sounds.clear();
  minus->SetEnabled(false);
  minus->Click();
  ButtonX idle("idle", nullptr, 10, 10, "i");
  idle.Click();
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(got.size(), 1u);

  // Taken off the stage and put back: it reacts no more.
  minus->SetEnabled(true);
  // The button was enabled again just before, so its silence after this comes from the removal and
  // not from the disabled state.
  minus->RemoveFromParent();
  Sys::screen->swf->content->AddChild(minus);
  minus->Click();
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(Kit, PointerEventsDriveTheStatesAndTheSounds) {
  Stage& st = run.h.GetStage();
  std::vector<std::string> got;
  // As the pixel reads below show, the first colour is the back of the up face, the second the
  // back of the over face, and the last the border of the up and down faces.
  auto b = std::make_shared<ButtonX>("go", [&](const std::string& n) { got.push_back(n); }, 30, 14, "go",
                                     0xFFFFFF, 0xFFD400, 0, 0xFF0000);
  // The button is placed in the content's own coordinates, so the wanted stage point is converted
  // first.
  Point2 at = Sys::screen->swf->content->GlobalToLocal({100, 100});
  b->x = at.x;
  b->y = at.y;
  Sys::screen->swf->content->AddChild(b);
  Point2 inside = b->LocalToGlobal({15, 7});
  Point2 corner = b->LocalToGlobal({15.5, 2.5});  // a back pixel of the up face, away from the text

  // The pointer starts away from the button, so that the later move onto it counts as coming over
  // it.
  run.h.PointerMove(5, 5);
  run.h.StepFrames(1);
  EXPECT_EQ(b->CurrentState(), SimpleButton::State::UP);
  EXPECT_EQ(run.h.ReadPixel(int(corner.x), int(corner.y)), 0xFFFFFFFFu);
  Point2 edge = b->LocalToGlobal({0.5, 5.5}), inset = b->LocalToGlobal({1.5, 5.5});
  EXPECT_EQ(run.h.ReadPixel(int(edge.x), int(edge.y)), 0xFFFF0000u);  // the up face's left border
  run.h.PointerMove(inside.x, inside.y);
  run.h.StepFrames(1);
  EXPECT_EQ(b->CurrentState(), SimpleButton::State::OVER);
  EXPECT_EQ(run.h.ReadPixel(int(corner.x), int(corner.y)), 0xFFFFD400u);
  EXPECT_EQ(sounds, (std::vector<std::pair<std::string, double>>{{"latch_click", 0.2}}));
  run.h.PointerDown(inside.x, inside.y);
  run.h.StepFrames(1);
  EXPECT_EQ(b->CurrentState(), SimpleButton::State::DOWN);
  // The pressed box is one pixel in on every side: its border moved to x 1.
  EXPECT_NE(run.h.ReadPixel(int(edge.x), int(edge.y)), 0xFFFF0000u);
  EXPECT_EQ(run.h.ReadPixel(int(inset.x), int(inset.y)), 0xFFFF0000u);
  run.h.PointerUp(inside.x, inside.y);
  run.h.StepFrames(1);
  EXPECT_EQ(got, (std::vector<std::string>{"go"}));
  // The pointer is still on the button after the release, so it goes back to over and not to up.
  EXPECT_EQ(b->CurrentState(), SimpleButton::State::OVER);
  (void)st;

  // Disabled: the pointer coming over it still plays the hover sound, but it stays on its up face and a
  // click plays and calls nothing.
  sounds.clear();
  // Moving away first is needed for the hover sound: the click below then brings the pointer over
  // the button anew.
  run.h.PointerMove(5, 5);
  run.h.StepFrames(1);
  b->SetEnabled(false);
  run.h.Click(inside.x, inside.y);
  EXPECT_EQ(b->CurrentState(), SimpleButton::State::UP);
  EXPECT_EQ(got.size(), 1u);
  EXPECT_EQ(sounds, (std::vector<std::pair<std::string, double>>{{"latch_click", 0.2}}));
}

TEST_F(Kit, PlainButtonCentresItsFacesAndCallsWithoutSounds) {
  std::vector<std::string> got;
  int plain = 0;
  auto up = std::make_shared<FilledRect>(6, 4, 0xFF0000);
  auto over = std::make_shared<FilledRect>(6, 4, 0x00FF00);
  auto b = std::make_shared<ButtonBD>("sw", [&](const std::string& n) { got.push_back(n); }, up, 10, 8, over);
  // Centred in both directions without the half pixel of the framed button: (10 - 6) / 2 = 2 and
  // (8 - 4) / 2 = 2.
  EXPECT_DOUBLE_EQ(up->x, 2);
  EXPECT_DOUBLE_EQ(up->y, 2);
  EXPECT_EQ(b->down_state, b->up_state);  // no down face: the up face
  auto sized = std::make_shared<ButtonBD>("n", [&] { ++plain; }, up);
  // Without a given size the button is exactly as large as its face; there is no border to add 2
  // for.
  EXPECT_EQ(sized->w, 6);
  EXPECT_EQ(sized->h, 4);
  Sys::screen->swf->content->AddChild(b);
  Sys::screen->swf->content->AddChild(sized);
  b->Click();
  sized->Click();
  EXPECT_EQ(got, (std::vector<std::string>{"sw"}));
  EXPECT_EQ(plain, 1);
  EXPECT_TRUE(sounds.empty());
  ButtonBD idle("idle", nullptr, up);
  idle.Click();  // no function: nothing
}
