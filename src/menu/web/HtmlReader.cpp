/*
 * Makes one forward pass over the page. Read splits it into text runs and tags, sends the text
 * through Entities to a Builder, and lets block tags and links start new blocks there. The Builder
 * collects one block at a time in `cur`; Flush stores it or drops it when empty, so tags may start
 * blocks freely. A link's address passes through Attribute, Entities and Resolve before its block
 * is opened. A comment, tag or script left open ends the reading without an error.
 */
#include "menu/web/HtmlReader.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>

namespace {
// Keeps the length, so a position found in the lowered copy is valid in the original too. The cast
// is needed because tolower is undefined for negative char values.
std::string Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

void PutUtf8(std::string& out, uint32_t cp) {
  // Zero, surrogates and values above 0x10FFFF are replaced by U+FFFD, so the output stays valid
  // UTF-8.
  if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

// The value of one attribute in a tag's inside ("a href='x' class=y"), or "".
std::string Attribute(const std::string& inside, const std::string& name) {
  // The name is searched in the lowered copy, but the value is cut from the original and keeps its
  // case.
  std::string low = Lower(inside);
  size_t i = 0;
  while ((i = low.find(name, i)) != std::string::npos) {
    bool starts = i > 0 && std::isspace(static_cast<unsigned char>(low[i - 1]));
    size_t j = i + name.size();
    while (j < low.size() && std::isspace(static_cast<unsigned char>(low[j]))) ++j;
    // A hit counts only after a blank and before '='. In "a data-href=x href=y" the first "href"
    // follows a '-' and is passed over.
    if (!starts || j >= low.size() || low[j] != '=') {
      i += name.size();
      continue;
    }
    ++j;
    while (j < low.size() && std::isspace(static_cast<unsigned char>(low[j]))) ++j;
    if (j >= low.size()) return "";
    if (inside[j] == '"' || inside[j] == '\'') {
      size_t end = inside.find(inside[j], j + 1);
      // A quote that is not closed takes the rest of the tag as the value.
      if (end == std::string::npos) end = inside.size();
      return inside.substr(j + 1, end - j - 1);
    }
    size_t end = j;
    while (end < inside.size() && !std::isspace(static_cast<unsigned char>(inside[end]))) ++end;
    return inside.substr(j, end - j);
  }
  return "";
}

// `cur` is the block being filled, and `space_pending` remembers blanks that have been read but
// not yet written.
struct Builder {
  std::vector<WebBlock> blocks;
  WebBlock cur;
  bool space_pending = false;

  bool Full() const { return blocks.size() >= HtmlReader::MAX_BLOCKS; }
  void Flush() {
    // The text bound may have cut a character in two.
    size_t n = cur.text.size(), i = n;
    while (i > 0 && (static_cast<unsigned char>(cur.text[i - 1]) & 0xC0) == 0x80) --i;
    // Position i - 1 holds the last byte that is not a continuation byte. If it is a lead byte, it
    // tells the length of its character: 0xE2 needs 3 bytes, so when only 2 are present both are
    // cut off.
    if (i > 0 && static_cast<unsigned char>(cur.text[i - 1]) >= 0xC0) {
      unsigned char lead = static_cast<unsigned char>(cur.text[i - 1]);
      size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
      if (n - (i - 1) < need) cur.text.resize(i - 1);
    }
    while (!cur.text.empty() && (cur.text.back() == ' ' || cur.text.back() == '\n')) cur.text.pop_back();
    // Text that was only blanks and breaks is empty by now and stores no block.
    if (!cur.text.empty() && !Full()) blocks.push_back(cur);
    cur = WebBlock();
    space_pending = false;
  }
  void Start(WebBlock::Kind k, const std::string& href = "") {
    // Flush resets `cur`, so kind and href can only be set after it.
    Flush();
    cur.kind = k;
    cur.href = href;
  }
  void Text(const std::string& decoded) {
    for (char c : decoded) {
      if (cur.text.size() >= HtmlReader::MAX_BLOCK_TEXT) return;
      // A run of blanks only sets the flag, and one space is written before the next visible
      // character. The flag outlives the call, so "a " and "b" on either side of an inline tag
      // give "a b"; blanks at the start of a block or after a break vanish.
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
        space_pending = true;
        continue;
      }
      if (space_pending && !cur.text.empty() && cur.text.back() != '\n') cur.text += ' ';
      space_pending = false;
      cur.text += c;
    }
  }
  void Break() {
    // A break at the start of a block is ignored, and blanks waiting in front of a break are
    // dropped.
    if (!cur.text.empty() && cur.text.size() < HtmlReader::MAX_BLOCK_TEXT) cur.text += '\n';
    space_pending = false;
  }
};
}  // namespace

