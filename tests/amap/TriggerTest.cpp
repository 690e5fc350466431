/*
 * Checks how a trigger area splits its script text into one line per event, writes those lines
 * back as text, and derives its call number, sizes and centre. The saved text is all that passes
 * to the second trigger in the round trip.
 */
#include <gtest/gtest.h>

#include "amap/Trigger.h"

TEST(Trigger, ReadScriptKeepsOnlyWellFormedPiecesFirstWins) {
  // A piece ends at a comma plus a blank and needs exactly one "=", so "on_call=a=b" gives
  // nothing. The event name must match exactly: "on_touch =x" is dropped and the later
  // "on_touch=ok" fills the still empty event.
  struct Case {
    const char* text;
    const char* touch;
    const char* call;
    const char* action;
  } cases[] = {
      {"on_touch=map win, on_touch=map lose", "map win", "", ""},
      {"on_touch=map win,on_call=map lose", "", "", ""},  // no blank after the comma: one bad piece
      {"on_death=map win", "", "", ""},
      {"on_action=map goto room_0 447 179", "", "", "map goto room_0 447 179"},
      {"on_call=a=b, on_touch =x, =y, on_touch=ok, ", "ok", "", ""},
      {"on_call=this set rage, bogus, on_action=map win", "", "this set rage", "map win"},
  };
  for (const Case& c : cases) {
    Trigger t(c.text, MapRect{0, 0, 16, 16});
    EXPECT_EQ(t.on_touch, c.touch) << c.text;
    EXPECT_EQ(t.on_call, c.call) << c.text;
    EXPECT_EQ(t.on_action, c.action) << c.text;
    EXPECT_EQ(t.on_death, "") << c.text;
  }
}

TEST(Trigger, SaveScriptWritesFromLastEventToFirstAndReadsBack) {
  Trigger t("on_action=map win, on_frame=kill_em_all", MapRect{0, 0, 32, 32});
  t.on_load = "map start";
  t.on_death = "map lose";
  EXPECT_EQ(t.SaveScript(), "on_frame=kill_em_all, on_action=map win, on_load=map start, on_death=map lose");
  EXPECT_EQ(t.script, t.SaveScript());
  Trigger back(t.script, MapRect{});
  EXPECT_EQ(back.on_frame, "kill_em_all");
  EXPECT_EQ(back.on_action, "map win");
  EXPECT_EQ(back.on_load, "map start");
  EXPECT_EQ(back.on_death, "");  // cannot travel in the text
  EXPECT_TRUE(back.pop);
}

TEST(Trigger, CallNumberSizesAndCentre) {
  EXPECT_EQ(Trigger("", MapRect{}, -5).unic, 0);
  EXPECT_EQ(Trigger("", MapRect{}, 0).unic, 0);
  EXPECT_EQ(Trigger("", MapRect{}, 12).unic, 12);
  // Sizes are cut to whole numbers before the centre is taken: 10.7 becomes 10 and 10 + 10/2 = 15;
  // 31.9 becomes 31 and 20 + 31/2 = 35.5.
  Trigger t("", MapRect{10, 20, 10.7, 31.9});
  EXPECT_EQ(t.width, 10);
  EXPECT_EQ(t.height, 31);
  EXPECT_EQ(t.center_x, 15);
  EXPECT_EQ(t.center_y, 35.5);
  EXPECT_EQ(t.on_type, OnS::TRIGGER);
  EXPECT_FALSE(t.allow_rotation);
  t.FromRec(MapRect{100, 100, 4, 4});
  EXPECT_EQ(t.x, 100);
  EXPECT_EQ(t.center_x, 15);  // the centre stays
}
