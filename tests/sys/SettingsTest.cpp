/*
 * Checks how settings.dat is read, corrected and written back, through whole starts and through
 * direct calls to the reader and the window rule. A file has to be in place before the start,
 * because the start reads it, applies the values to the stage and then saves the corrected set.
 * Bad content never stops a start: unusable values fall back to defaults, and a file that cannot
 * be parsed or is too large also leaves an entry in the error log. A connector can switch reading
 * and writing off, and a refused write leaves the old file as it was.
 */
#include <gtest/gtest.h>

#include "SysRun.h"
#include "sys/Display.h"
#include "sys/SysSettingsSaver.h"

// What a start does with every kind of settings.dat: the values the run uses and the file it leaves.
TEST(SysSettings, EveryKindOfFileStartsSaneAndIsRewrittenWithTheFourKeys) {
  // device_language is last and has a default, so a row names it only when the language of the
  // device matters. The common result 1344 x 756 is 70% of the 1920 x 1080 screen.
  struct Case {
    const char* name;
    const char* platform;
    bool present;
    const char* text;
    const char* language;
    int w, h;
    bool full;
    bool error_logged;
    const char* device_language = "en";
  } cases[] = {
      {"missing", "pc", false, "", "en", 1344, 756, false, false},
      {"empty", "pc", true, "", "en", 1344, 756, false, false},
      {"broken json", "pc", true, "{\"screen_width\": 12", "en", 1344, 756, false, true},
      {"broken json text", "pc", true, "language=en", "en", 1344, 756, false, true},
      {"not an object", "pc", true, "[1,2,3]", "en", 1344, 756, false, false},
      {"partial", "pc", true, R"({"language":"ru"})", "ru", 1344, 756, false, false},
      {"hand-edited types", "pc", true,
       R"({"screen_width":"1000","screen_hight":700.9,"screen_fullscreen":0,"language":"de"})", "en", 1000, 700,
       false, false},
      {"text that is no number", "pc", true, R"({"screen_width":"wide","screen_hight":700})", "en", 1344, 756, false,
       false},
      {"negative", "pc", true, R"({"screen_width":-5,"screen_hight":-100})", "en", 1344, 756, false, false},
      {"tiny", "pc", true, R"({"screen_width":1,"screen_hight":1})", "en", 1344, 756, false, false},
      {"huge", "pc", true, R"({"screen_width":1e30,"screen_hight":1e30})", "en", 1344, 756, false, false},
      {"zero width", "pc", true, R"({"screen_width":0,"screen_hight":700})", "en", 1344, 756, false, false},
      {"wider than 95%", "pc", true, R"({"screen_width":1900,"screen_hight":700})", "en", 1344, 756, false, false},
      {"exactly 95%", "pc", true, R"({"screen_width":1824,"screen_hight":1026})", "en", 1824, 1026, false, false},
      {"extra key", "pc", true, R"({"screen_width":1200,"screen_hight":700,"cheat":true})", "en", 1200, 700, false,
       false},
      {"full screen", "pc", true, R"({"screen_fullscreen":"yes","screen_width":1200,"screen_hight":700})", "en",
       1920, 1080, true, false},
      {"android always full", "android", true,
       R"({"screen_fullscreen":false,"screen_width":800,"screen_hight":600})", "en", 1920, 1080, true, false},
      {"ios always full", "ios", false, "", "en", 1920, 1080, true, false},
      {"oversized file", "pc", true, "HUGE", "en", 1344, 756, false, true},
      {"auto on a Russian device", "pc", true, R"({"language":"auto"})", "ru", 1344, 756, false, false, "ru"},
      {"auto on a German device", "pc", false, "", "en", 1344, 756, false, false, "de"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new run for each row, so no file or log of the row before can affect the result.
    SysRun run(1920, 1080, c.device_language);
    bool phone = std::string(c.platform) == "android" || std::string(c.platform) == "ios";
    // Phones keep settings.dat and errorlog.txt in another folder than desktops, so both the
    // planted file and the checks must use this one.
    std::string folder = phone ? run.Phone() : run.User();
    if (c.present) {
      std::string text = c.text;
      // The JSON is valid and names a usable size; 2 MiB of blanks make it too large. The expected
      // 1344 x 756 therefore shows that the size check rejects the file before its values are
      // used.
      if (text == "HUGE") text = "{\"screen_width\":1000,\"screen_hight\":700}" + std::string(2 << 20, ' ');
      ASSERT_TRUE(FileSystem::WriteAtomic(folder + "settings.dat", text));
    }
    run.Start(c.platform);
    EXPECT_EQ(run.GetStage()->StageWidth(), c.w);
    EXPECT_EQ(run.GetStage()->StageHeight(), c.h);
    EXPECT_EQ(run.GetStage()->FullScreen(), c.full);
    nlohmann::json s = run.Settings(folder);
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s.size(), 4u) << s.dump();
    EXPECT_EQ(s["language"], c.language);
    EXPECT_EQ(s["screen_fullscreen"], c.full);
    // In full screen the stage has the size of the screen, while the stored window size may
    // differ: the full screen row stores 1200 x 700 but runs at 1920 x 1080. So the two are
    // compared for windowed starts only.
    if (!c.full) {
      EXPECT_EQ(s["screen_width"], c.w);
      EXPECT_EQ(s["screen_hight"], c.h);
    }
    EXPECT_EQ(FileSystem::IsFile(folder + "errorlog.txt"), c.error_logged);
    if (c.error_logged) {
      std::string log = *FileSystem::ReadBytes(folder + "errorlog.txt");
      bool big = std::string(c.name) == "oversized file";
      std::string entry = std::string("Error in TechSettings. Bad settings file, will be resaved") +
                          (big ? "2006 RangeError. File too large" : "1132 SyntaxError. ");
      EXPECT_NE(log.find(entry), std::string::npos) << log;
      size_t entries = 0;
      // An entry is counted by its "### " mark, and the search moves on one character after each
      // hit. More than one would mean that the same bad file was reported again.
      for (size_t at = log.find("### "); at != std::string::npos; at = log.find("### ", at + 1)) ++entries;
      EXPECT_EQ(entries, 1u);
    }
  }
}

