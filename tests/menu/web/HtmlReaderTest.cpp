/*
 * Checks how HTML text turns into a flat list of typed blocks. Each case is read against one base
 * address and dumped to a single string, so kind, text, link and order are compared at once. A
 * second test covers the size limits and invalid character codes.
 */
#include <gtest/gtest.h>

#include "menu/web/HtmlReader.h"

namespace {
// The port, the folders and the query each matter to some link: "../up" drops a folder, while
// "?q=2" replaces just the query.
const char* kBase = "http://h.example:8080/wiki/a/page.html?x=1";

std::string Dump(const std::vector<WebBlock>& bs) {
  std::string out;
  for (const WebBlock& b : bs) {
    // The kind indexes this string, so its letters must follow the order of the enum's values.
    out += "HPIL"[b.kind];
    out += ":" + b.text;
    if (!b.href.empty()) out += "@" + b.href;
    out += "|";
  }
  return out;
}
}  // namespace

// A link splits the paragraph around it into separate blocks.
TEST(HtmlReader, BlocksOfAPage) {
  struct Case {
    const char* html;
    const char* blocks;
  } cases[] = {
      {"<h1>Title</h1><p>One  two\n three</p>", "H:Title|P:One two three|"},
      {"<ul><li>a</li><li>b<br>c</li></ul>", "I:a|I:b\nc|"},
      {"<p>see <a href=\"next.html\">the next</a> page</p>",
       "P:see|L:the next@http://h.example:8080/wiki/a/next.html|P:page|"},
      {"<a href='/root'>r</a><a href=../up>u</a><a href=\"?q=2\">q</a><a href=\"//o.example/z\">o</a>",
       "L:r@http://h.example:8080/root|L:u@http://h.example:8080/wiki/up|"
       "L:q@http://h.example:8080/wiki/a/page.html?q=2|L:o@http://o.example/z|"},
      {"<a href=\"mailto:x@y\">mail</a><a>bare</a>", "P:mailbare|"},  // no web link: plain text
      {"<a href=hTtps://O.example/Z>o</a>", "L:o@https://O.example/Z|"},  // the scheme in lower case
      {"<p>&amp; &lt;b&gt; &quot;q&quot; &#65;&#x42; &bogus; & x</p>", "P:& <b> \"q\" AB &bogus; & x|"},
      {"<head><title>T</title><style>p{}</style></head><script>if (a<b) x();</script><p>seen</p>", "P:seen|"},
      {"<SCRIPT>no</Script >after<!-- <p>hidden</p> -->", "P:after|"},
      {"text <b>bold</b> <unknown attr=1>kept", "P:text bold kept|"},
      {"<p>open <a href=x", "P:open|"},          // a tag cut off at the end
      {"<p>unclosed <!-- comment", "P:unclosed|"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Dump(HtmlReader::Read(c.html, kBase)), c.blocks) << c.html;
}

TEST(HtmlReader, StaysWithinItsBounds) {
  std::string many;
  for (int i = 0; i < 1000; ++i) many += "<p>p</p>";
  EXPECT_EQ(HtmlReader::Read(many, kBase).size(), HtmlReader::MAX_BLOCKS);
  auto one = HtmlReader::Read("<p>" + std::string(100000, 'w') + "</p>", kBase);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].text.size(), HtmlReader::MAX_BLOCK_TEXT);
  // Zero, a surrogate (55296 is 0xD800) and a number above 0x10FFFF each become U+FFFD, three
  // bytes in UTF-8.
  EXPECT_EQ(HtmlReader::Entities("&#0;&#55296;&#99999999;"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}
