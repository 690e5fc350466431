/*
 * Checks how JSON members become typed struct fields and how the fields are written back. A
 * RecordFields table ties member names to pointers into a record; Read converts each known member
 * into the field's own type, and Write prints the fields in the order they were added. The small
 * Sample record covers the conversions one by one, and the last two tests hold the real player
 * records to the same behaviour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "playerdata/EditorSettings.h"
#include "playerdata/KCControls.h"
#include "playerdata/PadControls.h"
#include "playerdata/RecordFields.h"
#include "playerdata/SesnProfile.h"
#include "playerdata/Settings.h"

using nlohmann::json;

namespace {
struct Sample {
  int i = 5;
  unsigned u = 7;
  double n = 1.5;
  bool b = false;
  std::string t = "keep";
  // The table points into this object, so it must not outlive the Sample. A fresh table is cheap
  // to build, and it sees whatever the fields hold at the time of the Read or Write.
  RecordFields Table() {
    // The order of these calls is the order of the members in the written text, which the write
    // test compares literally.
    RecordFields r;
    r.Int("i", &i);
    r.Uint("u", &u);
    r.Number("n", &n);
    r.Bool("b", &b);
    r.Text("t", &t);
    return r;
  }
};
}  // namespace

// Reals are cut toward zero, so -3.9 gives -3, and as unsigned it wraps to 4294967296 - 3 =
// 4294967293. For 4294967301 the same wrap leaves 5. Text that is no number leaves numeric fields
// alone, but an empty text or null sets them to 0.
TEST(RecordFields, TolerantConversionsIntoEachFieldType) {
  struct Case {
    const char* member;
    const char* value;  // JSON text of the member's value
    int i;
    unsigned u;
    double n;
    bool b;
    const char* t;
  };
  // Every row stores the same value into all five fields; defaults are 5, 7, 1.5, false, "keep".
  const Case cases[] = {
      {"real cut", "3.9", 3, 3, 3.9, true, "3.9"},
      {"negative real cut", "-3.9", -3, 4294967293u, -3.9, true, "-3.9"},
      {"text number", "\" 12 \"", 12, 12, 12, true, " 12 "},
      {"text no number", "\"abc\"", 5, 7, 1.5, true, "abc"},
      {"text false", "\"false\"", 5, 7, 1.5, false, "false"},
      {"empty text", "\"\"", 0, 0, 0, false, ""},
      {"true", "true", 1, 1, 1, true, "true"},
      {"false", "false", 0, 0, 0, false, "false"},
      {"null", "null", 0, 0, 0, false, ""},
      {"zero", "0", 0, 0, 0, false, "0"},
      {"huge wraps like the runtime", "4294967301", 5, 5, 4294967301.0, true, "4294967301"},
      {"array", "[1]", 5, 7, 1.5, true, "keep"},
      {"object", "{}", 5, 7, 1.5, true, "keep"},
      {"whole real prints whole", "16777215.0", 16777215, 16777215, 16777215, true, "16777215"},
  };
  for (const Case& c : cases) {
    // A new Sample for each row restores the defaults, which is how a row shows that a field was
    // left untouched: "abc" must leave 5, 7 and 1.5.
    Sample s;
    json v = json::parse(c.value);
    json obj = {{"i", v}, {"u", v}, {"n", v}, {"b", v}, {"t", v}};
    // Read succeeds even when a value suits hardly any field. An array changes only the bool, to
    // true, and the other four keep their defaults.
    ASSERT_TRUE(s.Table().Read(obj)) << c.member;
    EXPECT_EQ(s.i, c.i) << c.member;
    EXPECT_EQ(s.u, c.u) << c.member;
    EXPECT_DOUBLE_EQ(s.n, c.n) << c.member;
    EXPECT_EQ(s.b, c.b) << c.member;
    EXPECT_EQ(s.t, c.t) << c.member;
  }
}

TEST(RecordFields, UnknownMembersIgnoredAndNonObjectsRefused) {
  Sample s;
  json unknown = json::object();
  // The optional second argument collects the members the table does not know. "old_field" lands
  // there, while "i" goes to its field and is not repeated.
  EXPECT_TRUE(s.Table().Read(json::parse(R"({"old_field": 3, "i": 9})"), &unknown));
  EXPECT_EQ(s.i, 9);
  EXPECT_EQ(unknown, json::parse(R"({"old_field": 3})"));
  // These are all valid JSON, but only an object can hold members; Read returns false and the int
  // keeps its default of 5.
  for (const char* text : {"[1,2]", "3", "\"x\"", "null"}) {
    Sample t;
    EXPECT_FALSE(t.Table().Read(json::parse(text))) << text;
    EXPECT_EQ(t.i, 5);
  }
}

TEST(RecordFields, WritesNumbersAsTheRuntimePrintsThemAndReadsBack) {
  Sample s;
  // This needs all 17 significant digits to survive, while 9.8 below must not grow extra ones and
  // 16777215 must carry no decimal point.
  s.n = 3.0200000000000005;
  s.t = "q\"uote \xD0\x96";
  s.u = 4294967295u;
  std::string text = s.Table().Write();
  // The quote is escaped, but the two-byte UTF-8 character goes out as it is.
  EXPECT_EQ(text, "{\"i\":5,\"u\":4294967295,\"n\":3.0200000000000005,\"b\":false,\"t\":\"q\\\"uote \xD0\x96\"}");
  s.n = 9.8;
  EXPECT_NE(s.Table().Write().find("\"n\":9.8,"), std::string::npos);
  s.n = 16777215;
  EXPECT_NE(s.Table().Write().find("\"n\":16777215,"), std::string::npos);
  s.n = NAN;  // JSON has no NaN
  json back = json::parse(s.Table().Write());
  EXPECT_TRUE(back["n"].is_null());
  Sample r;
  r.Table().Read(back);
  EXPECT_EQ(r.t, "q\"uote \xD0\x96");
  EXPECT_EQ(r.u, 4294967295u);
}

TEST(RecordFields, EditorRecordRoundTripsEveryField) {
  // The values set here differ from the defaults, so a member lost on the way out or back would
  // show as a difference between the two texts.
  EditorSettings a;
  a.cursor = "add";
  a.bit = "grf.blds1";
  a.triggers = false;
  a.light = 0;
  a.d_ser = "zomtober.3";
  EditorSettings b;
  ASSERT_TRUE(b.ReadJson(json::parse(a.ToJson())));
  EXPECT_EQ(b.ToJson(), a.ToJson());
  EXPECT_EQ(EditorSettings().ToJson(),
            "{\"cursor\":\"\",\"bit\":\"\",\"bit_group\":\"\",\"section\":\"bits\",\"triggers\":true,\"unit\":\"\","
            "\"unit_section\":\"\",\"light\":1,\"d_ser\":\"\",\"u_ser\":\"\"}");
}

// These texts fix member names, order and defaults together, so adding, renaming or moving a field
// changes the expected text. The records are written without any repair, which is why the keyboard
// shows 0 for every key and the light quality is -1.
TEST(RecordFields, DefaultRecordsWriteEveryFieldByItsNameInOrder) {
  struct Case {
    const char* record;
    std::string written;
    const char* expect;
  };
  const Case cases[] = {
      {"profile", SesnProfile().ToJson(),
       R"({"data_version":0,"cnr_1":0,"cnr_2":0,"cnr_3":0,"um0":"","um1":"","um2":"","skills":"","appruns":0,)"
       R"("myid":"","ingametime":0,"mapplayed":0,"killed_emn":0,"deathes":0,"maps":"","time_qv":0,"steam_id":""})"},
      {"settings", Settings().ToJson(),
       R"({"coins":0,"use_networks":true,"cold_keyboard":true,"touch_input":false,"nowasd":false,"gui_scale":-1,)"
       R"("gui_skin":"default","light_quality":-1,"particles":true,"light_fx":true,"fps":60,"generator":"",)"
       R"("sound":100,"music":70,"fake_mouse":true,"auto_fire":false,"bonus_weapon":true,"wasd_pl_x":-10,)"
       R"("wasd_pl_y":-10,"q_pl_x":-10,"q_pl_y":-10,"e_pl_x":-10,"e_pl_y":-10,"r_pl_x":-10,"r_pl_y":-10,)"
       R"("jump_pl_x":-10,"jump_pl_y":-10,"fire_pl_x":-10,"fire_pl_y":-10,"web_address":""})"},
      {"keyboard", KCControls().ToJson(), R"({"up":0,"down":0,"left":0,"right":0,"jump":0,"fire":0,"q":0,"r":0,"e":0})"},
      {"pad", PadControls().ToJson(),
       R"({"pad_id":"","up":"","down":"","left":"","right":"","jump":"","fire":"","q":"","r":"","e":"","back":""})"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.written, c.expect) << c.record;
}