std::string HtmlReader::Entities(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '&') {
      out += s[i];
      continue;
    }
    size_t semi = s.find(';', i + 1);
    // Without a ';' within ten bytes the '&' is plain text, as in "salt & pepper".
    if (semi == std::string::npos || semi - i > 10) {
      out += '&';
      continue;
    }
    std::string name = s.substr(i + 1, semi - i - 1);
    bool known = true;
    if (name == "amp") out += '&';
    else if (name == "lt") out += '<';
    else if (name == "gt") out += '>';
    else if (name == "quot") out += '"';
    else if (name == "apos") out += '\'';
    else if (name == "nbsp") out += ' ';
    else if (name.size() > 1 && name[0] == '#') {
      bool hex = name[1] == 'x' || name[1] == 'X';
      std::string digits = name.substr(hex ? 2 : 1);
      bool ok = !digits.empty();
      for (char c : digits) ok = ok && (hex ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c)));
      // The length limit leaves at most 8 decimal or 7 hex digits, which fit in 32 bits; PutUtf8
      // deals with values that are no character.
      if (ok) PutUtf8(out, uint32_t(std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10)));
      known = ok;
    } else {
      known = false;
    }
    // A decoded entity is skipped whole and its result is not read again, so "&amp;lt;" gives
    // "&lt;". For an unknown one only the '&' is written here and the rest follows as ordinary
    // text.
    if (known) i = semi;
    else out += '&';
  }
  return out;
}

std::string HtmlReader::Resolve(const std::string& base, const std::string& href_in) {
  std::string href = href_in;
  while (!href.empty() && std::isspace(static_cast<unsigned char>(href.back()))) href.pop_back();
  while (!href.empty() && std::isspace(static_cast<unsigned char>(href.front()))) href.erase(0, 1);
  // The fragment goes first, so "#top" becomes empty and resolves to the page itself without its
  // query.
  size_t hash = href.find('#');
  if (hash != std::string::npos) href.resize(hash);
  std::string low = Lower(href);
  // Schemes are read in any case and handed on in lower case, as the browser and the history expect.
  if (low.rfind("http://", 0) == 0) return low.substr(0, 7) + href.substr(7);
  if (low.rfind("https://", 0) == 0) return low.substr(0, 8) + href.substr(8);
  size_t colon = href.find(':');
  size_t slash = href.find('/');
  // A colon before the first slash marks a scheme, as in "mailto:"; in "a/b:c" it belongs to the
  // path.
  if (colon != std::string::npos && (slash == std::string::npos || colon < slash)) return "";  // another scheme
  size_t scheme_end = base.find("://");
  if (scheme_end == std::string::npos) return "";
  size_t host_end = base.find('/', scheme_end + 3);
  std::string origin = host_end == std::string::npos ? base : base.substr(0, host_end);
  std::string path = host_end == std::string::npos ? "/" : base.substr(host_end);
  // The page's query is dropped before the directory is taken, because a slash inside it would be
  // mistaken for a path step.
  size_t q = path.find_first_of("?#");
  if (q != std::string::npos) path.resize(q);
  // Takes the scheme with its colon from the page and the host from the href.
  if (href.rfind("//", 0) == 0) return base.substr(0, scheme_end + 1) + href;
  if (href.empty()) return origin + path;
  if (href[0] == '/') return origin + href;
  if (href[0] == '?') return origin + path + href;
  std::string dir = path.substr(0, path.rfind('/') + 1);
  // Fold "./" and "../" steps.
  std::string joined = dir + href, tail;
  // The href's query is set aside, so dots and slashes in it are not folded.
  size_t qs = joined.find('?');
  if (qs != std::string::npos) {
    tail = joined.substr(qs);
    joined.resize(qs);
  }
  std::vector<std::string> parts;
  std::string seg;
  bool dir_end = false;
  // Starts after the leading slash and runs one past the end, so the last segment is closed too:
  // "/a/b/../c" leaves the parts a and c.
  for (size_t i = 1; i <= joined.size(); ++i) {
    if (i < joined.size() && joined[i] != '/') {
      seg += joined[i];
      continue;
    }
    dir_end = seg == "." || seg == "..";
    if (seg == "..") {
      // A ".." above the root is ignored.
      if (!parts.empty()) parts.pop_back();
    } else if (seg != ".") {
      parts.push_back(seg);
    }
    seg.clear();
  }
  // A path ending in "." or ".." names a directory, and the empty part gives it its final slash:
  // "/a/b/.." becomes "/a/".
  if (dir_end) parts.push_back("");
  std::string out = origin;
  for (const std::string& p : parts) out += "/" + p;
  if (parts.empty()) out += "/";
  return out + tail;
}

