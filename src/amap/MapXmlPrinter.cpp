/*
 * Writes XML into a buffer sized ahead of its text, with p_ at the next free byte and end_ just
 * past the last. Open leaves its tag unfinished, so that the next child can end it with ">" or an
 * immediate Close with "/>". Take closes whatever is still open and hands the text over. The stack
 * holds views of element names, so the caller's characters must stay alive until their element is
 * closed.
 */
#include "amap/MapXmlPrinter.h"

#include <algorithm>

#include "platform/text/NumText.h"

namespace {
bool Plain(unsigned char c) { return MapXmlPrinter::Plain(c); }

// Appends the reference for ch, a character that is not Plain; nothing for NUL.
template <class Out>
void Reference(Out&& put, char ch, bool attribute) {
  unsigned char c = static_cast<unsigned char>(ch);
  switch (ch) {
    case '&': put("&amp;", 5); break;
    case '<': put("&lt;", 4); break;
    case '>': put("&gt;", 4); break;
    case '"':
      if (attribute)
        put("&quot;", 6);
      else
        put(&ch, 1);
      break;
    case '\'':
      if (attribute)
        put("&apos;", 6);
      else
        put(&ch, 1);
      break;
    default:
      if (c == 0) break;  // cannot travel in XML at all
      // Control characters (tabs and line ends too) as references, so that parsers keep them.
      if (c < 0x20 && (attribute || c == '\r' || (c != '\n' && c != '\t'))) {
        // A tab in an attribute becomes "&#9;". Codes here are below 32, so two digits at most,
        // and the eight bytes suffice.
        char buf[8] = {'&', '#'};
        auto r = std::to_chars(buf + 2, buf + sizeof buf, int(c));
        *r.ptr++ = ';';
        put(buf, size_t(r.ptr - buf));
      } else {
        put(&ch, 1);
      }
  }
}

template <class Out>
void EscapeInto(Out&& put, std::string_view text, bool attribute) {
  size_t i = 0, n = text.size();
  while (i < n) {
    // Runs of ordinary characters go in whole.
    size_t j = i;
    while (j < n && Plain(static_cast<unsigned char>(text[j]))) ++j;
    if (j > i) put(text.data() + i, j - i);
    if (j == n) break;
    Reference(put, text[j], attribute);
    i = j + 1;
  }
}
}  // namespace

void MapXmlPrinter::Escape(std::string& out, std::string_view text, bool attribute) {
  EscapeInto([&](const char* s, size_t k) { out.append(s, k); }, text, attribute);
}

void MapXmlPrinter::EscapedSlow(std::string_view text, bool attribute) {
  EscapeInto([this](const char* s, size_t k) { Put(s, k); }, text, attribute);
}

size_t MapXmlPrinter::Length() const { return p_ ? size_t(p_ - out_.data()) : 0; }

void MapXmlPrinter::Grow(size_t n) {
  // Resizing can move the characters, so the length is taken first and both pointers are rebuilt
  // from it. An empty buffer asked for 10 bytes grows to 4106.
  size_t len = Length();
  out_.resize(std::max(out_.size() * 2, len + n + 4096));
  p_ = out_.data() + len;
  end_ = out_.data() + out_.size();
}

void MapXmlPrinter::Reserve(size_t bytes) {
  size_t len = Length();
  // The argument is the total text length wanted, not an addition to it. The test also ensures
  // that bytes - len cannot wrap below zero.
  if (bytes > len + size_t(end_ - p_)) Grow(bytes - len);
}

void MapXmlPrinter::Open(std::string_view name, const Attrs& attrs) {
  Begin(name);
  for (const auto& [k, v] : attrs) Attr(k, v);
  stack_.push_back(name);
  pending_ = true;
}

void MapXmlPrinter::Close() {
  if (stack_.empty()) return;
  std::string_view name = stack_.back();
  stack_.pop_back();
  // Still pending means that no child was begun, because Begin clears the flag.
  if (pending_) {
    Put("/>\n", 3);
    pending_ = false;
    return;
  }
  Indent();
  Put("</", 2);
  Put(name);
  Put(">\n", 2);
}

void MapXmlPrinter::Leaf(std::string_view name, std::string_view text) {
  Begin(name);
  if (text.empty()) {
    Put("/>\n", 3);
    return;
  }
  Put('>');
  Escaped(text, false);
  Put("</", 2);
  Put(name);
  Put(">\n", 2);
}

std::string MapXmlPrinter::Take() {
  while (!stack_.empty()) Close();
  // Cuts off the unused tail, which would otherwise travel with the text.
  out_.resize(Length());
  p_ = end_ = nullptr;
  return std::move(out_);
}

void MapXmlPrinter::AttrReal(std::string_view key, double value) {
  Key(key);
  Put(NumText::Of(value));
  Put('"');
}
