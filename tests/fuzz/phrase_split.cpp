// The developer tools' readers of outside text: any bytes as a joined phrase file split into well-formed
// phrase files directly in the "strings" folder beside it (never anywhere else), and any descriptor text
// has its version element set or is left as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include <pugixml.hpp>

#include "FuzzWorld.h"
#include "sys/dev/UpdateBuildNum.h"
#include "sys/magic/lango/ReadAllStringsFromFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Folders();
  Sys::DEBUG = true;
  Sys::disk->folder_dev = fuzz::Root() + "dev/";
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string folder = fuzz::Root() + "joined/";
  FileSystem::Remove(folder);
  fuzz::Put(folder + "all.xml", text);
  ReadAllStringsFromFile::Read(folder + "all.xml");
  for (const std::string& rel : FileSystem::ListRecursive(fuzz::Root())) {
    if (rel.rfind("joined/", 0) != 0 || rel == "joined/all.xml") continue;
    const std::string name = rel.substr(std::string("joined/strings/").size());
    if (rel.rfind("joined/strings/", 0) != 0 || name.find('/') != std::string::npos) __builtin_trap();
    pugi::xml_document doc;
    auto bytes = FileSystem::ReadBytes(fuzz::Root() + rel);
    if (!bytes || !doc.load_buffer(bytes->data(), bytes->size()) || std::string(doc.document_element().name()) != "langos")
      __builtin_trap();
  }
  if (FileSystem::Exists(fuzz::Root() + "dev/")) __builtin_trap();

  std::string descriptor = text;
  if (UpdateBuildNum::SetElementText(descriptor, "versionNumber", "1.230")) {
    if (descriptor.find("1.230</versionNumber>") == std::string::npos) __builtin_trap();
  } else if (descriptor != text) {
    __builtin_trap();
  }
  return 0;
}
