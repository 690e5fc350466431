#include "map_editor/gui/sections/GeneratorSection.h"

#include <gtest/gtest.h>

#include <regex>

#include "../../EditorWorld.h"
#include "amap/MapGenerator.h"
#include "menu/elements/ValSwitcher.h"

namespace {
struct GeneratorPanel : EditorWorld {
  GeneratorSection* Panel() { return dynamic_cast<GeneratorSection*>(Bar().keeper->GetChildAt(0).get()); }
  ValSwitcher* Switch(const std::string& name) { return dynamic_cast<ValSwitcher*>(Find(Panel(), name)); }
  void Arrow(const std::string& sw, const std::string& arrow) { ClickOn(Find(Switch(sw), arrow)); }
  // The seed of the last map generated, from its log line.
  std::string LastSeed(const std::string& world, int size) {
    std::string seed;
    const std::regex line("\\[MapGenerator\\] Building world: " + world + std::to_string(size) + "_(.+)");
    for (const std::string& l : run->log) {
      std::smatch m;
      if (std::regex_match(l, m, line)) seed = m[1];
    }
    return seed;
  }
  // The map text of a map, without what differs between two readings of one text.
  static std::string Rooms(Map& m) {
    std::string out;
    for (const auto& [n, r] : m.rooms)
      out += n + ":" + std::to_string(r->units.size()) + "/" + std::to_string(r->triggers.size()) + "/" +
             std::to_string(r->field.TileCount()) + ";";
    return out;
  }
};
}  // namespace

TEST_F(GeneratorPanel, TheSwitchersWrapAndCreateReplacesTheMapWithAGeneratedOne) {
  Ed().OpenRoom("old_room");
  ClickEd("craftbot");
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Panel()->current_generator, "rogue");
  EXPECT_EQ(Panel()->size, 1);
  struct Case {
    const char* sw;
    const char* arrow;
    const char* world;
    int size;
    const char* shown;
  } cases[] = {
      {"world", "-1", "jungle", 1, "Jungle (basement)"},  // back from rogue wraps
      {"world", "1", "rogue", 1, "ROUGELIKE"},
      {"size", "1", "rogue", 2, "Big"},
      {"size", "1", "rogue", 3, "Huge"},
      {"size", "1", "rogue", 0, "Small"},  // forward from 3 wraps
      {"size", "1", "rogue", 1, "Regular"},
  };
  for (const Case& c : cases) {
    Arrow(c.sw, c.arrow);
    EXPECT_EQ(Panel()->current_generator, c.world) << c.sw << c.arrow;
    EXPECT_EQ(Panel()->size, c.size) << c.sw << c.arrow;
    EXPECT_EQ(Switch(c.sw)->Shown(), c.shown);
  }
  const int written = run->Count("[SavePng]") + run->Count("Saving USER");
  ClickOn(Find(Panel(), "create"));
  const std::string seed = LastSeed("rogue", 1);
  ASSERT_EQ(seed.size(), 16u);
  EXPECT_EQ(R().name, "main");
  EXPECT_EQ(M().rooms.count("old_room"), 0u);
  // The very map the generator makes of that seed.
  Map want;
  ASSERT_TRUE(want.ReadMap(MapGenerator(seed, "rogue", 1, false, false).GetMap()));
  EXPECT_EQ(Rooms(M()), Rooms(want));
  EXPECT_GT(M().rooms.size(), 1u);
  EXPECT_FALSE(FileSystem::Exists(UserMap("season_1", 1)));  // nothing written until a save
  EXPECT_EQ(run->Count("[SavePng]") + run->Count("Saving USER"), written);
  // Another click draws another seed.
  ClickOn(Find(Panel(), "create"));
  EXPECT_NE(LastSeed("rogue", 1), seed);
  // A jungle of size 0 after the switchers.
  Arrow("world", "1");
  Arrow("size", "-1");
  ClickOn(Find(Panel(), "create"));
  EXPECT_EQ(LastSeed("jungle", 0).size(), 16u);
  EXPECT_TRUE(Ed().HasUnsavedEdits());
}
