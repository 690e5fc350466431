/*
 * Splits a joined phrase file in two passes. The constructor opens the dialog, which hands the
 * chosen path to Read; Read first collects the lines into groups by `fold`, then prints each group
 * as a document of its own. Writing starts after the whole input has been parsed and grouped, so a
 * file that does not parse leaves the output folder as it was. A line with an unusable `fold` is
 * reported and left out while the others go on.
 */
#include "sys/magic/lango/ReadAllStringsFromFile.h"

#include <map>
#include <memory>
#include <vector>
#include <pugixml.hpp>

#include "amap/MapXmlPrinter.h"
#include "platform/device/Device.h"
#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/dev/DevFileDialog.h"
#include "sys/dev/DevKit.h"
#include "sys/magic/lango/PhraseLines.h"

ReadAllStringsFromFile::ReadAllStringsFromFile() {
  if (!DevKit::On("LanGo")) return;
  DevFileDialog::Open("Chose map", Device::Facts().folder_desktop, &ReadAllStringsFromFile::Read);
}

void ReadAllStringsFromFile::Read(const std::string& path) {
  // Read can be called without the dialog, so it checks the developer switch again, and the disk
  // it reads and writes with.
  if (!DevKit::On("LanGo") || !Sys::disk) return;
  Sys::Out("Try to read strings from file", "LanGo");
  std::string text = Sys::disk->OpenStringFile(path);
  pugi::xml_document doc;
  pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  // A parse can succeed and still give no root element; that case is reported as "empty".
  if (!r || !doc.document_element()) {
    Sys::ErrorCatcher(SysError::Make(r ? "empty" : r.description(), "XmlError"),
                      "Joined phrase file does not read, nothing written: " + path + ". ", "LanGo");
    return;
  }
  struct Group {
    std::string pre;
    // These nodes are handles into `doc`, which must live until the last group has been printed.
    std::vector<pugi::xml_node> lines;
  };
  // The map sorts by name, so this list keeps the order in which the folds first appear, and the
  // files are written in it.
  std::vector<std::string> order;
  std::map<std::string, Group> groups;
  for (pugi::xml_node line : doc.document_element().children()) {
    if (line.type() != pugi::node_element) continue;
    const std::string fold = line.attribute("fold").value();
    // The group names a file of its own: a plain name, never a path.
    if (!Disk::PlainName(fold)) {
      Sys::ErrorCatcher(SysError::Make("fold is no plain name"),
                        "Phrase " + std::string(line.attribute("frase").value()) + " names no file: " + fold + ". ",
                        "LanGo");
      continue;
    }
    auto [it, fresh] = groups.try_emplace(fold);
    if (fresh) order.push_back(fold);
    const std::string pre = line.attribute("pre").value();
    // The prefix is expected to be the same on each line of a group; where lines differ, the last
    // one that is not empty wins.
    if (!pre.empty()) it->second.pre = pre;
    it->second.lines.push_back(line);
  }
  const std::string out = FileSystem::Parent(path) + "/strings/";
  for (const std::string& fold : order) {
    const Group& g = groups[fold];
    MapXmlPrinter p;
    // A file without a prefix gets a root without the attribute rather than an empty one.
    if (g.pre.empty())
      p.Open("langos");
    else
      p.Open("langos", {{"pre", g.pre}});
    for (const pugi::xml_node& line : g.lines) {
      // `fold` and `pre` are not copied to the line: the file name and the root now carry them.
      // Names stay in lower case, as the join wrote them.
      p.Open("line", {{"frase", line.attribute("frase").value()}});
      PhraseLines::CopyTexts(p, line);
      p.Close();
    }
    Sys::disk->SaveStringFile(p.Take(), out + fold + ".xml");
  }
}
