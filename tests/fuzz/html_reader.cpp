// Web pages: any bytes read as HTML against a page address. Nothing may crash, the bounds hold and every
// link is a web address.
#include <cstddef>
#include <cstdint>
#include <string>

#include "menu/web/HtmlReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string html(reinterpret_cast<const char*>(data), size);
  auto blocks = HtmlReader::Read(html, "https://h.example/wiki/page");
  if (blocks.size() > HtmlReader::MAX_BLOCKS) __builtin_trap();
  for (const WebBlock& b : blocks) {
    if (b.text.empty() || b.text.size() > HtmlReader::MAX_BLOCK_TEXT) __builtin_trap();
    // Pages write schemes in any letter case ("hTtp://..."); the reader hands them on in lower case.
    if (b.kind == WebBlock::LINK && b.href.rfind("http://", 0) != 0 && b.href.rfind("https://", 0) != 0)
      __builtin_trap();
  }
  return 0;
}
