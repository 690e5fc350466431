#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The field table of one player record: each public field by its name and type, so that the JSON text of
// the record can be read and written member by member. Reading converts the way a script runtime assigns
// a value to a typed field (a real into a whole number is cut, a text into a number is parsed, a number
// into a text is printed); a member that cannot become the field's type leaves the field as it was.
class RecordFields {
 public:
  enum Kind { INT, UINT, NUMBER, BOOL, TEXT };

  void Int(const char* name, int* field) { fields_.push_back({name, INT, field}); }
  void Uint(const char* name, unsigned* field) { fields_.push_back({name, UINT, field}); }
  void Number(const char* name, double* field) { fields_.push_back({name, NUMBER, field}); }
  void Bool(const char* name, bool* field) { fields_.push_back({name, BOOL, field}); }
  void Text(const char* name, std::string* field) { fields_.push_back({name, TEXT, field}); }

  // Stores every member of `object` that names a field. Members that name no field go into *unknown when
  // it is given. False when `object` is not a JSON object (then nothing changes).
  bool Read(const nlohmann::json& object, nlohmann::json* unknown = nullptr) const;
  // The record as a JSON object text, fields in table order, then the members of `extra` that name no
  // field. Numbers are printed as the script runtime prints them.
  std::string Write(const nlohmann::json* extra = nullptr) const;
  bool Has(const std::string& name) const;

  // The runtime's conversions, usable by readers of answers too.
  static double ToNumber(const nlohmann::json& v);   // NaN when it is no number
  static bool ToBoolean(const nlohmann::json& v);     // the runtime's truth of a value
  static bool ToText(const nlohmann::json& v, std::string* out);
  static int ToInt32(double v);                       // wrap-around of the runtime; NaN and infinities give 0
  static std::string Quote(const std::string& text);  // a JSON string literal; bad UTF-8 is replaced

 private:
  struct Field {
    const char* name;
    Kind kind;
    void* ptr;
  };
  std::vector<Field> fields_;
};
