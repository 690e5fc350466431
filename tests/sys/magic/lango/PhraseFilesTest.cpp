// Joining the phrase files into one and splitting such a file back, in developer mode.
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>

#include "../../dev/DevWorld.h"
#include "menu/elements/MySmartInput.h"
#include "sys/Disk.h"
#include "sys/dev/DevFileDialog.h"
#include "sys/magic/lango/MakeAllStringsToFile.h"
#include "sys/magic/lango/ReadAllStringsFromFile.h"

namespace {
using PhraseFiles = DevWorld;

// The first test compares the split's output with this text byte for byte, so its layout is part
// of the expectation: two-space indents, the `&amp;` escape, the empty `<fr/>` and the final
// newline. Reformatting it breaks that test.
const char* kMenu = R"(<langos pre="mn_">
  <line frase="play">
    <en>Play &amp; win!</en>
    <ru>Играть и побеждать!</ru>
    <fr/>
  </line>
  <line frase="exit">
    <en>Exit</en>
    <ru>Выход</ru>
    <fr/>
  </line>
</langos>
)";
// Differs from kMenu on purpose: the root has no `pre`, one line has an extra language, and the
// texts hold letters outside ASCII. In the joined file its line carries `pre=""`, and the split
// must turn that back into a root with no attribute.
const char* kBits = R"(<langos>
  <line frase="cave">
    <en>Cave wall</en>
    <ru>Стена пещеры «тёмная»</ru>
    <fr/>
    <de>Höhlenwand</de>
  </line>
</langos>
)";

// Phrase name to its texts, as a file gives them.
std::map<std::string, std::map<std::string, std::string>> Phrases(const std::string& text, std::string* pre) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(text.c_str()));
  *pre = doc.document_element().attribute("pre").value();
  std::map<std::string, std::map<std::string, std::string>> out;
  // Names are lowered on both sides of a comparison, so only a change of case is forgiven. An
  // empty `<fr/>` still makes an entry with an empty text, while a line with no children makes
  // none, because the map is touched only in the inner loop.
  for (pugi::xml_node line : doc.document_element().children("line"))
    for (pugi::xml_node t : line.children()) out[Disk::Lower(line.attribute("frase").value())][t.name()] = t.text().get();
  return out;
}
}  // namespace

TEST_F(PhraseFiles, JoinThenSplitGivesBackThePhraseFilesByteForByte) {
  // With the shipped phrases gone, the three files below are the whole input, so the start of the
  // joined text and the folder listing can be checked exactly.
  FileSystem::Remove(app + "strings/");
  Put(app + "strings/menu.xml", kMenu);
  Put(app + "strings/more/bits.xml", kBits);  // a sub-folder's file is joined like the others
  Put(app + "strings/big.xml", "<langos><line frase=\"long\"><en>Long</en></line></langos>");
  MakeAllStringsToFile();
  const std::string joined = Read(User() + "strings.xml");
  // A match of rfind at position 0 means "starts with". The line from more/bits.xml comes first
  // and has the fold "bits": the sub-folder is not recorded, which is why the split puts bits.xml
  // directly into strings/.
  EXPECT_EQ(joined.rfind("<langos>\n  <line frase=\"cave\" fold=\"bits\" pre=\"\">\n    <en>Cave wall</en>\n", 0), 0u)
      << joined;
  EXPECT_NE(joined.find("<line frase=\"play\" fold=\"menu\" pre=\"mn_\">"), std::string::npos);
  EXPECT_EQ(joined.find("long"), std::string::npos);  // the long phrases are not joined

  ReadAllStringsFromFile::Read(User() + "strings.xml");
  EXPECT_EQ(FileSystem::List(User() + "strings/"), (std::vector<std::string>{"bits.xml", "menu.xml"}));
  EXPECT_EQ(Read(User() + "strings/menu.xml"), kMenu);
  EXPECT_EQ(Read(User() + "strings/bits.xml"), kBits);
}