TEST(SysSettings, DeeplyNestedValuesReadWithoutRecursion) {
  SysSettingsSaver s;  // no connector: reads no file
  // 200000 open brackets would exhaust the stack of a reader that calls itself for each level. The
  // key after them must still be read, which shows that the nested value was skipped to its proper
  // end.
  std::string deep = "{\"language\":" + std::string(200000, '[') + std::string(200000, ']') + ",\"screen_width\":900}";
  EXPECT_TRUE(s.FromJson(deep));
  EXPECT_EQ(s.screen_width, 900);
  EXPECT_EQ(s.language, "");
  EXPECT_TRUE(s.FromJson(R"({"language":["e","n",[1]]})"));
  // An array read as text is joined with commas, and the nested array adds nothing after the last
  // one.
  EXPECT_EQ(s.language, "e,n,");
  Sys::settings.Drop();
}

TEST(SysSettings, WindowRuleOnA1920x1080Screen) {
  // Limits are inclusive: 95% of the screen is 1824 x 1026, and one pixel more in either direction
  // is refused. 320 x 200 is still accepted while a width of 319 is not. One bad side replaces
  // both, so 1900 x 700 does not keep its 700.
  struct Case {
    int w, h, ew, eh;
  } cases[] = {
      {0, 0, 1344, 756},       {0, 700, 1344, 756},    {1900, 700, 1344, 756}, {1824, 1026, 1824, 1026},
      {1825, 1026, 1344, 756}, {1824, 1027, 1344, 756}, {800, 600, 800, 600},   {-800, 600, 1344, 756},
      {319, 600, 1344, 756},   {320, 200, 320, 200},
  };
  for (const Case& c : cases) {
    int w = 0, h = 0;
    Display::WindowSize(c.w, c.h, 1920, 1080, &w, &h);
    EXPECT_EQ(w, c.ew) << c.w << "x" << c.h;
    EXPECT_EQ(h, c.eh) << c.w << "x" << c.h;
  }
  // 70% is cut, not rounded.
  int w = 0, h = 0;
  // 1366 * 0.7 = 956.2 and 768 * 0.7 = 537.6, so the height tells cutting from rounding.
  Display::WindowSize(0, 0, 1366, 768, &w, &h);
  EXPECT_EQ(w, 956);
  EXPECT_EQ(h, 537);
}

TEST(SysSettings, SaveSysSettingsOffNeitherReadsNorWrites) {
  struct NoSave : QvConnector {
    bool SaveSysSettings() override { return false; }
  };
  SysRun run;
  ASSERT_TRUE(FileSystem::WriteAtomic(run.User() + "settings.dat", R"({"screen_width":1000,"screen_hight":600})"));
  // StartApp is used without Start, so that the test can pass its own connector to Sys::Init.
  run.StartApp();
  Sys::Init(new NoSave(), "pc");
  EXPECT_EQ(run.GetStage()->StageWidth(), 1344);  // the file was not read
  // The text still has its two keys; a save would have written four.
  EXPECT_EQ(*FileSystem::ReadBytes(run.User() + "settings.dat"), R"({"screen_width":1000,"screen_hight":600})");
}

TEST(SysSettings, AFailedSaveLeavesThePreviousFileWhole) {
  SysRun run;
  run.Start();
  std::string before = *FileSystem::ReadBytes(run.User() + "settings.dat");
  FileSystem::fail_writes_for_tests = true;
  // The value has to differ from the stored one, or an unchanged file would prove nothing.
  Sys::settings->screen_width = 999;
  Sys::settings->Save();
  // The flag is static, so it is cleared before the checks and cannot reach later tests.
  FileSystem::fail_writes_for_tests = false;
  EXPECT_EQ(*FileSystem::ReadBytes(run.User() + "settings.dat"), before);
  EXPECT_EQ(run.Count("write refused"), 1);
  // No temporary file is left beside it.
  for (const std::string& n : FileSystem::List(run.User())) EXPECT_EQ(n.find(".tmp"), std::string::npos) << n;
}
