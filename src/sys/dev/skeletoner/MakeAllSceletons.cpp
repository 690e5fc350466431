/*
 * Starts loading the skeleton clips; the callback runs SkeletMaker on each one and saves its XML.
 */
#include "sys/dev/skeletoner/MakeAllSceletons.h"

#include "sys/ClipLoader.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/dev/DevKit.h"
#include "sys/dev/skeletoner/SkeletMaker.h"

MakeAllSceletons::MakeAllSceletons() {
  if (!DevKit::On("MakeAllSceletons")) return;
  Sys::Out("Making all sceletons", "MakeAllSceletons");
  const std::string dev = DevKit::Folder();
  ClipLoader::Load(ClipLoader::ClipsIn(dev + SOURCE, "MakeAllSceletons"), "MakeAllSceletons", nullptr,
                   [dev](const ClipLoader::Clips& clips) {
                     for (const auto& [name, clip] : clips) {
                       SkeletMaker s(*clip, name);
                       // One clip with errors does not hold up the others, and its earlier file is
                       // not overwritten. The disk is looked up again at this later time.
                       if (!s.errors && Sys::disk) Sys::disk->SaveStringFile(s.xml, dev + OUTPUT + name + ".xml");
                     }
                   });
}
