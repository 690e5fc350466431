/*
 * Starts loading the pattern clips and leaves a callback that turns each loaded clip into an XML
 * file.
 */
#include "sys/dev/skeletoner/MakeAllPatterns.h"

#include "sys/ClipLoader.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/dev/DevKit.h"
#include "sys/dev/skeletoner/PatternMaker.h"

MakeAllPatterns::MakeAllPatterns() {
  constexpr const char* SENDER = "sys.dev.skeletoner.PatternMaker";
  if (!DevKit::On(SENDER)) return;
  Sys::Out("Making all patterns", SENDER);
  const std::string dev = DevKit::Folder();
  // The folder is captured by value because the callback can run after this constructor and its
  // locals are gone.
  ClipLoader::Load(ClipLoader::ClipsIn(dev + SOURCE, SENDER), SENDER, nullptr, [dev](const ClipLoader::Clips& clips) {
    for (const auto& [name, clip] : clips)
      if (Sys::disk) Sys::disk->SaveStringFile(PatternMaker(*clip).xml, dev + OUTPUT + name + ".xml");
  });
}
