/*
 * Brings the bit lists in line with the sprite pictures and then hands the result to the debug
 * builds. The colour pack is made first, each pack's own bit files are then compared with its
 * sprites, and the copy comes last so that it holds the fresh lists. The three steps have switches
 * of their own, but the first and last run from here only when the "AutoBits" switch is on.
 */
#include "sys/dev/autobitmaker/AutoBits.h"

#include <set>
#include <pugixml.hpp>

#include "amap/MapXmlPrinter.h"
#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/dev/DevKit.h"
#include "sys/dev/autobitmaker/ColorBitMaker.h"

std::string AutoBits::SpriteBit(const std::string& file) {
  std::string base = DevKit::Base(file);
  // "wall_s16.png" and "wall_top.png" both give "wall"; without a "_" the find returns npos and
  // the whole base name is kept.
  return base.substr(0, base.find('_'));
}

AutoBits::AutoBits() {
  if (!DevKit::On("AutoBits") || !Sys::disk) return;
  // Has to come before the packs: its list in "clr" names the colour sprites, which Pack would
  // otherwise put into that pack's automatic list.
  ColorBitMaker();
  const std::string bits = DevKit::Folder() + BITS;
  for (const std::string& pack : FileSystem::List(bits)) {
    const std::string folder = bits + pack + "/";
    if (pack.empty() || pack[0] == '_' || pack == "lgc" || !Disk::PlainName(pack)) continue;
    if (!FileSystem::IsDir(folder) || FileSystem::List(folder).empty()) continue;
    Pack(folder, pack);
  }
  ForceIngameUpdate();
}

void AutoBits::Pack(const std::string& folder, const std::string& pack) {
  // Every bit file is read before anything changes: a pack with a bit file that does not read keeps its
  // list as it is, since its sprites' names are not known.
  std::set<std::string> named;
  bool old_list = false;
  for (const std::string& file : FileSystem::List(folder)) {
    if (FileSystem::Extension(file) != "xml" || !FileSystem::IsFile(folder + file)) continue;
    // The earlier automatic list is not read: its names would count as named by hand, and the
    // sprites behind them would then be missing from the new list.
    if (file == AUTO) {
      old_list = true;
      continue;
    }
    std::string text = Sys::disk->OpenStringFile(folder + file);
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) {
      Sys::ErrorCatcher(SysError::Make(r.description(), "XmlError"),
                        "Bit file " + pack + "/" + file + " does not read; the pack's list is left as it is. ",
                        "AutoBits");
      return;
    }
    for (pugi::xml_node bit : doc.document_element().children("bit")) named.insert(bit.attribute("name").value());
  }
  // Removed only now that all the bit files have been read. If no sprite is left over, no new list
  // takes its place.
  if (old_list) FileSystem::Remove(folder + AUTO);

  const std::string sprites = folder + "sprites/";
  MapXmlPrinter p;
  p.Open("bits");
  int added = 0;
  std::set<std::string> listed;
  for (const std::string& file : FileSystem::List(sprites)) {
    if (FileSystem::Extension(file) != "png" || !FileSystem::IsFile(sprites + file)) continue;
    std::string bit = SpriteBit(file);
    // A bit with several pictures (skins, edges) is one bit.
    if (named.count(bit) || !listed.insert(bit).second) continue;
    p.Begin("bit");
    p.Attr("name", bit);
    p.End();
    ++added;
  }
  if (added > 0) Sys::disk->SaveStringFile(p.Take(), folder + AUTO);
}

ForceIngameUpdate::ForceIngameUpdate() {
  if (!DevKit::On("ForceIngameUpdate")) return;
  const std::string dev = DevKit::Folder();
  const std::string platforms = dev + "platforms/";
  if (!FileSystem::IsDir(dev + AutoBits::BITS)) return;
  for (const std::string& platform : FileSystem::List(platforms)) {
    if (!Disk::PlainName(platform)) continue;
    const std::string target = platforms + platform + "/bin-debug/bits";
    if (!FileSystem::IsDir(target)) continue;
    // The old folder goes first, so that files since removed from the source do not stay behind in
    // the copy. A failed copy is reported and the next platform still gets its turn.
    FileSystem::Remove(target);
    if (!FileSystem::CopyTree(dev + AutoBits::BITS, target))
      Sys::ErrorCatcher(SysError::Make("copy failed", "IOError"), "Bits copy to " + target + " failed. ",
                        "ForceIngameUpdate");
  }
}
