/*
 * Converts between JSON and a record's typed fields through a table of name, kind and pointer.
 * Read takes the members of an object one by one, looks them up in the table and stores them by
 * kind through the To... conversions; Write goes the other way and prints the fields in table
 * order. The table holds raw pointers into the record, so it must not be used after that record is
 * gone.
 */
#include "playerdata/RecordFields.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/text/Blanks.h"
#include "platform/text/NumText.h"

using nlohmann::json;

double RecordFields::ToNumber(const json& v) {
  switch (v.type()) {
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
      return v.get<double>();
    case json::value_t::boolean:
      return v.get<bool>() ? 1 : 0;
    case json::value_t::null:
      return 0;
    case json::value_t::string: {
      const std::string& s = v.get_ref<const std::string&>();
      // Blank text is the number 0 and overwrites a numeric field, while a word like "abc" gives
      // NaN and leaves the field alone.
      if (Blanks::Only(s)) return 0;
      double d = 0;
      // Only decimal forms: strtod would also take hex floats and "inf" words.
      for (char c : s)
        if (!(c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '+' || c == '-' || c == '.' || c == 'e' ||
              c == 'E' || (c >= '0' && c <= '9')))
          return NAN;
      // The loop above checks characters, not their order, so "1e" or "--5" gets this far and the
      // parse decides about it.
      return NumText::Parse(s, &d) ? d : NAN;
    }
    default:
      return NAN;
  }
}

bool RecordFields::ToBoolean(const json& v) {
  switch (v.type()) {
    case json::value_t::boolean:
      return v.get<bool>();
    case json::value_t::null:
    case json::value_t::discarded:
      return false;
    case json::value_t::string: {
      // A stored "false" means false to anyone who edits the file by hand.
      const std::string& s = v.get_ref<const std::string&>();
      return !s.empty() && s != "false";
    }
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: {
      double d = v.get<double>();
      return !(d == 0 || std::isnan(d));
    }
    default:
      return true;  // objects and arrays
  }
}

bool RecordFields::ToText(const json& v, std::string* out) {
  switch (v.type()) {
    case json::value_t::string:
      *out = v.get<std::string>();
      return true;
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
      *out = NumText::Of(v.get<double>());
      return true;
    case json::value_t::boolean:
      *out = v.get<bool>() ? "true" : "false";
      return true;
    // A null empties a text field; an object or array returns false with *out untouched, so Read
    // keeps the old text.
    case json::value_t::null:
      *out = "";
      return true;
    default:
      return false;
  }
}

int RecordFields::ToInt32(double v) {
  if (std::isnan(v) || std::isinf(v)) return 0;
  double t = std::trunc(v);
  // Wraps modulo 2^32 and then reads the result as signed: 3000000000 gives -1294967296 and
  // 4294967297 gives 1. fmod keeps the sign of its first operand, so a negative rest is lifted
  // into the unsigned range first; casting a negative double to an unsigned type would be
  // undefined.
  double m = std::fmod(t, 4294967296.0);
  if (m < 0) m += 4294967296.0;
  auto u = static_cast<std::uint32_t>(m);
  return static_cast<std::int32_t>(u);
}

std::string RecordFields::Quote(const std::string& text) {
  // With the default strict handler dump throws on bad UTF-8, and one damaged name would stop the
  // whole record from being written.
  return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

bool RecordFields::Has(const std::string& name) const {
  for (const Field& f : fields_)
    if (name == f.name) return true;
  return false;
}

bool RecordFields::Read(const json& object, json* unknown) const {
  if (!object.is_object()) return false;
  for (auto it = object.begin(); it != object.end(); ++it) {
    const Field* field = nullptr;
    // The search does not stop at a match, so of two fields registered under one name the later
    // one gets the value, while Write prints both.
    for (const Field& f : fields_)
      if (it.key() == f.name) field = &f;
    if (!field) {
      if (unknown) (*unknown)[it.key()] = it.value();
      continue;
    }
    const json& v = it.value();
    switch (field->kind) {
      case INT: {
        double d = ToNumber(v);
        // NaN means that the member held no number; the field then keeps its earlier value or
        // default.
        if (!std::isnan(d)) *static_cast<int*>(field->ptr) = ToInt32(d);
        break;
      }
      case UINT: {
        double d = ToNumber(v);
        // ToInt32 wraps into the signed range and the cast undoes it: 4294967295 becomes -1 and
        // then 4294967295 again.
        if (!std::isnan(d)) *static_cast<unsigned*>(field->ptr) = static_cast<std::uint32_t>(ToInt32(d));
        break;
      }
      case NUMBER: {
        double d = ToNumber(v);
        if (!std::isnan(d)) *static_cast<double*>(field->ptr) = d;
        break;
      }
      case BOOL:
        *static_cast<bool*>(field->ptr) = ToBoolean(v);
        break;
      case TEXT: {
        std::string s;
        if (ToText(v, &s)) *static_cast<std::string*>(field->ptr) = s;
        break;
      }
    }
  }
  return true;
}

std::string RecordFields::Write(const json* extra) const {
  std::string out = "{";
  bool first = true;
  auto add = [&](const std::string& name, const std::string& value) {
    if (!first) out += ",";
    first = false;
    out += Quote(name) + ":" + value;
  };
  for (const Field& f : fields_) {
    switch (f.kind) {
      case INT:
        add(f.name, std::to_string(*static_cast<const int*>(f.ptr)));
        break;
      case UINT:
        add(f.name, std::to_string(*static_cast<const unsigned*>(f.ptr)));
        break;
      case NUMBER: {
        double d = *static_cast<const double*>(f.ptr);
        // JSON has no NaN or infinities; the runtime's stringify writes null for them.
        add(f.name, std::isfinite(d) ? NumText::Of(d) : "null");
        break;
      }
      case BOOL:
        add(f.name, *static_cast<const bool*>(f.ptr) ? "true" : "false");
        break;
      case TEXT:
        add(f.name, Quote(*static_cast<const std::string*>(f.ptr)));
        break;
    }
  }
  // Fields win over extra members of the same name, so an extra member cannot repeat a field's
  // key.
  if (extra && extra->is_object())
    for (auto it = extra->begin(); it != extra->end(); ++it)
      if (!Has(it.key())) add(it.key(), it.value().dump(-1, ' ', false, json::error_handler_t::replace));
  return out + "}";
}
