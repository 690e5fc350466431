#include <gtest/gtest.h>

#include <memory>

#include "Game.h"
#include "amap/Bit.h"
#include "amap/Map.h"
#include "amap/Materials.h"
#include "amap/Unit.h"
#include "game_core/BlocksAndUnitsFilter.h"
#include "support/BareRound.h"
#include "support/MapText.h"
#include "support/UnitsFixture.h"

namespace {
struct Filter : UnitsFixture {
  BareRound round;
  void SetUp() override {
    UnitsFixture::SetUp();
    Game::g.Enter(&round);
    App("bits/grf/g.xml", R"(<bits><bit name="blds1"/><bit name="bush"/></bits>)");
    App("bits/pk/p.xml", R"(<bits>
      <bit name="a"><on_death>this add bit b</on_death><on_hit>map add unit bybit</on_hit><material>steel</material></bit>
      <bit name="b"><on_load>map add bit b</on_load><material>Wood</material></bit>
      <bit name="c"/><bit name="d"/><bit name="e"/>
      <bit name="f"><material>glass</material></bit>
      <bit name="g"><on_action>map add bit</on_action></bit>
    </bits>)");
    App("units/u.xml", R"(<units>
      <unit name="gun"/><unit name="health"/><unit name="coins"/><unit name="qv"/>
      <unit name="placed"><on_death>map add bit c</on_death><on_hit>map add unit selfy</on_hit><material>meat</material></unit>
      <unit name="selfy"><on_death>map add unit selfy</on_death><on_load>map add unit ghost</on_load></unit>
      <unit name="bybit"/><unit name="trig"/><unit name="unused"/>
    </units>)");
    Bit::AllBitsLoader();
    Unit::AllUnitsLoader();
  }
  void TearDown() override {
    Game::g.Drop();
    UnitsFixture::TearDown();
  }
  void Run(const MapText& m) {
    round.map = std::make_shared<Map>();
    ASSERT_TRUE(round.map->ReadMap(m.Text()));
    BlocksAndUnitsFilter();
  }
  static bool HasBit(const std::string& n) { return Bit::Bits.count(n) > 0; }
  static bool HasUnit(const std::string& n) { return Unit::Units.count(n) > 0; }
};
}  // namespace

TEST_F(Filter, KeepsWhatRoomsPlaceAndKeptScriptsAddAndDropsTheRest) {
  MapText m;
  m.Room("main").Tile(0, 1, 1, "pk.a").Tile(0, 2, 1, "pk.g").Unit("placed", 10, 10).Trigger(
      "on_touch=map add unit trig, on_call=map add bit d", 0, 0, 16, 16);
  m.Room("other").Tile(1, 5, 5, "pk.a");
  Run(m);
  EXPECT_TRUE(Logged("[BlocksAndUnitsFilter] Filtering bits and units"));
  // Bits: placed, added by a kept bit (by its short name, in its own pack), and the always-kept one.
  for (const char* n : {"pk.a", "pk.b", "pk.g", "grf.blds1"}) EXPECT_TRUE(HasBit(n)) << n;
  // Named only by a unit's "add bit" line, only in a trigger, or nowhere.
  for (const char* n : {"pk.c", "pk.d", "pk.e", "pk.f", "grf.bush"}) EXPECT_FALSE(HasBit(n)) << n;
  // Units: placed, added by a placed unit or a kept bit, the four always-kept ones; one that adds
  // itself is kept (and searched once: its own "add" does not loop).
  for (const char* n : {"placed", "selfy", "bybit", "gun", "health", "coins", "qv"}) EXPECT_TRUE(HasUnit(n)) << n;
  for (const char* n : {"trig", "unused", "ghost"}) EXPECT_FALSE(HasUnit(n)) << n;
  // Materials are resolved once and their texts cleared; an unknown one gives -1.
  EXPECT_EQ(Bit::Bits.at("pk.a")->material_id, Materials::STEEL);
  EXPECT_EQ(Bit::Bits.at("pk.b")->material_id, Materials::WOOD);
  EXPECT_EQ(Bit::Bits.at("pk.a")->material, "");
  EXPECT_EQ(Unit::Units.at("placed")->material_id, Materials::MEAT);
  EXPECT_EQ(Unit::Units.at("bybit")->material_id, -1);
}

TEST_F(Filter, AnEmptyMapKeepsOnlyTheAlwaysKeptOnes) {
  MapText m;
  m.Room("main");
  Run(m);
  EXPECT_EQ(Bit::Bits.size(), 1u);
  EXPECT_TRUE(HasBit("grf.blds1"));
  EXPECT_EQ(Unit::Units.size(), 4u);
  for (const char* n : {"gun", "health", "coins", "qv"}) EXPECT_TRUE(HasUnit(n)) << n;
}
