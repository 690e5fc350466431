// Ready font XML from outside: any text must give a font (or none) and a laid-out text without a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include <pugixml.hpp>

#include "sys/Sys.h"
#include "sys/fonts/Font.h"
#include "sys/fonts/RastTextField.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    Sys::log_sink = nullptr;
    return true;
  }();
  (void)quiet;
  RastTextField::ResetForTests();
  std::string text(reinterpret_cast<const char*>(data), size);
  pugi::xml_document doc;
  doc.load_buffer(text.data(), text.size());
  Picture sheet(16, 16, 0xFFFFFFFF);
  Font* f = Font::Build(doc, sheet);
  RastFontStyle style(f->name);
  RastTextField wrapped("Ab c\nd\r  ef \xF0\x9F\x92\x80 g", 20, 0, style);
  RastTextField line(text.substr(0, 64), 0, 0, style);
  line.Compose();
  RastTextField::ResetForTests();
  return 0;
}