std::vector<WebBlock> HtmlReader::Read(const std::string& html, const std::string& base) {
  Builder b;
  size_t i = 0;
  const size_t n = html.size();
  bool in_link = false;
  WebBlock::Kind around = WebBlock::PARAGRAPH;  // what a link's text returns to
  while (i < n && !b.Full()) {
    if (html[i] != '<') {
      size_t lt = html.find('<', i);
      if (lt == std::string::npos) lt = n;
      b.Text(Entities(html.substr(i, lt - i)));
      i = lt;
      continue;
    }
    // Comments are tested before tags, because they may contain a '>' of their own.
    if (html.compare(i, 4, "<!--") == 0) {
      size_t end = html.find("-->", i + 4);
      i = end == std::string::npos ? n : end + 3;
      continue;
    }
    size_t gt = html.find('>', i + 1);
    if (gt == std::string::npos) break;  // a tag left open at the end: the rest is no text
    std::string inside = html.substr(i + 1, gt - i - 1);
    i = gt + 1;
    bool closing = !inside.empty() && inside[0] == '/';
    size_t ns = closing ? 1 : 0, ne = ns;
    while (ne < inside.size() && std::isalnum(static_cast<unsigned char>(inside[ne]))) ++ne;
    std::string tag = Lower(inside.substr(ns, ne - ns));
    if (tag.empty()) continue;  // <!doctype>, <?xml?> and stray '<'
    // Only the element's own end tag ends this content; a '<' or '>' in a script is not read as
    // markup.
    if (!closing && (tag == "script" || tag == "style" || tag == "title")) {
      std::string low_close = "</" + tag;
      size_t j = i;
      while (j < n) {
        size_t c = html.find("</", j);
        if (c == std::string::npos) {
          j = n;
          break;
        }
        // Compares just the start of the end tag, so "</SCRIPT >" matches as well.
        if (Lower(html.substr(c, low_close.size())) == low_close) {
          size_t e = html.find('>', c);
          j = e == std::string::npos ? n : e + 1;
          break;
        }
        j = c + 2;
      }
      i = j;
      continue;
    }
    // Matches h1 to h6 and leaves "hr" to the block tags below.
    bool heading = tag.size() == 2 && tag[0] == 'h' && tag[1] >= '1' && tag[1] <= '6';
    if (tag == "br") {
      b.Break();
    } else if (tag == "a") {
      if (!closing) {
        std::string raw = Attribute(inside, "href");
        // Entities are decoded first, so that "&amp;" in a query becomes '&'. A link without a
        // usable address opens no block, and its text stays in the current one.
        std::string href = raw.empty() ? "" : Resolve(base, Entities(raw));
        if (!href.empty()) {
          // A second link inside an open one keeps the kind saved earlier, or text after it would
          // return to LINK. A list item with a link in its middle gives ITEM, LINK, ITEM.
          around = in_link ? around : b.cur.kind;
          b.Start(WebBlock::LINK, href);
          in_link = true;
        }
      } else if (in_link) {
        b.Start(around);
        in_link = false;
      }
    } else if (heading) {
      // A block tag also ends a link left open, so a late closing tag starts nothing.
      in_link = false;
      b.Start(closing ? WebBlock::PARAGRAPH : WebBlock::HEADING);
    } else if (tag == "li") {
      in_link = false;
      b.Start(closing ? WebBlock::PARAGRAPH : WebBlock::ITEM);
    } else if (tag == "p" || tag == "div" || tag == "ul" || tag == "ol" || tag == "tr" || tag == "table" ||
               tag == "section" || tag == "article" || tag == "header" || tag == "footer" || tag == "blockquote" ||
               tag == "pre" || tag == "dt" || tag == "dd" || tag == "hr" || tag == "body") {
      in_link = false;
      b.Start(WebBlock::PARAGRAPH);
    }
  }
  // Stores the block still open at the end; once MAX_BLOCKS is reached, Flush drops it.
  b.Flush();
  return b.blocks;
}
