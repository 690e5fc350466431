#pragma once
#include <cstddef>
#include <string>
#include <vector>

// One block of a read page: a heading, a paragraph, a list item or a link (a link stands on its own line).
struct WebBlock {
  enum Kind { HEADING, PARAGRAPH, ITEM, LINK };
  Kind kind = PARAGRAPH;
  std::string text;  // UTF-8, blanks folded, "\n" for a line break
  std::string href;  // links only: the address resolved against the page's
};

// Turns HTML into text blocks. Tolerant of any input: unknown tags are dropped, their text kept; the
// content of script, style and title is skipped. Bounded in blocks and in text per block.
class HtmlReader {
 public:
  static constexpr size_t MAX_BLOCKS = 400;
  static constexpr size_t MAX_BLOCK_TEXT = 4000;

  static std::vector<WebBlock> Read(const std::string& html, const std::string& base);
  // An href resolved against a page address ("" when it is no http(s) address, such as "mailto:").
  static std::string Resolve(const std::string& base, const std::string& href);
  // &amp; &lt; &gt; &quot; &apos; &nbsp; &#NN; &#xNN; decoded; anything else is kept as written.
  static std::string Entities(const std::string& s);
};
