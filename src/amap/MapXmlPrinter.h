#pragma once
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Streams indented XML the way map files are printed: one element per line, two blanks a level,
// attribute values in double quotes, empty elements self-closing, no declaration. The small steps are
// inline and write into a buffer grown ahead, since a map prints tens of thousands of tile lines.
class MapXmlPrinter {
 public:
  using Attrs = std::vector<std::pair<const char*, std::string>>;

  // Starts an element that will get children (closed by Close), or is printed self-closing when
  // Close follows at once.
  void Open(std::string_view name, const Attrs& attrs = {});
  // The same with one whole-number attribute (the layer and column tables of a field).
  void OpenWithId(std::string_view name, long long id) {
    Begin(name);
    AttrInt("id", id);
    stack_.push_back(name);
    pending_ = true;
  }
  void Close();
  // An element holding only text; self-closing when the text is empty.
  void Leaf(std::string_view name, std::string_view text);
  // An element with attributes and no content: Begin, then Attr / AttrNum / AttrInt, then End.
  void Begin(std::string_view name) {
    if (pending_) {
      Put(">\n", 2);
      pending_ = false;
    }
    Indent();
    Put('<');
    Put(name);
  }
  void Attr(std::string_view key, std::string_view value) {
    Key(key);
    Escaped(value, true);
    Put('"');
  }
  void AttrNum(std::string_view key, double value) {
    if (value == 0 || value == 1) return AttrInt(key, static_cast<long long>(value));
    AttrReal(key, value);
  }
  void AttrInt(std::string_view key, long long value) {
    Key(key);
    Room(24);
    p_ = std::to_chars(p_, p_ + 24, value).ptr;
    Put('"');
  }
  void End() { Put("/>\n", 3); }
  std::string Take();
  void Reserve(size_t bytes);

  static void Escape(std::string& out, std::string_view text, bool attribute);
  // A character that goes into an attribute value as it is.
  static bool Plain(unsigned char c) { return c >= 0x20 && c != '&' && c != '<' && c != '>' && c != '"' && c != '\''; }

 private:
  size_t Length() const;
  void Room(size_t n) {
    if (size_t(end_ - p_) < n) Grow(n);
  }
  void Grow(size_t n);
  void Put(const char* s, size_t n) {
    Room(n);
    std::memcpy(p_, s, n);
    p_ += n;
  }
  void Put(std::string_view s) { Put(s.data(), s.size()); }
  void Put(char c) {
    Room(1);
    *p_++ = c;
  }
  void Key(std::string_view key) {
    Room(key.size() + 3);
    *p_++ = ' ';
    std::memcpy(p_, key.data(), key.size());
    p_ += key.size();
    *p_++ = '=';
    *p_++ = '"';
  }
  void Escaped(std::string_view text, bool attribute) {
    // Most values have nothing to escape: one check, one copy.
    for (char c : text)
      if (!Plain(static_cast<unsigned char>(c))) return EscapedSlow(text, attribute);
    Put(text);
  }
  void EscapedSlow(std::string_view text, bool attribute);
  void AttrReal(std::string_view key, double value);
  void Indent() {
    size_t n = stack_.size() * 2;
    if (n == 0) return;  // the root: nothing to write, and a fresh printer has no buffer yet
    Room(n);
    std::memset(p_, ' ', n);
    p_ += n;
  }

  // The text so far is out_[0, p_ - out_.data()); out_ is grown ahead and cut by Take.
  std::string out_;
  char* p_ = nullptr;
  char* end_ = nullptr;
  std::vector<std::string_view> stack_;
  bool pending_ = false;  // the last Open has not been given a child yet
};