TEST_F(PhraseFiles, TheShippedPhrasesComeBackWithTheirTextsAndNamesInLowerCase) {
  MakeAllStringsToFile();
  // Kept in memory because the second join below writes to the same path.
  const std::string joined = Read(User() + "strings.xml");
  ReadAllStringsFromFile::Read(User() + "strings.xml");
  int files = 0;
  for (const std::string& file : Sys::disk->GetAllFilesInDirAndSubDir(app + "strings/", "xml")) {
    std::string name = FileSystem::FileName(file);
    if (name == "big.xml") continue;
    SCOPED_TRACE(name);
    std::string pre_in, pre_out;
    auto in = Phrases(Read(file), &pre_in);
    // Decided on the parsed phrases, not the file's size: a root element without lines also ends
    // up here.
    if (in.empty()) {  // a file without phrases gives no line, so no file comes back
      EXPECT_FALSE(FileSystem::Exists(User() + "strings/" + name));
      continue;
    }
    auto out = Phrases(Read(User() + "strings/" + name), &pre_out);
    EXPECT_EQ(out, in);
    EXPECT_EQ(pre_out, pre_in);
    ++files;
  }
  // Keeps the loop from passing after comparing few files or none; skipped files are not counted.
  EXPECT_GE(files, 8);
  EXPECT_FALSE(FileSystem::Exists(User() + "strings/big.xml"));
  // The split files are phrase files again: joined once more they give the same joined file.
  FileSystem::Remove(app + "strings/");
  // Fatal on failure, since the folder was just removed and the second join would have no phrases
  // to read.
  ASSERT_TRUE(FileSystem::CopyTree(User() + "strings/", app + "strings/"));
  MakeAllStringsToFile();
  EXPECT_EQ(Read(User() + "strings.xml"), joined);
}

TEST_F(PhraseFiles, ASplitWritesOnlyPlainFileNamesBesideTheJoinedFile) {
  // The line without a `frase` must be reported in the log with its own XML. The shipped phrases
  // stay in place beside this file.
  Put(app + "strings/broken.xml", "<langos><line><en>nameless</en></line><line frase=\"ok\"><en>OK</en></line></langos>");
  MakeAllStringsToFile();
  EXPECT_NE(ErrorLog().find("Error in LanGo. LanGo XML reading file error. \n<line><en>nameless</en></line>"),
            std::string::npos);
  // Lines a and b have a slash in their fold and must write nothing; taken literally,
  // "../../outside" from joined/strings/ would land in outside.xml next to joined/. Lines c and d
  // share the fold "menu" and go into one file, whose root keeps the "mn_" of c although d has an
  // empty `pre`.
  const std::string folder = run->tmp.path + "joined/";
  Put(folder + "all.xml", R"(<langos>
  <line frase="a" fold="../../outside" pre=""><en>A</en></line>
  <line frase="b" fold="sub/dir" pre=""><en>B</en></line>
  <line frase="c" fold="menu" pre="mn_"><en>C</en></line>
  <line frase="d" fold="menu" pre=""><en>D</en></line>
</langos>)");
  ReadAllStringsFromFile::Read(folder + "all.xml");
  // The listing covers the whole folder, so a stray sub/dir.xml would show up here too.
  EXPECT_EQ(FileSystem::ListRecursive(run->tmp.path + "joined/"), (std::vector<std::string>{"all.xml", "strings/menu.xml"}));
  EXPECT_FALSE(FileSystem::Exists(run->tmp.path + "outside.xml"));
  EXPECT_EQ(Read(folder + "strings/menu.xml"),
            "<langos pre=\"mn_\">\n  <line frase=\"c\">\n    <en>C</en>\n  </line>\n  <line frase=\"d\">\n    <en>D</en>\n"
            "  </line>\n</langos>\n");
  // A joined file that does not parse writes nothing.
  Put(run->tmp.path + "bad/all.xml", "<langos><line fold=\"x\"");
  ReadAllStringsFromFile::Read(run->tmp.path + "bad/all.xml");
  EXPECT_FALSE(FileSystem::Exists(run->tmp.path + "bad/strings"));
}

TEST_F(PhraseFiles, TheSplitAsksForTheFileAndCancellingDoesNothing) {
  Put(run->tmp.path + "desk/all.xml", "<langos><line frase=\"x\" fold=\"one\" pre=\"\"><en>X</en></line></langos>");
  // The dialog's field starts with this folder, as checked below, so it must be set before the
  // dialog opens.
  Device::Facts().folder_desktop = run->tmp.path + "desk/";
  ReadAllStringsFromFile();
  Steps(1);
  auto* field = dynamic_cast<MySmartInput*>(Find("path"));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->Text(), run->tmp.path + "desk/");
  ClickOn(Find("ok"));  // a folder is no file: the dialog stays
  ASSERT_NE(Find("path"), nullptr);
  ClickOn(Find("cancel"));
  EXPECT_EQ(Find("path"), nullptr);
  EXPECT_FALSE(FileSystem::Exists(run->tmp.path + "desk/strings"));

  ReadAllStringsFromFile();
  Steps(1);
  // Looked up afresh, because the earlier pointer belongs to the dialog that was cancelled.
  field = dynamic_cast<MySmartInput*>(Find("path"));
  ASSERT_NE(field, nullptr);
  field->SetText(run->tmp.path + "desk/all.xml");
  ClickOn(Find("ok"));
  EXPECT_EQ(Find("path"), nullptr);
  EXPECT_EQ(Read(run->tmp.path + "desk/strings/one.xml"), "<langos>\n  <line frase=\"x\">\n    <en>X</en>\n  </line>\n</langos>\n");
}
