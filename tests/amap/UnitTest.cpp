/*
 * Loads small unit files through the fixture and checks what the catalogue holds and what a unit
 * placed from it receives. Values flow from prototype to definition when the files are loaded, and
 * from definition to placed unit when one is constructed. The catalogue and the service hooks are
 * static state, so AllUnitsLoader has to run before a lookup or a placement by name. The barrel
 * and skin tests build bare units and call the static helpers on them directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "amap/Data.h"
#include "amap/Teams.h"
#include "amap/Unit.h"
#include "support/UnitsFixture.h"
#include "amap/MapServices.h"

namespace {
using UnitCatalogue = UnitsFixture;

// "car" sets neither mass nor pack, so a unit showing 7 or "basics" would prove that values of
// "basic" had survived under it.
const char* kProtos = R"(<units>
  <unit name="basic"><type>primitive</type><speed>5</speed><mass>7</mass><pack>basics</pack></unit>
  <unit name="car"><speed>9</speed><visual_type>car</visual_type><sd><drive>3</drive></sd></unit>
</units>)";
}  // namespace

TEST_F(UnitCatalogue, PrototypesApplyLastToFirstAndTheFirstNamesTheType) {
  App("units/protos/all.xml", kProtos);
  App("units/a.xml", R"(<units>
    <unit name="both" type="car,basic"/>
    <unit name="nofirst" type="nosuch,car"/>
    <unit name="nolast" type="car,nosuch"/>
    <unit name="plain"><speed>2</speed></unit>
    <unit name="spaced" type="car, basic"/>
    <unit><speed>1</speed></unit>
    <unit name=""/>
  </units>)");
  Unit::AllUnitsLoader();
  EXPECT_TRUE(Logged("[AllUnitsLoader] Loading ALL UNITS"));
  EXPECT_TRUE(Logged("[AllUnitIniter] Initing all Units and protos"));
  EXPECT_EQ(Unit::Units.size(), 5u);  // prototypes and nameless entries make no units

  // Trace of "car,basic": "basic" sets speed 5 and mass 7, then "car" overwrites them with its own
  // speed 9 and its default mass 50.
  const Unit& both = U("both");
  EXPECT_EQ(both.speed, 9);  // "car" is applied last, so the first named wins
  // Every field on the copy list comes from each prototype in turn, so "car" hands over its defaults too.
  EXPECT_EQ(both.mass, 50);
  EXPECT_EQ(both.pack, "basic");
  EXPECT_EQ(U("nolast").mass, 50);
  EXPECT_EQ(both.type, "car");
  EXPECT_EQ(both.visual_type, "car");

  // An unknown first name leaves the whole unit on its defaults, although "car" after it exists.
  // The type reads "basic", yet that prototype was not applied either: its speed is 5, not 3.
  const Unit& nofirst = U("nofirst");
  EXPECT_EQ(nofirst.type, "basic");
  EXPECT_EQ(nofirst.speed, 3);
  EXPECT_EQ(nofirst.visual_type, "");

  // An unknown name in a later place does no harm; the first one still gives type and values.
  EXPECT_EQ(U("nolast").type, "car");
  EXPECT_EQ(U("nolast").speed, 9);
  EXPECT_EQ(U("plain").type, "basic");
  EXPECT_EQ(U("plain").speed, 2);
  // Names are not trimmed: " basic" is no prototype, "car" still is.
  EXPECT_EQ(U("spaced").mass, 50);
  EXPECT_EQ(U("spaced").speed, 9);
}

TEST_F(UnitCatalogue, ExactElementNamesUnitBooleansProtectedIdAndSharedData) {
  App("units/protos/all.xml", kProtos);
  App("units/b.xml", R"(<units>
    <unit name="u" type="car">
      <fireproof>True</fireproof><jump>TRUE</jump><hang>tru</hang><reload>yes</reload><rage>1</rage>
      <Speed>99</Speed><id>12345</id><width>12.9</width><head_x>-2.5</head_x><decoration>x</decoration>
      <spiner> true </spiner><team>Bad</team><hp>40</hp>
      <sd><drive>2</drive><Fix>TRU</Fix><Flag>True</Flag></sd>
    </unit>
    <unit name="inherits" type="car"/>
    <unit name="lootbox"/><unit name="LootBox"/>
  </units>)");
  Unit::AllUnitsLoader();
  const Unit& u = U("u");
  // Boolean fields accept "TRUE", "tru", "1" and a padded "true", while "True" and "yes" read as
  // false. Data files depend on these exact spellings.
  EXPECT_FALSE(u.fireproof);
  EXPECT_TRUE(u.jump);
  EXPECT_TRUE(u.hang);
  EXPECT_FALSE(u.reload);
  EXPECT_TRUE(u.rage);
  EXPECT_TRUE(u.spiner);
  EXPECT_EQ(u.speed, 9);  // "Speed" names no field
  EXPECT_NE(u.id, 12345);
  // Whole-number fields drop the fraction, 12.9 to 12, while head_x keeps both sign and fraction.
  EXPECT_EQ(u.width, 12);
  EXPECT_EQ(u.head_x, -2.5);
  EXPECT_EQ(u.team_id, 0);  // definitions are built before their fields are read
  ASSERT_TRUE(u.shared_data);
  EXPECT_EQ(u.shared_data->at("drive").Text(), "2");
  // Names inside sd are found in lower case, so "Fix" is stored as "fix". Values follow another
  // rule than unit fields: "True" is a true boolean here but false for fireproof.
  EXPECT_TRUE(u.shared_data->at("fix").Truthy());
  EXPECT_TRUE(u.shared_data->at("flag").Truthy());
  EXPECT_TRUE(std::holds_alternative<bool>(u.shared_data->at("flag").Raw()));  // a boolean, not a text
  // A prototype's sd is not read, so a unit without sd of its own has an empty table.
  EXPECT_TRUE(U("inherits").shared_data->empty());
  EXPECT_EQ(u.scale, 0.5);  // built with scale 0
  // The loot box entry depends on the exact lower-case unit name; "LootBox" gets none.
  EXPECT_EQ(U("lootbox").data.Num(Data::LOOTBOX), 23);
  EXPECT_FALSE(U("LootBox").data.Has(Data::LOOTBOX));

  // A placed unit: its own empty data, the very shared table, the fields of the copy list.
  U("u");
  Unit placed("u", 40, 50, 0.25, 7, true, "null");
  EXPECT_TRUE(placed.data.Empty());
  // Compared by address: definition and placed unit hold one table, so a change to it would reach
  // both.
  EXPECT_EQ(placed.shared_data.get(), u.shared_data.get());
  EXPECT_EQ(placed.hp_basic, 40);
  // The team number is worked out during construction from the copied team text. The definition
  // was constructed before "Bad" was read and keeps 0; the placed unit already has the text and
  // gets BAD.
  EXPECT_EQ(placed.team_id, Teams::BAD);
  EXPECT_TRUE(placed.spiner);
  // Scale is held within limits: the 7 asked for becomes 5, just as the 0 of a definition became
  // 0.5.
  EXPECT_EQ(placed.scale, 5);
  EXPECT_EQ(placed.x, 40);
  // The text "null" passed as script means no script.
  EXPECT_EQ(placed.script, "");
  EXPECT_GT(placed.id, u.id);
}

TEST_F(UnitCatalogue, PlacedUnitsTakeOnlyTheCopyList) {
  App("units/c.xml", R"(<units><unit name="box"><hp>10</hp><visual_type>forced</visual_type></unit></units>)");
  Unit::AllUnitsLoader();
  // Find hands out the catalogue's own definition, so the edits below change what the next
  // placement copies. They must come before it.
  UnitPtr def = Unit::Find("box");
  ASSERT_TRUE(def);
  def->height = 33;           // as the picture loader would; no file names "height"
  def->skins = 4;             // on the fixed copy list
  def->visual_type = "car";   // named in a file, so on the list now
  def->elasticity = 3;        // on no list
  Unit placed("box", 0, 0, 0, 1);
  EXPECT_EQ(placed.height, 0);
  EXPECT_EQ(placed.skins, 4);
  EXPECT_EQ(placed.visual_type, "car");
  EXPECT_EQ(placed.elasticity, 0);
  EXPECT_EQ(placed.hp, 10);
  // A unit made with no definition keeps its defaults.
  Unit stray("nosuch", 1, 2, 0, 1);
  EXPECT_EQ(stray.speed, 3);
  EXPECT_EQ(stray.f_type, "dynamic");
  EXPECT_TRUE(stray.solid);
}

TEST_F(UnitCatalogue, FoldersSkippedBrokenFilesReportedLaterNamesReplace) {
  App("units/protos/deep/p.xml", R"(<units><unit name="walker"><speed>20</speed></unit></units>)");
  App("units/zom/z.xml", R"(<units><unit name="z" type="walker"/><unit name="dup"><hp>1</hp></unit></units>)");
  App("units/zz.xml", R"(<units><unit name="dup"><hp>2</hp></unit></units>)");
  App("units/Skins/s.xml", R"(<units><unit name="inskins"/></units>)");
  App("units/parts/s.xml", R"(<units><unit name="inparts"/></units>)");
  App("units/skeletons/man.xml", R"(<man><settings/></man>)");
  App("units/patterns/car.xml", R"(<cut><main x="0" y="0" w="5" h="5"/></cut>)");
  App("units/broken.xml", R"(<units><unit name="half")");
  Unit::AllUnitsLoader();
  // "walker" lies in a subfolder of protos and is still ready when "z" asks for it.
  EXPECT_EQ(U("z").speed, 20);
  // The file zz.xml is read after zom/z.xml, so its hp of 2 replaces the 1.
  EXPECT_EQ(U("dup").hp, 2);
  EXPECT_FALSE(Unit::Find("inskins"));
  EXPECT_FALSE(Unit::Find("inparts"));
  // A file that fails to parse adds nothing, not even a unit element that was complete before the
  // break; the other files still load.
  EXPECT_FALSE(Unit::Find("half"));
  EXPECT_EQ(Unit::Units.size(), 2u);
  EXPECT_TRUE(Logged("in broken"));
}

TEST(UnitBarrels, TextsGiveMuzzles) {
  // Commas part the barrels and single blanks part the numbers. One number is an angle alone, two
  // are x and y, three add the angle, and four make no barrel at all. Empty text gives an empty
  // list, not a null one.
  struct Case {
    const char* text;
    std::vector<Barrel> want;
  } cases[] = {
      {"19 2.5,-5 2.5", {{19, 2.5, 0}, {-5, 2.5, 0}}},
      {"0 7.5 90", {{0, 7.5, 90}}},
      {"4 -2", {{4, -2, 0}}},
      {"4  -2", {{4, 0, -2}}},  // two blanks: an empty middle part
      {"30", {{0, 0, 30}}},
      {"1 2 3 4,5 6", {{5, 6, 0}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    Unit u("gunner", 0, 0, 0, 1, false);
    u.barrels = c.text;
    Unit::ReadBarrels(u);
    ASSERT_TRUE(u.real_barrels) << c.text;
    ASSERT_EQ(u.real_barrels->size(), c.want.size()) << c.text;
    EXPECT_EQ(u.count_barrels, int(c.want.size()));
    for (size_t i = 0; i < c.want.size(); ++i) {
      EXPECT_DOUBLE_EQ((*u.real_barrels)[i].x, c.want[i].x) << c.text;
      EXPECT_DOUBLE_EQ((*u.real_barrels)[i].y, c.want[i].y) << c.text;
      EXPECT_DOUBLE_EQ((*u.real_barrels)[i].angle, c.want[i].angle) << c.text;
    }
  }
  // Angles are given in degrees and kept in radians, unless the fourth argument is false, which
  // keeps the number as it is.
  EXPECT_DOUBLE_EQ(Barrel(0, 0, 90).angle, M_PI / 2);
  EXPECT_DOUBLE_EQ(Barrel(0, 0, 1.5, false).angle, 1.5);
}

TEST_F(UnitCatalogue, ArmedUnitsReadTheirBarrelsAndTheRoundsHooksRun) {
  App("units/s.xml", R"(<units>
    <unit name="gunner"><weapon>ak</weapon><barrels>9 -1,9 1</barrels><behaviour>Walker</behaviour><motion>man</motion>
      <fx_ondeath>blink</fx_ondeath></unit>
    <unit name="bare"><weapon>ak</weapon></unit>
  </units>)");
  Unit::AllUnitsLoader();
  std::vector<std::string> made;
  // The hooks are set after the load, so what they record comes from the two units placed below.
  // An empty weapon pointer will do, since only the requested names are checked.
  MapServices::services.MakeWeapon = [&](const std::string& w, Unit&) {
    made.push_back(w);
    return std::shared_ptr<FieldWeapon>();
  };
  MapServices::services.SetUnitBehaviour = [](Unit& u) { u.iq = u.behaviour == "Walker" ? 101 : 0; };
  MapServices::services.SetMotionId = [](Unit& u) {
    u.motion_id = u.motion == "man" ? 2 : 0;
    u.motion.clear();
  };
  MapServices::services.FxIdOf = [](const std::string& n) { return n == "blink" ? 7 : 0; };
  Unit g("gunner", 0, 0, 0, 1);
  Unit b("bare", 0, 0, 0, 1);
  EXPECT_EQ(made, (std::vector<std::string>{"ak", "ak"}));
  EXPECT_EQ(g.count_barrels, 2);
  // A weapon without barrels text is allowed and leaves the count at 0.
  EXPECT_EQ(b.count_barrels, 0);
  EXPECT_EQ(g.iq, 101);
  EXPECT_EQ(g.motion_id, 2);
  EXPECT_EQ(g.motion, "");
  EXPECT_EQ(U("gunner").motion, "man");  // the definition keeps its word
  EXPECT_EQ(g.fx_ondeath_id, 7);
}

TEST(UnitSkin, DrawsWithinTheSkinCount) {
  Unit u("s", 0, 0, 0, 1, false);
  u.skins = 2;
  bool seen[3] = {};
  for (int i = 0; i < 300; ++i) {
    Unit::SetSkin(u);
    // The count is the highest skin, not the number of skins: 2 allows 0, 1 and 2. With 300 draws,
    // missing one of them is very unlikely.
    ASSERT_GE(u.skin, 0);
    ASSERT_LE(u.skin, 2);
    seen[u.skin] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
  // This visual type forces skin 0 even though skins is still 2; a negative count gives 0 as well.
  u.visual_type = "lrs2";
  Unit::SetSkin(u);
  EXPECT_EQ(u.skin, 0);
  u.visual_type = "";
  u.skins = -1;
  Unit::SetSkin(u);
  EXPECT_EQ(u.skin, 0);
}

TEST_F(UnitCatalogue, ShippedCatalogueHasTheNamedUnits) {
  Device::Facts().folder_app = GW_SOURCE_DATA_DIR;
  // The disk is dropped and made again after the folder changes and before the load, so that the
  // shipped data is read.
  Sys::disk.Drop();
  Sys::disk.Make();
  Unit::AllUnitsLoader();
  for (const char* n : {"gun", "health", "coins", "qv", "lootbox", "magicchest", "chekpoint", "zomrouge",
                        "railfiretrap", "zombie", "lift", "button", "jeep", "heli", "susolder"})
    EXPECT_TRUE(Unit::Find(n)) << n;
  EXPECT_EQ(U("susolder").type, "man");
  EXPECT_EQ(U("susolder").folder, "mans");
  EXPECT_EQ(U("susolder").speed, 80);
  EXPECT_EQ(U("gun").on_player_touch, "map bonus");
  EXPECT_EQ(U("jeep").shared_data->at("drive").Text(), "2");
  EXPECT_EQ(U("chekpoint").on_load, "map chekpoint");
}
