/*
 * Checks the XML form of a map in both directions: ReadMap fills rooms, units, lights, triggers
 * and tiles, and GetMap writes them out again. The strictest cases compare the written text with
 * the source byte for byte, so order, indentation, empty tables and number forms all count. Others
 * feed incomplete, unknown or broken input and look at the defaults, the skipped items and the
 * log. Bits and units are looked up by name in static tables, so these must be filled before a map
 * is read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "amap/Map.h"
#include "amap/Unit.h"
#include "sys/Sys.h"
#include "amap/MapServices.h"

namespace {
// Uses every element and attribute of the format, escapes, empty layer and column tables, negative
// cells and the number forms.
const char* kFixture = R"(<map>
  <settings>
    <last_room>cave &amp; co</last_room>
    <version>7</version>
    <saved_at>1766720000</saved_at>
    <uid>p-42</uid>
  </settings>
  <room>
    <settings>
      <name>cave &amp; co</name>
      <light>2434341</light>
      <background>night&lt;1&gt;</background>
      <gravity>3.0200000000000005</gravity>
      <gravity_direction>-90</gravity_direction>
      <stage_color>0</stage_color>
      <weather>wthr_fog</weather>
      <x>-12</x>
      <y>40</y>
      <scale>0.25</scale>
    </settings>
    <xgers>
      <xger script="on_call=map say it&apos;s &lt;me&gt; &amp; &quot;you&quot;, on_action=map goto main 1 2" x="-16" y="32" width="48" height="16" u="12"/>
      <xger script="" x="0" y="0" width="16" height="16" u="0"/>
    </xgers>
    <lights>
      <light type="2" x="160.5" y="1e+21" r="1.5707963267948966" sx="1.25" sy="5" a="0.8" s="0.4" str="rotation" c="16773595"/>
    </lights>
    <units>
      <u name="zom" x="12" y="-3" db="1e-7" scale="2" script="this set sad &amp; more"/>
      <u name="zom" x="-7" y="0" db="0" scale="0.5" script=""/>
    </units>
    <field>
      <z id="0">
        <x id="-1">
          <y id="-5" bit="t.deco" rotation="-0.5" scale="1.5" script="a&#10;b"/>
        </x>
        <x id="3"/>
      </z>
      <z id="2"/>
      <z id="4">
        <x id="0">
          <y id="0" bit="t.wall" rotation="0" scale="1" script=""/>
          <y id="1" bit="@mine.crate" rotation="0" scale="1" script="9"/>
        </x>
      </z>
    </field>
  </room>
  <room>
    <settings>
      <name>main</name>
      <light>16777215</light>
      <background/>
      <gravity>9.8</gravity>
      <gravity_direction>0</gravity_direction>
      <stage_color>7647191</stage_color>
      <weather/>
      <x>0</x>
      <y>0</y>
      <scale>1</scale>
    </settings>
    <xgers/>
    <lights/>
    <units/>
    <field/>
  </room>
</map>
)";

// Gives the tests a small catalogue and a captured log. Bit::Bits and Unit::Units are shared by
// the whole process, so they are emptied before and after a test to keep definitions from leaking
// into the next one.
struct MapXml : ::testing::Test {
  std::vector<std::string> log;
  void SetUp() override {
    Sys::ResetForTests();
    // The sink captures this fixture by pointer, so it must not be called once the fixture has
    // been destroyed.
    Sys::log_sink = [this](const std::string& l) { log.push_back(l); };
    Bit::Bits.clear();
    Unit::Units.clear();
    for (const char* k : {"t.deco", "t.wall", "@mine.crate"}) {
      auto b = std::make_shared<Bit>();
      b->name = k;
      b->width = b->height = 16;
      Bit::Bits[k] = b;
    }
    // Solid bits are moved to layer 4 on placing. The fixture text already has its wall there, so
    // the move does not alter the round trip; ReaderDefaultsSkipsAndMoves puts one in layer 0 to
    // see it move.
    Bit::Bits["t.wall"]->solid = true;
    Unit::Units["zom"] = std::make_shared<Unit>("zom", 0, 0, 0, 0, false);
  }
  void TearDown() override {
    Bit::Bits.clear();
    Unit::Units.clear();
    Sys::ResetForTests();
  }
  bool Logged(const std::string& part) const {
    for (const auto& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};
}  // namespace

TEST_F(MapXml, FixtureReadsAndWritesBackByteForByte) {
  Map m;
  ASSERT_TRUE(m.ReadMap(kFixture));
  EXPECT_EQ(m.GetMap(), kFixture);
  EXPECT_TRUE(Logged("[AMAP] Reading map"));

  const Room& cave = *m.rooms.at("cave & co");
  // Reading order decides the current room, not last_room, which names the cave here. The stored
  // last_room is still kept, or the text comparison above would fail.
  EXPECT_EQ(m.room->name, "main");  // the last room read
  EXPECT_EQ(m.version, 7);
  EXPECT_EQ(m.saved_at, 1766720000);
  EXPECT_EQ(cave.background, "night<1>");
  EXPECT_EQ(cave.gravity, 3.0200000000000005);
  EXPECT_EQ(cave.x, -12);
  EXPECT_EQ(cave.triggers[0]->unic, 12);
  // The script attribute of a trigger packs several events as name=text pairs separated by a
  // comma. The first pair must end before ", on_action=", and the entities must be decoded.
  EXPECT_EQ(cave.triggers[0]->on_call, "map say it's <me> & \"you\"");
  EXPECT_EQ(cave.lights[0]->on_frame_ID, 6);
  EXPECT_EQ(cave.units[0]->script, "this set sad & more");
  // A unit's rotation is stored in the attribute db, not in one called rotation as tiles do.
  EXPECT_EQ(cave.units[0]->rotation, 1e-7);
  // The line break has to be written as a character reference: an XML parser turns a raw one
  // inside an attribute into a space.
  EXPECT_EQ(cave.Tile(-1, -5, 0)->script, "a\nb");
  EXPECT_EQ(cave.Tile(0, 1, 4)->bit->name, "@mine.crate");
  // Layer 2 holds no tiles, yet it must be remembered as a table so that it is written out again.
  EXPECT_TRUE(cave.field.HasLayer(2));

  // And the written text reads into the same map again.
  Map again;
  ASSERT_TRUE(again.ReadMap(m.GetMap()));
  EXPECT_EQ(again.GetMap(), kFixture);
}

TEST_F(MapXml, NewMapAndPlayerId) {
  // GetMap asks this hook for the id, writes it and also stores it in the map, which is why uid is
  // checked after the call. An empty answer leaves the stored uid alone.
  MapServices::services.PlayerId = [] { return std::string("me&you"); };
  Map m;
  EXPECT_EQ(m.GetMap(),
            "<map>\n  <settings>\n    <last_room>main</last_room>\n    <version>0</version>\n"
            "    <saved_at>0</saved_at>\n    <uid>me&amp;you</uid>\n  </settings>\n  <room>\n    <settings>\n"
            "      <name>main</name>\n      <light>16777215</light>\n      <background/>\n      <gravity>9.8</gravity>\n"
            "      <gravity_direction>0</gravity_direction>\n      <stage_color>7647191</stage_color>\n"
            "      <weather/>\n      <x>0</x>\n      <y>0</y>\n      <scale>1</scale>\n    </settings>\n"
            "    <xgers/>\n    <lights/>\n    <units/>\n    <field/>\n  </room>\n</map>\n");
  EXPECT_EQ(m.uid, "me&you");

  // With no player loaded the hook has no id to give, and the id the map was read with stays.
  MapServices::services.PlayerId = [] { return std::string(); };
  Map read;
  ASSERT_TRUE(read.ReadMap(m.GetMap()));
  read.GetMap();
  EXPECT_EQ(read.uid, "me&you");
}

TEST_F(MapXml, ReaderDefaultsSkipsAndMoves) {
  Map m;
  ASSERT_TRUE(m.ReadMap(kFixture));
  // The second read goes into a map that already holds the fixture, to show that old rooms and
  // settings do not survive it. The root and unit elements have odd names on purpose, as the
  // reader goes by position there, and the padded version " 3 " must read as 3.
  ASSERT_TRUE(m.ReadMap(R"(<anything>
    <!-- a comment --><?pi x?>
    <settings><version> 3 </version><other>1</other></settings>
    <junk/>
    <room>
      <settings><name>a</name></settings>
      <units>
        <u name="zom" x="12.9" y="-3.5"/>
        <anything name="zom" x="-3.5"/>
        <u name="nobody" x="1"/>
      </units>
      <lights><light/></lights>
      <xgers><xger x="1.9" width="10.7" u="-4" script="on_touch=map win"/></xgers>
      <field>
        <z id="0"><x id="2">
          <y id="3" bit="t.wall" rotation="0" scale="1"/>
          <y id="4" bit="no.such"/>
          <y id="5" bit="@t.deco"/>
        </x></z>
        <z id="99"><x id="0"><y id="0" bit="t.deco"/></x></z>
        <z id="nan"/>
      </field>
    </room>
    <room><settings><name>a</name><gravity>1</gravity></settings></room>
    <room><settings><name>b</name></settings></room>
  </anything>)"));
  EXPECT_EQ(m.uid, "");  // an older map without uid, read into a map that had one
  EXPECT_EQ(m.last_room, "main");
  EXPECT_EQ(m.saved_at, 0);
  EXPECT_EQ(m.version, 3);
  EXPECT_EQ(m.room->name, "b");
  // The cave from the first read is gone. A main room is present although the text has none.
  ASSERT_EQ(m.rooms.size(), 3u);  // main, a (the later), b
  EXPECT_EQ(m.rooms.at("a")->gravity, 1);
  EXPECT_TRUE(m.rooms.at("a")->units.empty());  // replaced by the second "a"
  EXPECT_EQ(m.rooms.at("b")->gravity, 0);  // missing reads as 0, not 9.8

  // The first room "a" above was replaced by its namesake, so its contents can't be looked at
  // there. The same items are read once more into a map with a single "a".
  Map first;
  ASSERT_TRUE(first.ReadMap(R"(<map><room><settings><name>a</name></settings>
      <units><u name="zom" x="12.9" y="-3.5"/><anything name="zom" x="-3.5"/><u name="nobody"/></units>
      <lights><light/></lights>
      <xgers><xger x="1.9" width="10.7" u="-4" script="on_touch=map win"/></xgers>
      <field><z id="0"><x id="2"><y id="3" bit="t.wall" rotation="0" scale="1"/><y id="4" bit="no.such"/>
      <y id="5" bit="@t.deco"/></x></z><z id="99"><x id="0"><y id="0" bit="t.deco"/></x></z></field>
      </room></map>)"));
  const Room& a = *first.room;
  // The oddly named element counts as a unit because its name attribute is known; "nobody" has no
  // definition and is left out.
  ASSERT_EQ(a.units.size(), 2u);
  // Fractions are cut towards zero: 12.9 gives 12 and -3.5 gives -3. This differs from
  // Map::GetMapCord, which rounds down.
  EXPECT_EQ(a.units[0]->x, 12);
  EXPECT_EQ(a.units[0]->y, -3);
  EXPECT_EQ(a.units[1]->x, -3);
  // The text has no scale, and the result is 0.5, the lower limit that ChekOns enforces.
  EXPECT_EQ(a.units[0]->scale, 0.5);
  ASSERT_EQ(a.lights.size(), 1u);
  EXPECT_EQ(a.lights[0]->alpha, 0);
  ASSERT_EQ(a.triggers.size(), 1u);
  EXPECT_EQ(a.triggers[0]->x, 1);
  EXPECT_EQ(a.triggers[0]->width, 10);
  // A negative u does not survive reading: -4 becomes 0.
  EXPECT_EQ(a.triggers[0]->unic, 0);
  EXPECT_EQ(a.triggers[0]->on_touch, "map win");
  // The solid tile written under layer 0 lands in layer 4; layer 0 stays as an empty table.
  EXPECT_TRUE(a.Tile(2, 3, 4));
  EXPECT_EQ(a.field.Columns(0), std::vector<int>{2});
  EXPECT_FALSE(a.field.Has(2, 3, 0));
  // Only the wall is left: two bits have unknown names, and layer 99 is dropped even though t.deco
  // exists.
  EXPECT_EQ(a.TileCount(), 1u);
  EXPECT_TRUE(Logged("[MAP] Bit do not exist: no.such"));
  // The @ is part of the key. "@t.deco" is not looked up as t.deco, just as "@mine.crate" has an
  // entry of its own.
  EXPECT_TRUE(Logged("[MAP] Bit do not exist: @t.deco"));
  std::string out = first.GetMap();
  EXPECT_NE(out.find("      <z id=\"0\">\n        <x id=\"2\"/>\n      </z>\n"), std::string::npos);
  // The script attribute is written even when empty and even though the source text left it out.
  EXPECT_NE(out.find("<y id=\"3\" bit=\"t.wall\" rotation=\"0\" scale=\"1\" script=\"\"/>"), std::string::npos);
}

TEST_F(MapXml, UnreadableTextIsReportedAndLeavesTheEmptyMainRoom) {
  for (const char* bad : {"<map><room>", "not xml at all", "<map></mop>", "\x01\x02"}) {
    log.clear();
    Map m;
    // The extra room shows that a failed read does not keep what the map held before: only an
    // empty main is left.
    m.SwitchRoom("old");
    EXPECT_FALSE(m.ReadMap(bad)) << bad;
    EXPECT_TRUE(m.unreadable);
    EXPECT_TRUE(m.IsEmpty());
    EXPECT_EQ(m.room->name, "main");
    EXPECT_TRUE(Logged("[ErrorCatcher]")) << bad;
  }
  // Empty or blank text is a valid empty map, not an error, so the unreadable mark stays off.
  for (const char* empty : {"", "  \n "}) {
    Map m;
    EXPECT_TRUE(m.ReadMap(empty));
    EXPECT_FALSE(m.unreadable);
    EXPECT_TRUE(m.IsEmpty());
  }
  Map m;
  m.ReadMap("<map>");
  EXPECT_TRUE(m.ReadMap("<map/>"));
  EXPECT_FALSE(m.unreadable);  // a good read clears the mark
}

TEST_F(MapXml, TextsWithReservedAndControlCharactersSurvive) {
  Map m;
  // Tab, carriage return and line feed are the hard ones. Written raw in an attribute, they would
  // come back as spaces after XML normalisation, so the script only survives if they are written
  // as references.
  auto u = std::make_shared<Unit>("zom", 0, 0, 0, 1, true, "say \"it's\" <a> & b\tc\r\nd");
  m.room->units.push_back(u);
  m.room->background = "x & <y>";
  Map back;
  ASSERT_TRUE(back.ReadMap(m.GetMap()));
  EXPECT_EQ(back.room->units.at(0)->script, u->script);
  EXPECT_EQ(back.room->background, "x & <y>");
}

TEST_F(MapXml, ShippedEpisodeRoundTrips) {
  // Binary mode keeps the line ends as they are on disk; a text-mode read could change them on
  // some platforms and spoil the byte comparison.
  std::ifstream f(std::string(GW_TEST_DATA_DIR) + "maps/zomtober/1.xml", std::ios::binary);
  ASSERT_TRUE(f);
  std::stringstream ss;
  ss << f.rdbuf();
  // Tiles whose bit is unknown are dropped on reading, so the names the map uses need a definition
  // here for the text to come back complete.
  for (const char* k : {"wls.dirt", "wls.steel", "wls.flrwood", "grf.ladder", "wls.pillar", "grf.blds1", "grf.bush",
                        "lgc.aaa", "lgc.waypoint", "lgc.winpoint", "brk.cave", "drs.cavehoblin", "drs.lampcave",
                        "grf.softback", "ldr.wlwdn"}) {
    auto b = std::make_shared<Bit>();
    b->name = k;
    std::string key = k;
    // The flags matter because solid and logic bits are moved to their own layers: a wrong one
    // could shift tiles and change the output. Calling rfind with position 0 can match only at the
    // start, so it is a prefix test.
    b->solid = key.rfind("wls.", 0) == 0 || key == "brk.cave";
    b->logic = key.rfind("lgc.", 0) == 0;
    Bit::Bits[k] = b;
  }
  Unit::Units["gun"] = std::make_shared<Unit>("gun", 0, 0, 0, 0, false);
  Map m;
  ASSERT_TRUE(m.ReadMap(ss.str()));
  EXPECT_EQ(m.rooms.size(), 2u);
  EXPECT_EQ(m.GetMap(), ss.str());
  EXPECT_FALSE(Logged("Bit do not exist"));
}

TEST_F(MapXml, NumbersAreWrittenInTheShortestFormAndReadBack) {
  // The cases sit on both sides of the switch to exponents: 0.000001 is still written out but 1e-7
  // is not, and 123456789012345680000 is written out while 1e21 becomes 1e+21.
  struct Case {
    double value;
    const char* text;
  } cases[] = {{9.8, "9.8"},
               {3.0200000000000005, "3.0200000000000005"},
               {-0.5, "-0.5"},
               {16777215, "16777215"},
               {0.000001, "0.000001"},
               {0.0000025, "0.0000025"},
               {1e-7, "1e-7"},
               {-1.5e-7, "-1.5e-7"},
               {1e20, "100000000000000000000"},
               {123456789012345680000.0, "123456789012345680000"},
               {9007199254740994.0, "9007199254740994"},
               {1e21, "1e+21"},
               {1.7976931348623157e308, "1.7976931348623157e+308"}};
  for (const Case& c : cases) {
    Map m;
    // A light is used because its x keeps fractions, while a unit's x is cut to a whole number on
    // reading.
    m.room->lights.push_back(std::make_shared<Light>(0, c.value, 0, 0));
    std::string text = m.GetMap();
    // The closing quote and the y after it are part of the search, so a longer number that merely
    // starts with the expected digits does not match.
    EXPECT_NE(text.find(std::string("<light type=\"0\" x=\"") + c.text + "\" y=\"0\""), std::string::npos)
        << c.text << "\n" << text;
    Map back;
    ASSERT_TRUE(back.ReadMap(text));
    ASSERT_EQ(back.room->lights.size(), 1u);
    // The comparison is exact, without tolerance: the short text must still lead back to the very
    // same double.
    EXPECT_EQ(back.room->lights[0]->x, c.value) << c.text;
  }
}
