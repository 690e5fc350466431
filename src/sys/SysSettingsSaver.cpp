/*
 * Keeps the language and window settings in step with a JSON file. Construction enters the object
 * in Sys::settings and runs Load, which hands the file text to FromJson; keys absent from the text
 * leave their fields as they were. When the text is empty, too large or not JSON, Load calls Save
 * at once, so the file is rewritten from the current fields. Load and Save both do nothing unless
 * the connector exists and permits saving and the disk layer stands, so those must come before
 * construction.
 */
#include "sys/SysSettingsSaver.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/text/Blanks.h"
#include "platform/text/NumText.h"
#include "sys/Connector.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

using nlohmann::json;

namespace {
// Values of the wrong type are converted as a script runtime converts them, never rejected.
double ToNumber(const json& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    double d = 0;
    // Blank text counts as 0, while other text that does not parse gives NaN, which ToInt then
    // also turns into 0.
    if (Blanks::Only(s)) return 0;
    return NumText::Parse(s, &d) ? d : std::nan("");
  }
  return std::nan("");
}

// Drops the fraction, so 800.9 gives 800 and -1.5 gives -1; NaN and infinity give 0. The range
// checks must precede the cast, since casting a double that int cannot hold is undefined
// behaviour.
int ToInt(const json& v) {
  double d = ToNumber(v);
  if (!std::isfinite(d)) return 0;
  d = std::trunc(d);
  // Out-of-range sizes end up as values that the window rule replaces.
  if (d > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (d < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(d);
}

// Text is judged by length alone, so the string "false" reads as true. Arrays and objects are true
// even when empty; null is false.
bool ToBool(const json& v) {
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) {
    double d = v.get<double>();
    return d != 0 && !std::isnan(d);
  }
  if (v.is_string()) return !v.get_ref<const std::string&>().empty();
  return !v.is_null();
}

std::string ToText(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number()) return NumText::Of(v.get<double>());
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_null()) return "null";
  if (v.is_object()) return "[object Object]";
  // An array reads as its elements joined by ","; nested arrays are not walked (no recursion on input).
  std::string out;
  bool first = true;
  for (const json& e : v) {
    if (!first) out += ",";
    first = false;
    // Nulls and nested arrays add nothing but keep their comma: ["a", null, "b"] gives "a,,b".
    if (e.is_string() || e.is_number() || e.is_boolean() || e.is_object()) out += ToText(e);
  }
  return out;
}
}  // namespace

SysSettingsSaver::~SysSettingsSaver() { Sys::settings.Leave(this); }

SysSettingsSaver::SysSettingsSaver() {
  Sys::settings.Enter(this);
  Load();
}

std::string SysSettingsSaver::ToJson() const {
  json j = {{"language", language},
            {"screen_width", screen_width},
            {"screen_hight", screen_hight},
            {"screen_fullscreen", screen_fullscreen}};
  // The replace handler matters for a language text with invalid UTF-8, on which dump would
  // otherwise throw.
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool SysSettingsSaver::FromJson(const std::string& text, std::string* error) {
  json j;
  try {
    // Parsing completes before a field is assigned, so a syntax error cannot leave the settings
    // half updated.
    j = json::parse(text);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
  if (!j.is_object()) return true;  // valid JSON without keys: every default stays
  // Unknown keys are skipped, and the next Save drops them from the file because ToJson writes
  // just its four.
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "language") {
      language = ToText(it.value());
    } else if (it.key() == "screen_width") {
      screen_width = ToInt(it.value());
    } else if (it.key() == "screen_hight") {
      screen_hight = ToInt(it.value());
    } else if (it.key() == "screen_fullscreen") {
      screen_fullscreen = ToBool(it.value());
    }
  }
  return true;
}

void SysSettingsSaver::Load() {
  if (!Sys::connector || !Sys::connector->SaveSysSettings() || !Sys::disk) return;
  // Four small values: a file far larger than that is not ours and is not read into memory.
  std::error_code ec;
  auto size = std::filesystem::file_size(Sys::disk->settings_file, ec);
  // A failed size query, as for a missing file, is no error here: it falls through to the read
  // below.
  if (!ec && size > MAX_FILE_BYTES) {
    Sys::ErrorCatcher(SysError::Make("File too large: " + std::to_string(size) + " bytes", "RangeError", 2006),
                      "Bad settings file, will be resaved", "TechSettings");
    Save();
    return;
  }
  std::string text = Sys::disk->OpenStringFile(Sys::disk->settings_file);
  if (text.empty()) {
    Sys::Out("Settings file DNE", "TechSettings");
    Save();
    return;
  }
  std::string why;
  if (!FromJson(text, &why)) {
    Sys::ErrorCatcher(SysError::Make(why.empty() ? "Invalid JSON parse input." : why, "SyntaxError", 1132),
                      "Bad settings file, will be resaved", "TechSettings");
    Save();
  }
}

void SysSettingsSaver::Save() {
  if (!Sys::connector || !Sys::connector->SaveSysSettings() || !Sys::disk) return;
  Sys::disk->SaveStringFile(ToJson(), Sys::disk->settings_file);
}
