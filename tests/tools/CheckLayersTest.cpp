// The layer check (tools/check_layers.sh) over small trees of its own: what it lets pass and what stops the
// build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "platform/files/FileSystem.h"
#include "support/TempFolder.h"

namespace {
// The table of known circles comes last and has no rows, so a test adds one by appending a line to
// the text. `menu/kit/Button.*` is in layer 1 although its folder `menu/` is in layer 4.
const std::string kTable = R"(# Architecture

## Layer table

| Layer | Name | Files |
|---|---|---|
| 4 | screens | `game_core/`, `map_editor/`, `menu/` |
| 1 | system | `sys/`, `menu/kit/Button.*` |

## Forbidden includes

| Files | May not include | Why |
|---|---|---|
| `map_editor/` | `game_core/` | the round only through its slots |

## Known circles

| Layer | Folders | Why |
|---|---|---|
)";

// A small project that passes the check as it stands. A test changes `doc` or `files` first and
// then calls Check, which writes both to disk.
struct Tree {
  TempFolder tmp;
  std::string doc = kTable;
  std::map<std::string, std::string> files = {
      {"sys/Log.h", "#pragma once\n"},
      {"game_core/Round.h", "#pragma once\n#include \"sys/Log.h\"\n"},
      {"map_editor/Editor.cpp", "#include \"sys/Log.h\"\n"},
      {"menu/Page.cpp", "#include \"menu/kit/Button.h\"\n"},
      {"menu/kit/Button.h", "#pragma once\n#include \"sys/Log.h\"\n"},
  };
  // The check's exit code; its report in `out`.
  int Check(std::string* out) {
    // Every call writes all files again over the old ones, so a Tree can be changed and checked
    // twice. A path taken out of the map after a call would stay on disk.
    for (const auto& [rel, text] : files) EXPECT_TRUE(FileSystem::WriteAtomic(tmp.path + "src/" + rel, text));
    EXPECT_TRUE(FileSystem::WriteAtomic(tmp.path + "docs/ARCHITECTURE.md", doc));
    const std::string report = tmp.path + "report.txt";
    const std::string script = std::string(GW_SOURCE_DATA_DIR) + "../tools/check_layers.sh";
    // Both output streams go into the report, so a failure of the shell itself can be read there
    // too. On POSIX the result is a wait status, where an exit code of 1 usually arrives as 256;
    // compare it only with zero.
    const int rc = std::system(("bash '" + script + "' '" + tmp.path + "' > '" + report + "' 2>&1").c_str());
    std::ifstream in(report);
    out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return rc;
  }
};
}  // namespace

TEST(CheckLayers, ACleanTreePasses) {
  Tree t;
  std::string out;
  EXPECT_EQ(t.Check(&out), 0) << out;
}

TEST(CheckLayers, EachBrokenRuleStopsTheBuildAndSaysWhere) {
  struct Case {
    const char* what;
    void (*change)(Tree&);
    const char* said;
  } cases[] = {
      {"an include that reaches up", [](Tree& t) { t.files["sys/Log.h"] += "#include \"game_core/Round.h\"\n"; },
       "src/sys/Log.h:2: system (1) includes game_core/Round.h, screens (4)"},
      {"the editor reaching into the round", [](Tree& t) { t.files["map_editor/Editor.cpp"] += "#include \"game_core/Round.h\"\n"; },
       "src/map_editor/Editor.cpp:2: includes game_core/Round.h (the round only through its slots)"},
      {"a circle between sibling folders of one layer",
       [](Tree& t) {
         // Both folders are in layer 4, so neither include reaches up; only the way back from
         // Page.h to Round.h closes the circle.
         t.files["game_core/Round.h"] += "#include \"menu/Page.h\"\n";
         t.files["menu/Page.h"] = "#pragma once\n#include \"game_core/Round.h\"\n";
       },
       "layer 4: `game_core/`, `menu/`"},
      {"a known circle that no longer stands",
       [](Tree& t) { t.doc += "| 4 | `game_core/`, `menu/` | they used to call each other |\n"; },
       "no longer stand as written"},
      {"an entry that names no file", [](Tree& t) { t.doc.replace(t.doc.find("`menu/`"), 7, "`menu/`, `tools/`"); },
       "`tools/` (screens)"},
      {"a file that no entry places", [](Tree& t) { t.files["net/Post.cpp"] = "\n"; }, "src/net/Post.cpp"},
  };
  for (const Case& c : cases) {
    // A fresh tree for each case, so that one broken rule can't hide behind another.
    Tree t;
    c.change(t);
    std::string out;
    EXPECT_NE(t.Check(&out), 0) << c.what;
    // A non-zero result alone would also come from a script that failed to start; the text shows
    // that the intended rule stopped it.
    EXPECT_NE(out.find(c.said), std::string::npos) << c.what << ":\n" << out;
  }
}

TEST(CheckLayers, AKnownCircleAsWrittenPasses) {
  Tree t;
  t.files["game_core/Round.h"] += "#include \"menu/Page.h\"\n";
  t.files["menu/Page.h"] = "#pragma once\n#include \"game_core/Round.h\"\n";
  t.doc += "| 4 | `game_core/`, `menu/` | the round shows a page of the menu |\n";
  std::string out;
  EXPECT_EQ(t.Check(&out), 0) << out;
  // A folder that joins the circle makes it another circle, which must be written down anew.
  t.files["map_editor/Editor.h"] = "#pragma once\n#include \"menu/Page.h\"\n";
  t.files["menu/Page.cpp"] += "#include \"map_editor/Editor.h\"\n";
  EXPECT_NE(t.Check(&out), 0);
  EXPECT_NE(out.find("`game_core/`, `map_editor/`, `menu/`"), std::string::npos) << out;
}
