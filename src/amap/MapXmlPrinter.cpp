#include "amap/MapXmlPrinter.h"

#include <charconv>

#include "platform/text/NumText.h"

namespace {
bool Plain(unsigned char c) { return c >= 0x20 && c != '&' && c != '<' && c != '>' && c != '"' && c != '\''; }
}  // namespace

void MapXmlPrinter::Escape(std::string& out, std::string_view text, bool attribute) {
  size_t i = 0, n = text.size();
  while (i < n) {
    // Runs of ordinary characters go in whole.
    size_t j = i;
    while (j < n && Plain(static_cast<unsigned char>(text[j]))) ++j;
    out.append(text.data() + i, j - i);
    if (j == n) break;
    i = j + 1;
    char ch = text[j];
    unsigned char c = static_cast<unsigned char>(ch);
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"':
        if (attribute)
          out += "&quot;";
        else
          out += ch;
        break;
      case '\'':
        if (attribute)
          out += "&apos;";
        else
          out += ch;
        break;
      default:
        if (c == 0) break;  // cannot travel in XML at all
        // Control characters (tabs and line ends too) as references, so that parsers keep them.
        if (c < 0x20 && (attribute || c == '\r' || (c != '\n' && c != '\t'))) {
          out += "&#";
          out += std::to_string(c);
          out += ';';
        } else {
          out += ch;
        }
    }
  }
}

void MapXmlPrinter::Indent() { out_.append(stack_.size() * 2, ' '); }

void MapXmlPrinter::FlushPending() {
  if (!pending_) return;
  out_ += ">\n";
  pending_ = false;
}

void MapXmlPrinter::Open(const char* name, const Attrs& attrs) {
  FlushPending();
  Indent();
  out_ += '<';
  out_ += name;
  for (const auto& [k, v] : attrs) {
    out_ += ' ';
    out_ += k;
    out_ += "=\"";
    Escape(out_, v, true);
    out_ += '"';
  }
  stack_.push_back(name);
  pending_ = true;
}

void MapXmlPrinter::Close() {
  if (stack_.empty()) return;
  const char* name = stack_.back();
  stack_.pop_back();
  if (pending_) {
    out_ += "/>\n";
    pending_ = false;
    return;
  }
  Indent();
  out_ += "</";
  out_ += name;
  out_ += ">\n";
}

void MapXmlPrinter::Leaf(const char* name, std::string_view text) {
  FlushPending();
  Indent();
  out_ += '<';
  out_ += name;
  if (text.empty()) {
    out_ += "/>\n";
    return;
  }
  out_ += '>';
  Escape(out_, text, false);
  out_ += "</";
  out_ += name;
  out_ += ">\n";
}

std::string MapXmlPrinter::Take() {
  while (!stack_.empty()) Close();
  return std::move(out_);
}

void MapXmlPrinter::Begin(const char* name) {
  FlushPending();
  Indent();
  out_ += '<';
  out_ += name;
}

void MapXmlPrinter::Attr(const char* key, std::string_view value) {
  out_ += ' ';
  out_ += key;
  out_ += "=\"";
  Escape(out_, value, true);
  out_ += '"';
}

void MapXmlPrinter::AttrNum(const char* key, double value) {
  if (value == 0 || value == 1) return AttrInt(key, static_cast<long long>(value));
  out_ += ' ';
  out_ += key;
  out_ += "=\"";
  out_ += NumText::Of(value);
  out_ += '"';
}

void MapXmlPrinter::AttrInt(const char* key, long long value) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  out_ += ' ';
  out_ += key;
  out_ += "=\"";
  out_.append(buf, r.ptr);
  out_ += '"';
}
