#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Streams indented XML the way map files are printed: one element per line, two blanks a level,
// attribute values in double quotes, empty elements self-closing, no declaration.
class MapXmlPrinter {
 public:
  using Attrs = std::vector<std::pair<const char*, std::string>>;

  // Starts an element that will get children (closed by Close), or is printed self-closing when
  // Close follows at once.
  void Open(const char* name, const Attrs& attrs = {});
  void Close();
  // An element holding only text; self-closing when the text is empty.
  void Leaf(const char* name, std::string_view text);
  // An element with attributes and no content: Begin, then Attr / AttrNum / AttrInt, then End.
  void Begin(const char* name);
  void Attr(const char* key, std::string_view value);
  void AttrNum(const char* key, double value);
  void AttrInt(const char* key, long long value);
  void End() { out_ += "/>\n"; }
  std::string Take();
  void Reserve(size_t bytes) { out_.reserve(bytes); }

  static void Escape(std::string& out, std::string_view text, bool attribute);

 private:
  void Indent();
  void FlushPending();
  std::string out_;
  std::vector<const char*> stack_;
  bool pending_ = false;  // the last Open has not been given a child yet
};
