/*
 * Checks which visual class the factory builds for a unit and how that visual then tracks the
 * unit's state. A test makes a bare unit, hands it to the factory, which returns the display
 * object and leaves the same object in the unit's visual, then changes the unit and calls Frame by
 * hand, so one call stands for one game frame. State runs both ways: visuals read position, speed,
 * skin and data slots, and some write back the skin, antigravity or data. Child images are named
 * by finding their region in the fixture atlas, so the atlas has to be in place before the first
 * visual is built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "amap/Data.h"
#include "amap/UnitVisualType.h"
#include "game_core/screen/ViewWorld.h"
#include "game_core/screen/fieldunits/ArtgunUF.h"
#include "game_core/screen/fieldunits/BasicUF.h"
#include "game_core/screen/fieldunits/BasicWhithHeadUF.h"
#include "game_core/screen/fieldunits/CarUF.h"
#include "game_core/screen/fieldunits/ChekPointUF.h"
#include "game_core/screen/fieldunits/ForcedUF.h"
#include "game_core/screen/fieldunits/GetUnitVisual.h"
#include "game_core/screen/fieldunits/GorvatBotUF.h"
#include "game_core/screen/fieldunits/HelicopterUF.h"
#include "game_core/screen/fieldunits/ManUI.h"
#include "game_core/screen/fieldunits/PiecUI.h"
#include "game_core/screen/fieldunits/SkeletonUI.h"
#include "game_core/screen/fieldunits/SpinPart.h"
#include "game_core/screen/fieldunits/SwitchUF.h"
#include "game_core/screen/fieldunits/VorbekGribUF.h"
#include "game_core/screen/fieldunits/WitchUF.h"
#include "parts/weapons/FieldWeapon.h"
#include "parts/weapons/Weapon.h"
#include "platform/physics/PhysBody.h"
#include "sys/RoundRandom.h"

namespace {
using T = UnitVisualType;

// Every fixture picture gets a size of its own, so what an image shows can be read back by name.
std::map<std::string, PicturePtr> Pictures() {
  // Several sizes are relied on by the tests below, so changing one here can break an expectation
  // there: the 7 wide head gives a pivot of 3.5, the 20 x 6 barrel a stored size of 20 x 6 and a
  // pivot_y of 3, the 8 wide wheel a pivot_x of 4.
  std::vector<std::pair<std::string, std::pair<int, int>>> names = {
      {"uplain_0", {8, 8}},        {"uplain_1", {8, 9}},         {"uplain_2", {8, 10}},
      {"uhero_0_head", {7, 7}},    {"usw_0", {6, 6}},            {"usw_1", {6, 7}},
      {"upin_0", {5, 5}},          {"ulift_0", {20, 6}},         {"ulift_1", {6, 6}},
      {"ulone_0", {9, 9}},         {"uheli_0", {30, 12}},        {"uheli_0_tail", {8, 8}},
      {"uheli_0_top_0", {24, 2}},  {"uheli_0_top_1", {20, 2}},   {"uchk_0", {16, 32}},
      {"uchk_0_b1", {5, 5}},       {"uchk_0_b2", {5, 4}},        {"uchk_0_wing", {8, 6}},
      {"uart_0", {24, 16}},        {"uart_0_barrel", {20, 6}},   {"ucar_0", {40, 12}},
      {"ucar_0_spiner", {8, 8}},   {"uplain_prt_arm", {3, 7}},   {"uwitch_0", {24, 32}},
      {"uwitch_0_rage", {24, 33}}, {"uwitch_0_hose", {10, 10}},  {"uwitch_0_rot", {9, 17}},
      {"ugorv_0", {32, 24}},       {"ugorv_0_leg", {12, 15}},    {"ugorv_0_gun", {10, 7}},
      {"ukad_0", {80, 96}},        {"ukad_0_face", {30, 22}},    {"ukad_0_blinks", {12, 6}},
      {"ukad_0_mouth", {14, 8}},   {"ukad_0_brain", {58, 40}},   {"wak", {12, 4}},
      {"uman_0_stand_00", {24, 24}}, {"uman_0_up_00", {24, 25}}, {"uman_0_down_00", {24, 26}},
      {"uman_0_hang_00", {24, 27}},  {"ubot_0_stand_00", {30, 30}}, {"ubot_0_up_00", {30, 31}},
      {"ubot_0_down_00", {30, 32}}};
  // The numbers of run and climb pictures matter too: ManUI must find 6 and 4 of them, and the
  // wrap-around cases depend on those lengths.
  for (int i = 0; i < 6; ++i) names.push_back({"uman_0_run_0" + std::to_string(i), {25, 24 + i}});
  for (int i = 0; i < 4; ++i) names.push_back({"uman_0_climb_0" + std::to_string(i), {26, 24 + i}});
  for (int i = 0; i < 4; ++i) names.push_back({"ubot_0_run_0" + std::to_string(i), {31, 30 + i}});
  std::map<std::string, PicturePtr> out;
  for (auto& [n, s] : names) out[n] = std::make_shared<Picture>(s.first, s.second, 0xFF808080u);
  return out;
}

// The atlas names put a "u" before the unit's name and the skin after it, so U("plain", ...) shows
// "uplain_0". Here skins is the highest skin index, not a count: 0 leaves one picture, and a test
// that wants two sets it to 1.
UnitPtr U(const std::string& name, const std::string& visual, const std::string& type = "basic") {
  auto u = std::make_shared<Unit>(name, 40, 50, 0, 1, false);
  u->visual_type = visual;
  u->type = type;
  u->skins = 0;
  u->pivot_x = 4;
  u->pivot_y = 6;
  u->solid = true;
  return u;
}

// A null child or one that is not an Image gives "", so a wrong child shows up as an empty name in
// the compared list and not as a crash.
std::string ShownOf(const DisplayObjectPtr& d) {
  auto img = std::dynamic_pointer_cast<Image>(d);
  return img ? ViewWorld::Shown(*img) : "";
}

// The pictures of a visual's sprite, bottom to top.
std::vector<std::string> Parts(const Sprite& s) {
  std::vector<std::string> out;
  for (const auto& c : s.Children()) out.push_back(ShownOf(c));
  return out;
}
}  // namespace

// The base SetUp runs first because it resets the engine and starts the headless renderer that the
// atlas needs. The fixed seed makes random choices, such as a skin, repeat from run to run.
struct UnitVisuals : ViewWorld {
  GetUnitVisual factory;
  void SetUp() override {
    ViewWorld::SetUp();
    Atlas(Pictures());
    RoundRandom::Seed(3);
  }
  // Builds the unit's visual and returns it as V, or null when the factory chose an unrelated
  // class, so EXPECT_TRUE(Make<V>(u)) is itself a check of the class. Both pointers are compared
  // as DisplayObject because the unit holds its visual through another base type.
  template <class V>
  std::shared_ptr<V> Make(Unit& u) {
    DisplayObjectPtr d = factory.ScreenPlease(u);
    EXPECT_EQ(dynamic_cast<DisplayObject*>(u.visual.get()), d.get());
    return std::dynamic_pointer_cast<V>(d);
  }
};

TEST_F(UnitVisuals, TheFactoryPicksTheClassByVisualType) {
  // The is column tests with dynamic_cast, which also accepts a derived class, so a row proves
  // that the visual is at least of that class. The last two rows cover the fallback: an empty or
  // unknown visual type still gives a BasicUF.
  struct Case {
    std::string name, visual, type;
    bool head;
    std::function<bool(DisplayObject*)> is;
  } cases[] = {
      {"uman", T::SKELETON, "man", false, [](DisplayObject* d) { return dynamic_cast<ManUI*>(d); }},
      {"ubot", T::SKELETON, "bigbot", false, [](DisplayObject* d) { return dynamic_cast<SkeletonUI*>(d); }},
      {"plain", T::VIEWSCALE, "basic", false,
       [](DisplayObject* d) { auto* b = dynamic_cast<BasicUF*>(d); return b && b->scaleByView; }},
      {"plain", T::VIEWSCALE, "basic", true, [](DisplayObject* d) { return dynamic_cast<BasicWhithHeadUF*>(d); }},
      {"sw", T::SWITCH, "basic", false, [](DisplayObject* d) { return dynamic_cast<SwitchUF*>(d); }},
      {"pin", T::P4P, "basic", false, [](DisplayObject* d) { return dynamic_cast<PiecUI*>(d); }},
      {"lift", T::LRS2, "basic", false, [](DisplayObject* d) { return dynamic_cast<SpinPart*>(d); }},
      {"heli", T::HELICOPTER, "basic", false, [](DisplayObject* d) { return dynamic_cast<HelicopterUF*>(d); }},
      {"chk", T::CHEKPOINT, "basic", false, [](DisplayObject* d) { return dynamic_cast<ChekPointUF*>(d); }},
      {"art", T::ARTGUN, "basic", false, [](DisplayObject* d) { return dynamic_cast<ArtgunUF*>(d); }},
      {"car", T::CAR, "basic", false, [](DisplayObject* d) { return dynamic_cast<CarUF*>(d); }},
      {"plain", T::FORCED, "basic", false, [](DisplayObject* d) { return dynamic_cast<ForcedUF*>(d); }},
      {"witch", T::WITCH, "basic", false, [](DisplayObject* d) { return dynamic_cast<WitchUF*>(d); }},
      {"gorv", T::GORVAT, "basic", false, [](DisplayObject* d) { return dynamic_cast<GorvatBotUF*>(d); }},
      {"kad", T::VORBEKGGRIB, "basic", false, [](DisplayObject* d) { return dynamic_cast<VorbekGribUF*>(d); }},
      {"plain", T::BASIC, "basic", true, [](DisplayObject* d) { return dynamic_cast<BasicWhithHeadUF*>(d); }},
      {"plain", "", "basic", false,
       [](DisplayObject* d) { auto* b = dynamic_cast<BasicUF*>(d); return b && !b->scaleByView; }},
      {"plain", "nosuchkind", "basic", false, [](DisplayObject* d) { return dynamic_cast<BasicUF*>(d); }},
  };
  for (const Case& c : cases) {
    UnitPtr u = U(c.name, c.visual, c.type);
    // A spin unit needs a second picture for its part; with skins at 0 the factory would turn it
    // into a basic unit, as the next test shows.
    u->skins = c.name == "lift" ? 1 : 0;
    u->texture = "uplain_prt_arm";
    // The head flag is on in every row, while only rows with head set also fill the HEAD slot. The
    // slot value has no leading "u": "hero_0_head" is shown as "uhero_0_head".
    u->head = true;
    if (c.head) u->data.Set(Data::HEAD, "hero_0_head");
    DisplayObjectPtr d = factory.ScreenPlease(*u);
    ASSERT_TRUE(d) << c.visual;
    EXPECT_TRUE(c.is(d.get())) << c.visual << " " << c.type;
    EXPECT_EQ(dynamic_cast<DisplayObject*>(u->visual.get()), d.get());
  }
}

TEST_F(UnitVisuals, ASingleSpinPictureMakesABasicUnitForGoodAndSkinsStay) {
  UnitPtr u = U("lone", T::LRS2);
  EXPECT_TRUE(Make<BasicUF>(*u));
  // The fallback is written into the unit, so later builds of it take the basic path straight
  // away.
  EXPECT_EQ(u->visual_type, T::BASIC);
  UnitPtr p = U("plain", T::BASIC);
  p->skins = 2;
  auto first = Make<BasicUF>(*p);
  // With skins at 2 the first build picks one of three pictures and keeps the pick in the unit's
  // skin. The five rebuilds must reuse it, or a unit would change its look whenever its visual is
  // made again.
  int skin = p->skin;
  ASSERT_GE(skin, 0);
  EXPECT_EQ(Shown(*first), "uplain_" + std::to_string(skin));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(*Make<BasicUF>(*p)), "uplain_" + std::to_string(skin));
}

TEST_F(UnitVisuals, SimpleVisualsFollowTheirUnitAndMirrorAsTheyShould) {
  UnitPtr u = U("plain", T::VIEWSCALE);
  u->scale = 2;
  u->scale_x = -1;
  auto v = Make<BasicUF>(*u);
  // The sprite's scale_x is the unit's scale times its facing, 2 * -1 = -2, while scale_y takes
  // the scale alone, so a mirrored unit is not turned upside down.
  EXPECT_EQ(v->scale_x, -2);
  EXPECT_EQ(v->scale_y, 2);
  u->scale_x = 1;
  u->x = 70;
  u->rotation = 0.25;
  v->Frame();
  EXPECT_EQ(v->scale_x, 2);
  EXPECT_EQ(v->x, 70);
  EXPECT_EQ(v->rotation, 0.25);
  // A head that never turns with a unit that may not rotate.
  UnitPtr car = U("plain", T::BASIC);
  car->head = true;
  car->allow_rotation = false;
  car->rotation = 0.3;
  car->head_x = 2;
  car->head_y = -5;
  car->data.Set(Data::HEAD, "hero_0_head");
  auto hv = Make<BasicWhithHeadUF>(*car);
  // The head is child 0, so the body is drawn over it. Its pivot is half the 7 pixel picture, 3.5,
  // and its place comes from head_x and head_y.
  EXPECT_EQ(Parts(*hv), (std::vector<std::string>{"uhero_0_head", "uplain_0"}));
  EXPECT_EQ(hv->GetChildAt(0)->pivot_x, 3.5);
  EXPECT_EQ(hv->GetChildAt(0)->x, 2);
  // With allow_rotation off the angle is taken once, at the build: the visual stays at 0.3
  // although the unit goes to 1.2. The position is still followed.
  car->rotation = 1.2;
  car->y = 99;
  hv->Frame();
  EXPECT_EQ(hv->rotation, 0.3);
  EXPECT_EQ(hv->y, 99);
  // Without the slot the plain picture: a head only once a rider sets it.
  UnitPtr empty = U("plain", T::VIEWSCALE);
  empty->head = true;
  EXPECT_TRUE(Make<BasicUF>(*empty));
  // The same unit is built twice: the factory looks at the slot on each build, so a rider who gets
  // on needs a new visual before the head appears.
  empty->data.Set(Data::HEAD, "hero_0_head");
  EXPECT_TRUE(Make<BasicWhithHeadUF>(*empty));
}

TEST_F(UnitVisuals, ASwitchShowsTheSkinScriptsGiveItAndResetsOneOutOfRange) {
  UnitPtr u = U("sw", T::SWITCH);
  u->skins = 1;
  auto v = Make<SwitchUF>(*u);
  EXPECT_EQ(u->skin, 0);
  EXPECT_EQ(Shown(*v), "usw_0");
  u->skin = 1;
  v->Frame();
  EXPECT_EQ(Shown(*v), "usw_1");
  // Valid skins are 0 to skins, here 0 and 1, so 2 is the first value out of range. The reset is
  // written to the unit as well as shown.
  u->skin = 2;
  v->Frame();
  EXPECT_EQ(u->skin, 0);
  EXPECT_EQ(Shown(*v), "usw_0");
}

TEST_F(UnitVisuals, APinwheelFillsTheFourQuartersAndASpinPartTurnsByItsBehaviour) {
  UnitPtr pin = U("pin", T::P4P);
  auto p = Make<PiecUI>(*pin);
  ASSERT_EQ(p->NumChildren(), 4);
  // The one picture is used four times at 0, 90, 180 and 270 degrees.
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(p->GetChildAt(i)->rotation, i * M_PI / 2);
  // Expected turn in radians after 30 steps of one pixel each: lift_roll makes 10, a third of a
  // radian for each pixel, and slow_roll 0.3, or 0.01 a step. An empty or unknown behaviour leaves
  // the part still.
  for (auto [beh, turn] : {std::pair{"lift_roll", 10.0}, {"slow_roll", 0.3}, {"", 0.0}, {"spin", 0.0}}) {
    UnitPtr lift = U("lift", T::LRS2);
    lift->skins = 1;
    lift->skin = 1;
    (*lift->shared_data)[Data::SD_SPINDEHAVIUR] = std::string(beh);
    (*lift->shared_data)[Data::SD_SPINX] = std::string("-3");
    auto s = Make<SpinPart>(*lift);
    // Skin 1 is the picture of the turning part, so the build puts the unit back to skin 0, the
    // body.
    EXPECT_EQ(lift->skin, 0);
    EXPECT_EQ(s->spiner->x, -3);
    EXPECT_EQ(s->spiner->pivot_x, 3);  // half the part, worked out once for the kind
    EXPECT_TRUE((*lift->shared_data)[Data::SD_FIXPIV].Truthy());
    EXPECT_EQ(Parts(*s), (std::vector<std::string>{"ulift_1", "ulift_0"}));  // the part behind the body
    // One frame runs before the starting angle is read, so the measured turn comes from the 30
    // steps alone.
    s->Frame();
    double start = s->spiner->rotation;
    for (int i = 0; i < 30; ++i) {
      lift->y -= 1;  // rising by 30 pixels
      s->Frame();
    }
    // The absolute value is compared, so the direction of the turn is left open here.
    EXPECT_NEAR(std::fabs(s->spiner->rotation - start), turn, 1e-9) << beh;
  }
}

TEST_F(UnitVisuals, ManPosesFollowTheMovement) {
  // Run pictures advance by speed / 200 a frame: speed 200 for 2 frames reaches picture 2, and so
  // does speed 100 for 4. A downward velocity of 8.5 counts as falling while 8 with a move input
  // still shows the run. The jet pose wins over standing on solid ground. While hanging, v_move -1
  // climbs and 1 does not; at speed 500 the climb moves one picture a frame, so the fourth frame
  // wraps from 3 to 0.
  struct Case {
    const char* what;
    std::function<void(Unit&)> set;
    int frames;
    std::string shown;
  } cases[] = {
      {"standing", [](Unit&) {}, 1, "uman_0_stand_00"},
      {"running", [](Unit& u) { u.h_move = 1; u.solid_ground = true; u.speed = 200; }, 2, "uman_0_run_02"},
      {"jumping", [](Unit& u) { u.f_body->SetVelocity({0, -9}); }, 1, "uman_0_up_00"},
      {"falling", [](Unit& u) { u.f_body->SetVelocity({0, 8.5}); u.h_move = 1; }, 1, "uman_0_down_00"},
      {"jet", [](Unit& u) { u.jet_on = true; u.solid_ground = true; }, 1, "uman_0_up_00"},
      {"swimming", [](Unit& u) { u.f_body->SetVelocity({0, 8}); u.h_move = -1; u.speed = 100; }, 4, "uman_0_run_02"},
      {"hanging", [](Unit& u) { u.hang = true; u.h_move = 1; u.v_move = 1; }, 1, "uman_0_hang_00"},
      {"climbing", [](Unit& u) { u.hang = true; u.h_move = 1; u.v_move = -1; u.speed = 500; }, 3, "uman_0_climb_03"},
      {"climbing round", [](Unit& u) { u.hang = true; u.h_move = 1; u.v_move = -1; u.speed = 500; }, 4, "uman_0_climb_00"},
  };
  for (const Case& c : cases) {
    UnitPtr u = U("man", T::SKELETON, "man");
    // Several cases set a velocity on this body, so it has to exist before c.set runs.
    u->f_body = PhysBody::Make(BodyKind::DYNAMIC);
    auto v = Make<ManUI>(*u);
    EXPECT_EQ(ShownOf(v->pm), "uman_0_stand_00");
    EXPECT_EQ(v->frames_move, 6);
    EXPECT_EQ(v->frames_climb, 4);
    c.set(*u);
    for (int i = 0; i < c.frames; ++i) v->Frame();
    EXPECT_EQ(ShownOf(v->pm), c.shown) << c.what;
    // The man faces the way of h_move; with no input he keeps the facing he was built with, which
    // is 1 here.
    EXPECT_EQ(v->scale_x, u->h_move != 0 ? u->h_move : 1) << c.what;
    EXPECT_EQ(v->Onsi(), u.get());
  }
}

TEST_F(UnitVisuals, AManShowsTheGunsMenShow) {
  UnitPtr u = U("man", T::SKELETON, "man");
  u->scale_x = -1;
  auto ak = std::make_shared<Weapon>("ak");
  ak->id = 3;
  ak->for_man = true;
  ak->pic_off_x = 5;
  ak->pic_off_y = -1;
  auto knife = std::make_shared<Weapon>("knife");
  knife->id = 4;
  // The gun's picture name is "w" plus the weapon's name, and it is drawn only for a weapon with
  // for_man set.
  u->w = std::make_shared<FieldWeapon>(ak);
  auto v = Make<ManUI>(*u);
  EXPECT_EQ(v->scale_x, -1);  // built facing the unit's way
  ASSERT_TRUE(v->weap);
  EXPECT_EQ(Shown(*v->weap), "wak");
  EXPECT_EQ(v->weap->x, 5);
  // Last among the children means drawn on top of the man.
  EXPECT_EQ(v->GetChildAt(v->NumChildren() - 1), v->weap);
  u->w = std::make_shared<FieldWeapon>(knife);
  v->Frame();
  // The knife leaves for_man unset, so its frame takes the old gun's image off and leaves the body
  // as the only child. weap_now still moves to the knife's id, 4, although nothing is drawn for
  // it.
  EXPECT_FALSE(v->weap);
  EXPECT_EQ(v->NumChildren(), 1);
  EXPECT_EQ(v->weap_now, 4);
}

TEST_F(UnitVisuals, RunFramesAdvanceBySpeedAndSkeletonsMirrorAtTheirSize) {
  UnitPtr hero = U("man", T::SKELETON, "man");
  UnitPtr bot = U("bot", T::SKELETON, "soldier");
  bot->scale = 2;
  auto hv = Make<ManUI>(*hero);
  auto bv = Make<SkeletonUI>(*bot);
  // Both get the same input, so any difference in their frames comes from the visual classes and
  // units, not from the movement.
  for (Unit* u : {hero.get(), bot.get()}) {
    u->h_move = -1;
    u->speed = 100;
    u->solid_ground = true;
  }
  std::vector<std::string> hero_frames, bot_frames;
  for (int i = 0; i < 5; ++i) {
    hv->Frame();
    bv->Frame();
    hero_frames.push_back(ShownOf(hv->pm));
    bot_frames.push_back(ShownOf(bv->pm));
  }
  // At speed 100 the man adds half a picture a frame: 0.5, 1, 1.5, 2, 2.5, cut down to 0, 1, 1, 2,
  // 2.
  EXPECT_EQ(hero_frames, (std::vector<std::string>{"uman_0_run_00", "uman_0_run_01", "uman_0_run_01", "uman_0_run_02",
                                                   "uman_0_run_02"}));
  // The bot moves a whole picture each frame at this speed and wraps after its four pictures, from
  // 3 back to 0.
  EXPECT_EQ(bot_frames, (std::vector<std::string>{"ubot_0_run_01", "ubot_0_run_02", "ubot_0_run_03", "ubot_0_run_00",
                                                  "ubot_0_run_01"}));
  EXPECT_EQ(bv->scale_x, -2);
  EXPECT_EQ(bv->scale_y, 2);
  EXPECT_EQ(hv->scale_x, -1);
  // Hanging with a move input: a skeleton keeps its pose.
  bot->hang = true;
  std::string before = ShownOf(bv->pm);
  bv->Frame();
  EXPECT_EQ(ShownOf(bv->pm), before);
  bot->hang = false;
  bot->h_move = 0;
  bv->Frame();
  EXPECT_EQ(ShownOf(bv->pm), "ubot_0_stand_00");
}

TEST_F(UnitVisuals, WheelsTurnWithTheDrive) {
  // Drive 1 powers the rear wheel, 3 the front one and 2 both. The cases add a standing car and a
  // jumping one.
  struct Case {
    int drive, h_move;
    bool jump;
  } cases[] = {{2, 1, false}, {3, 1, false}, {1, -1, false}, {3, 0, false}, {2, 1, true}};
  for (const Case& c : cases) {
    UnitPtr car = U("car", T::CAR);
    car->speed = 62;
    (*car->shared_data)["drive"] = std::to_string(c.drive);
    (*car->shared_data)["rwx"] = std::string("-10");
    (*car->shared_data)["fwx"] = std::string("12");
    auto v = Make<CarUF>(*car);
    EXPECT_EQ(v->rw->x, -10);
    EXPECT_EQ(v->fw->pivot_x, 4);
    EXPECT_EQ(v->drive, c.drive);
    car->x = 40;
    car->h_move = c.h_move;
    car->jump = c.jump;
    // Both angles are read before the frame because a driven wheel adds to its old angle, while a
    // free wheel is set from the car's position.
    double fw0 = v->fw->rotation, rw0 = v->rw->rotation;
    v->Frame();
    // A driven wheel turns by speed / 31 in the direction of h_move: 62 / 31 = 2 radians forward
    // or -2 backward.
    double a = 62.0 / 31 * c.h_move;
    if (c.jump) {
      EXPECT_EQ(v->fw->rotation, fw0);
      EXPECT_EQ(v->rw->rotation, rw0);
    } else if (c.h_move == 0) {
      // The free angle comes from where the car stands: x 40 gives 10, the same as rolling that
      // far on a wheel of radius 4. With no input neither wheel is driven, and the front one sits
      // half a radian further on.
      EXPECT_DOUBLE_EQ(v->rw->rotation, 10);
      EXPECT_DOUBLE_EQ(v->fw->rotation, 10.5);
    } else if (c.drive == 2) {
      EXPECT_DOUBLE_EQ(v->fw->rotation, fw0 + a);
      EXPECT_DOUBLE_EQ(v->rw->rotation, rw0 + a);
    } else if (c.drive == 3) {
      EXPECT_DOUBLE_EQ(v->fw->rotation, fw0 + a);
      EXPECT_DOUBLE_EQ(v->rw->rotation, 10);
    } else {
      EXPECT_DOUBLE_EQ(v->fw->rotation, 10);
      EXPECT_DOUBLE_EQ(v->rw->rotation, rw0 + a);
    }
  }
}

TEST_F(UnitVisuals, TheRotorLiftsTheHelicopterOnlyWithADriver) {
  UnitPtr heli = U("heli", T::HELICOPTER);
  heli->data.Set(Data::HEAD, "hero_0_head");
  auto v = Make<HelicopterUF>(*heli);
  EXPECT_TRUE(v->eng_on);
  EXPECT_EQ(Parts(*v), (std::vector<std::string>{"uhero_0_head", "uheli_0", "uheli_0_tail", "uheli_0_top_0"}));
  EXPECT_EQ(v->top_tail->pivot_y, 2);
  // Each frame with a driver adds 0.01, so 60 frames give 0.6. The speed is kept in the unit's
  // data as well as in the visual, which lets a rebuilt visual carry on from it.
  for (int i = 0; i < 60; ++i) v->Frame();
  EXPECT_NEAR(heli->antigravity, 0.6, 1e-9);
  EXPECT_NEAR(heli->data.Get("tail_speed").Num(), 0.6, 1e-9);
  // Rebuilt while turning at 0.6 (the driver got off): the rotor goes on at that speed and slows.
  heli->data.Remove(Data::HEAD);
  auto again = Make<HelicopterUF>(*heli);
  EXPECT_FALSE(again->eng_on);
  EXPECT_NEAR(again->tail_speed, 0.6, 1e-9);
  again->Frame();
  // Without a driver the speed is multiplied by 0.98 each frame, 0.6 to 0.588 on the first.
  EXPECT_NEAR(heli->antigravity, 0.6 * 0.98, 1e-9);
  int frames = 1;
  // Multiplying alone would never reach zero, so the rotor is stopped once the speed is below
  // about 0.01. The bound of 1000 ends the loop if that stop fails.
  while (heli->antigravity > 0 && frames < 1000) {
    again->Frame();
    ++frames;
  }
  EXPECT_EQ(heli->antigravity, 0);
  EXPECT_EQ(again->top_fn, 0);
  EXPECT_EQ(Shown(*again->top_tail), "uheli_0_top_0");
  // ln(0.01 / 0.6) / ln(0.98) is about 202.7, rounded up to 203, plus one makes 204 frames; one
  // frame either way is allowed for rounding at the limit.
  EXPECT_NEAR(frames, std::ceil(std::log(0.01 / 0.6) / std::log(0.98)) + 1, 1);
}

TEST_F(UnitVisuals, ACheckpointOpensInTwelveFramesAndThenBlinks) {
  UnitPtr chk = U("chk", T::CHEKPOINT);
  chk->skin = 1;
  auto v = Make<ChekPointUF>(*chk);
  EXPECT_EQ(chk->skin, 0);
  chk->x = 500;
  v->x = 40;
  for (int i = 0; i < 5; ++i) v->Frame();
  EXPECT_FALSE(v->blinker);  // not reached yet
  EXPECT_EQ(v->x, 40);       // a checkpoint never follows its unit
  // A CONDITION above zero is what starts the opening. The blinker must exist from the first frame
  // after this, since the loop reads it every time.
  chk->data.Set(Data::CONDITION, 0.1);
  std::vector<std::string> blink;
  int open_at = -1;
  for (int i = 1; i <= 30; ++i) {
    v->Frame();
    if (open_at < 0 && chk->data.Get(Data::CONDITION).Num() >= 1) open_at = i;
    blink.push_back(Shown(*v->blinker));
  }
  EXPECT_EQ(open_at, 12);
  // The value is held at exactly 1 once reached, though the loop goes on for 18 more frames.
  EXPECT_EQ(chk->data.Get(Data::CONDITION).Num(), 1);
  EXPECT_EQ(v->wing_1->rotation, 0);
  EXPECT_EQ(v->wing_2->rotation, 0);
  // Both wings share one picture; the second is mirrored through its scale.
  EXPECT_EQ(v->wing_2->scale_x, -1);
  EXPECT_EQ(Parts(*v), (std::vector<std::string>{"uchk_0_wing", "uchk_0_wing", "uchk_0", Shown(*v->blinker)}));
  // A blink every 0.1 game seconds: 6 frames at 60 frames a second.
  int flips = 0;
  // Thirty frames hold five periods of six, but only 29 neighbouring pairs are compared, so four
  // or five changes are seen depending on where the first period began.
  for (size_t i = 1; i < blink.size(); ++i) flips += blink[i] != blink[i - 1];
  EXPECT_GE(flips, 4);
  EXPECT_LE(flips, 5);
}

TEST_F(UnitVisuals, AnArtilleryBarrelKeepsItsSizeAndTurnsToTheView) {
  UnitPtr gun = U("art", T::ARTGUN);
  gun->view_dir = -1;
  auto v = Make<ArtgunUF>(*gun);
  // The barrel picture's size is left in the unit's data by the build, so code without access to
  // the visual can read it.
  const MapPoint* size = gun->data.Get(Data::BARRELSIZE).Point();
  ASSERT_TRUE(size);
  EXPECT_EQ(size->x, 20);
  EXPECT_EQ(size->y, 6);
  EXPECT_EQ(v->barr->pivot_y, 3);
  EXPECT_EQ(v->barr->rotation, -1);
  EXPECT_EQ(v->GetChildAt(0), v->barr);
  gun->view_dir = -2.5;
  v->Frame();
  EXPECT_EQ(v->barr->rotation, -2.5);
  EXPECT_EQ(v->Onsi(), gun.get());
}

TEST_F(UnitVisuals, BossesAndTheWitchReactToTheirBehaviour) {
  UnitPtr kad = U("kad", T::VORBEKGGRIB);
  auto k = Make<VorbekGribUF>(*kad);
  EXPECT_EQ(Parts(*k), (std::vector<std::string>{"ukad_0_brain", "ukad_0", "ukad_0_face", "ukad_0_blinks",
                                                "ukad_0_mouth"}));
  // The face bobs with sin(4 * TIME) and the blink sweeps with sin(10 * TIME), so 0.3 gives the
  // angles 1.2 and 3.0. The mouth hangs 14 below the face and moves with it.
  Gh::TIME = 0.3;
  k->Frame();
  EXPECT_EQ(k->mouth->alpha, 0);  // no rage shot yet
  EXPECT_DOUBLE_EQ(k->face->y, 62 + std::sin(1.2));
  EXPECT_DOUBLE_EQ(k->blink->x, 46 + 20 * std::sin(3.0));
  EXPECT_DOUBLE_EQ(k->mouth->y, k->face->y + 14);
  // The mouth shows while the timer is zero or more and hides below zero. An unset slot also hides
  // it, so unset is not the same as 0.
  for (auto [timer, shown] : {std::pair{1.0, 1.0}, {0.0, 1.0}, {-0.01, 0.0}}) {
    kad->data.Set(Data::SLOT_2, timer);
    k->Frame();
    EXPECT_EQ(k->mouth->alpha, shown) << timer;
  }
  EXPECT_EQ(k->Onsi(), kad.get());

  UnitPtr gorv = U("gorv", T::GORVAT);
  auto g = Make<GorvatBotUF>(*gorv);
  // One gun lies behind the legs and body and the other in front, which gives the bot a far and a
  // near arm.
  EXPECT_EQ(Parts(*g), (std::vector<std::string>{"ugorv_0_gun", "ugorv_0_leg", "ugorv_0_leg", "ugorv_0",
                                                "ugorv_0_gun"}));
  EXPECT_EQ(g->arm_r->x, 27);
  EXPECT_EQ(g->pivot_y, 15.5);

  UnitPtr witch = U("witch", T::WITCH);
  auto w = Make<WitchUF>(*witch);
  witch->scale_x = -1;
  // The slot is the tongue's length in pixels: it sets the width of tongle and puts the mouth at
  // its end, x 64. A length above zero also switches the body to the rage picture.
  witch->data.Set(Data::SLOT_2, 64.0);
  w->Frame();
  EXPECT_EQ(w->scale_x, -1);
  EXPECT_EQ(ShownOf(w->body), "uwitch_0_rage");
  ASSERT_TRUE(w->tongle && w->mouth);
  EXPECT_DOUBLE_EQ(w->tongle->Width(), 64);
  EXPECT_EQ(w->mouth->x, 64);
  EXPECT_EQ(Parts(*w), (std::vector<std::string>{"uwitch_0_rage", "uwitch_0_hose", "uwitch_0_rot"}));
  witch->data.Set(Data::SLOT_2, 0.0);
  w->Frame();
  // At length 0 both parts are removed, not just hidden, so the pointers are null and the body is
  // the only child.
  EXPECT_FALSE(w->tongle || w->mouth);
  EXPECT_EQ(Parts(*w), (std::vector<std::string>{"uwitch_0"}));
}

TEST_F(UnitVisuals, AVisualLetGoByTheFieldOutlivesItsUnitWithoutAFault) {
  field->InitRoom(R());
  UnitPtr heli = U("heli", T::HELICOPTER);
  UnitPtr man = U("man", T::SKELETON, "man");
  field->UnitField(*heli, true);
  field->UnitField(*man, true);
  // This extra owner keeps the visual alive after the field and the unit have both let go of it.
  std::shared_ptr<IFieldChild> kept = heli->visual;
  field->UnitField(*heli, false);  // off screen: the field lets go
  heli.reset();                    // the unit dies
  kept->Frame();                   // nothing to follow, nothing breaks
  EXPECT_EQ(kept->Onsi(), nullptr);
  // A unit freed while the field still shows its visual: the visual stays a valid object.
  std::weak_ptr<IFieldChild> shown = man->visual;
  man.reset();
  ASSERT_FALSE(shown.expired());
  shown.lock()->Frame();
  EXPECT_EQ(shown.lock()->Onsi(), nullptr);
  field->Clean();
  EXPECT_TRUE(shown.expired());  // the layer was its last owner
  // Draws once more after the clean, to show that the renderer does not reach for the freed
  // visual.
  Frame();
}
