// Web pages: any bytes read as HTML against a page address. Nothing may crash, the bounds hold and every
// link is a web address.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "menu/web/HtmlReader.h"

namespace {
bool WebScheme(const std::string& href) {
  std::string low;
  for (size_t i = 0; i < href.size() && i < 8; ++i) low += char(std::tolower(static_cast<unsigned char>(href[i])));
  return low.rfind("http://", 0) == 0 || low.rfind("https://", 0) == 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string html(reinterpret_cast<const char*>(data), size);
  auto blocks = HtmlReader::Read(html, "https://h.example/wiki/page");
  if (blocks.size() > HtmlReader::MAX_BLOCKS) __builtin_trap();
  for (const WebBlock& b : blocks) {
    if (b.text.empty() || b.text.size() > HtmlReader::MAX_BLOCK_TEXT) __builtin_trap();
    // The scheme is kept as the page wrote it ("hTtp://..."); its letter case does not matter.
    if (b.kind == WebBlock::LINK && !WebScheme(b.href)) __builtin_trap();
  }
  return 0;
}
