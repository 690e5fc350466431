/*
 * Checks the rules shared by bits, units, lights and placed tiles: clamping, tags, event scripts,
 * cached rectangles and data slots. Most cases set fields on an object, run ChekOns or a
 * constructor and look at what was corrected. Some touch static tables such as Unit::Units, which
 * outlive a single test.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>

#include "amap/Bit.h"
#include "amap/Data.h"
#include "amap/Light.h"
#include "amap/MapBit.h"
#include "amap/Tags.h"
#include "amap/Teams.h"
#include "amap/Unit.h"

TEST(OnS, CheckStepClampsScalesEmptiesNullScriptAndSetsPop) {
  // Scales are held between 0.5 and 5. NAN needs its own case because every ordered comparison
  // with it is false, so a clamp made only of comparisons could let it through.
  struct Case {
    double in, out;
  } cases[] = {{0, 0.5}, {7, 5}, {1.5, 1.5}, {NAN, 0.5}, {-3, 0.5}};
  for (const Case& c : cases) {
    OnS o;
    o.scale = o.scale_x = o.scale_y = c.in;
    o.ChekOns();
    EXPECT_EQ(o.scale, c.out) << c.in;
    EXPECT_EQ(o.scale_x, c.out) << c.in;
    EXPECT_EQ(o.scale_y, c.out) << c.in;
  }
  OnS o;
  EXPECT_EQ(o.script, "null");
  o.on_action = "map win";
  o.ChekOns();
  EXPECT_EQ(o.script, "");
  EXPECT_TRUE(o.pop);
}

TEST(OnS, TagRuleWallFallbackOnlyForSolidBitDefinitions) {
  Bit solid_canvas;
  solid_canvas.solid = true;
  // No tag is called "canvas". A solid Bit then falls back to WALL, while a Bit that is not solid
  // gets 0.
  solid_canvas.tag = "canvas";
  solid_canvas.ChekOns();
  EXPECT_EQ(solid_canvas.tag_id, Tags::WALL);

  Bit plain_canvas;
  plain_canvas.tag = "canvas";
  plain_canvas.ChekOns();
  EXPECT_EQ(plain_canvas.tag_id, 0);

  Unit u("lift", 0, 0, 0, 1, false);
  u.tag = "Elevator";
  u.solid = true;
  u.ChekOns();
  EXPECT_EQ(u.tag_id, Tags::ELEVATOR);
  // A Unit has no such fallback even when solid, and the ELEVATOR id from the previous check must
  // be overwritten with 0, not kept.
  u.tag = "canvas";
  u.ChekOns();
  EXPECT_EQ(u.tag_id, 0);

  EXPECT_TRUE(Tags::Support(Tags::WALL));
  EXPECT_TRUE(Tags::Support(Tags::BRIDGE));
  EXPECT_FALSE(Tags::Support(Tags::LADDER));
  EXPECT_EQ(Teams::Get("ZOMBIES"), 16);
  // Team names are matched with their case; an unknown one gives 0.
  EXPECT_EQ(Teams::Get("zombies"), 0);
}

TEST(OnS, LiveRectangleIsKeptFromFirstUse) {
  auto b = std::make_shared<Bit>();
  MapBit t(-2, 3, 4, b, 0, 1, "");
  // A tile's position is in cells and its rectangle in pixels: -2 * 16 = -32 and 3 * 16 = 48. The
  // first call fixes the result, so moving x afterwards has no effect on it.
  EXPECT_EQ(t.LiveRectangle(), (MapRect{-32, 48, 16, 16}));
  t.x = 10;
  EXPECT_EQ(t.LiveRectangle(), (MapRect{-32, 48, 16, 16}));
  OnS o;
  o.x = 5;
  o.y = 6;
  o.width = 7;
  o.height = 8;
  // A plain OnS already has its position in pixels, so nothing is multiplied.
  EXPECT_EQ(o.LiveRectangle(), (MapRect{5, 6, 7, 8}));
}

TEST(OnS, EventOrderAndIndestructibleWithoutFullHitPoints) {
  OnS o;
  const char* names[] = {"on_death", "on_load", "on_hit", "on_touch", "on_action", "on_frame", "on_player_touch", "on_call"};
  for (int i = 0; i < OnS::ON_ACT_LEN; ++i) {
    // The order is part of the contract, since events are also addressed by index: 0 is on_death,
    // 5 is on_frame.
    EXPECT_STREQ(OnS::ON_ACTIONS[i], names[i]);
    *o.EventByName(names[i]) = std::to_string(i);
  }
  EXPECT_EQ(o.on_death, "0");
  EXPECT_EQ(o.on_frame, "5");
  EXPECT_EQ(o.on_call, "7");
  // An unknown name gives a null pointer, so callers must check it before writing through it.
  EXPECT_EQ(o.EventByName("on_nothing"), nullptr);
  // hp 0 with hp_basic 0 (or unset) is not a destroyed object.
  auto destroyed = [](const OnS& x) { return x.hp_basic > 0 && x.hp <= 0; };
  o.hp_basic = 0;
  EXPECT_FALSE(destroyed(o));
  // Hit points that were never set are NAN, and NAN > 0 is false, so the rule above does not count
  // such an object as destroyed.
  EXPECT_TRUE(std::isnan(OnS().hp_basic));
}

TEST(DataSlots, MixedValuesAndHandlesThatNeverDangle) {
  Unit holder("box", 0, 0, 0, 1, false);
  EXPECT_FALSE(holder.data.Has(Data::WAYPOINT));
  // A slot that was never set reads as 0, so only Has can tell it from a stored 0.
  EXPECT_EQ(holder.data.Num(Data::COUNT), 0);
  holder.data.Set(Data::HEAD, "hero_0_head");
  holder.data.Set(Data::CONDITION, 0.1);
  holder.data.Set(Data::WAYPOINT, MapPoint{8, 24});
  holder.data.Set(Data::WAYPOINTS, std::vector<MapPoint>{{1, 2}, {3, 4}});
  holder.data.Set("tail_speed", 1);
  EXPECT_EQ(holder.data.Get(Data::HEAD).Text(), "hero_0_head");
  EXPECT_DOUBLE_EQ(holder.data.Num(Data::CONDITION), 0.1);
  EXPECT_EQ(*holder.data.Get(Data::WAYPOINT).Point(), (MapPoint{8, 24}));
  EXPECT_EQ(holder.data.Get(Data::WAYPOINTS).Points()->size(), 2u);
  EXPECT_TRUE(holder.data.Has("tail_speed"));

  {
    auto shell = std::make_shared<Unit>("shell", 0, 0, 0, 1, false);
    // The slot does not own the object: the shared pointer in this block is the one that keeps the
    // shell alive, and it ends with the block.
    holder.data.Set(Data::SLOT_1, std::static_pointer_cast<OnS>(shell));
    EXPECT_EQ(holder.data.Get(Data::SLOT_1).Object().get(), shell.get());
  }
  // The shell is gone: the slot reads as absent instead of pointing at freed memory.
  EXPECT_FALSE(holder.data.Has(Data::SLOT_1));
  EXPECT_EQ(holder.data.Get(Data::SLOT_1).Object(), nullptr);

  holder.data.Set(Data::RAGE, false);
  // A stored false is still a stored value. Setting an empty DataValue is what removes the slot.
  EXPECT_TRUE(holder.data.Has(Data::RAGE));
  EXPECT_FALSE(holder.data.Get(Data::RAGE).Truthy());
  holder.data.Set(Data::RAGE, DataValue());
  EXPECT_FALSE(holder.data.Has(Data::RAGE));
}

TEST(Unit, PlacedUnitGetsOwnEmptyDataAndLootboxSlot) {
  auto def = std::make_shared<Unit>("lootbox", 0, 0, 0, 0, false);
  def->hp = 40;
  // A definition hands over only the fields on the copy list; a unit file naming hp puts it there.
  if (std::find(Unit::Params.begin(), Unit::Params.end(), "hp") == Unit::Params.end()) Unit::Params.push_back("hp");
  // This value sits on the definition only; a placed unit starts with its own data and must not
  // inherit it.
  def->data.Set(Data::RAGE, true);
  Unit::Units["lootbox"] = def;
  Unit u("lootbox", 12, -3, 0.5, 0, true, "null");
  EXPECT_EQ(u.hp_basic, 40);
  EXPECT_FALSE(u.data.Has(Data::RAGE));
  EXPECT_EQ(u.data.Num(Data::LOOTBOX), 23);
  EXPECT_EQ(u.scale, 0.5);
  EXPECT_EQ(u.script, "");
  EXPECT_EQ(u.x, 12);
  // The table is static, so the definition would otherwise be seen by tests that run later.
  Unit::Units.clear();
}

TEST(Light, BehaviourNamesAndClamp) {
  Light a(0, 1, 2, 0, 0xACFFF9, "rotation", 1, 0, 0.2, 7);
  EXPECT_EQ(a.on_frame_ID, 6);
  // Both scales pass through the usual limits: 0.2 is raised to 0.5 and 7 is lowered to 5.
  EXPECT_EQ(a.scale_x, 0.5);
  EXPECT_EQ(a.scale_y, 5);
  EXPECT_EQ(Light(0, 0, 0, 0, 0, "flame").on_frame_ID, 0);
  // A number given as text is not taken as a behaviour id; the id has to come through the last
  // argument, as in the next check.
  EXPECT_EQ(Light(0, 0, 0, 0, 0, "1").on_frame_ID, 0);
  EXPECT_EQ(Light(0, 0, 0, 0, 0, "", 1, 0, 1, 1, 4).on_frame_ID, 4);
  EXPECT_EQ(Light(0, 0, 0, 0, 0, "fx_bigblink").on_frame_ID, 5);
  Light b(0, 0, 0, 0);
  // Every Light takes the next id, temporaries included: four were made in the checks above, so b
  // is the fifth after a. Adding another Light in between changes this number.
  EXPECT_EQ(b.id, a.id + 5);
}
