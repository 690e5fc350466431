/*
 * Gathers phrase files into a single XML document, all within the constructor. Each file found is
 * parsed by itself and its phrases are appended to one printer, whose text is saved once at the
 * end. A file that does not parse or a phrase without a name is reported and left out, and the
 * join goes on. ReadAllStringsFromFile relies on the `fold` and `pre` written here to split the
 * result again.
 */
#include "sys/magic/lango/MakeAllStringsToFile.h"

#include <sstream>
#include <pugixml.hpp>

#include "amap/MapXmlPrinter.h"
#include "sys/Connector.h"
#include "sys/Disk.h"
#include "sys/FileTypeDisk.h"
#include "sys/Sys.h"
#include "sys/dev/DevKit.h"
#include "sys/magic/lango/PhraseLines.h"

MakeAllStringsToFile::MakeAllStringsToFile() {
  if (!DevKit::On("LanGo") || !Sys::disk || !Sys::connector) return;
  FileTable files =
      Sys::disk->helper.FilesToObject(Sys::disk->folder_app + Sys::connector->LanguagesPackFolder(),
                                      FileTypeDisk::XML_FILE_TYPE, false);
  MapXmlPrinter p;
  p.Open("langos");
  for (const auto& [fold, content] : files) {
    if (fold == "big") continue;
    pugi::xml_document doc;
    if (!doc.load_buffer(content.text.data(), content.text.size(), pugi::parse_default, pugi::encoding_utf8)) {
      Sys::ErrorCatcher(SysError::Make("not well-formed", "XmlError"),
                        "LanGo XML reading file error. \n" + content.path, "LanGo");
      continue;
    }
    pugi::xml_node root = doc.document_element();
    // A file without the attribute gives an empty prefix, which the splitting side takes as none.
    const std::string pre = root.attribute("pre").value();
    for (pugi::xml_node line : root.children()) {
      if (line.type() != pugi::node_element) continue;
      // A phrase is looked up by its name, so one without it is reported with its whole XML, the
      // one way to find it in its file.
      if (!line.attribute("frase")) {
        std::ostringstream xml;
        line.print(xml, "", pugi::format_raw);
        Sys::ErrorCatcher(SysError::Make("phrase without a name"), "LanGo XML reading file error. \n" + xml.str(),
                          "LanGo");
        continue;
      }
      // File name and prefix are repeated on each phrase because the joined document has a single
      // root for all files. Phrases of the same name are not merged.
      p.Open("line", {{"frase", Disk::Lower(line.attribute("frase").value())}, {"fold", fold}, {"pre", pre}});
      PhraseLines::CopyTexts(p, line);
      p.Close();
    }
  }
  Sys::disk->SaveStringFile(p.Take(), Sys::disk->folder_user + OUTPUT);
}
