/*
 * Prints the text and the log of a developer command's answer, skipping whatever is absent or does
 * not convert to text.
 */
#include "netco/UploaderBender.h"

#include <nlohmann/json.hpp>

#include "playerdata/RecordFields.h"
#include "sys/Sys.h"

void UploaderBender::ReadAnswer(const nlohmann::json& result) {
  if (!result.is_object()) return;
  std::string text;
  if (result.contains("dev_answer") && RecordFields::ToText(result["dev_answer"], &text))
    Sys::Out("#####: " + text, "UploaderBender");
  std::string log;
  // An empty log prints no frame, while dev_answer is not tested for emptiness.
  if (result.contains("dev_log") && RecordFields::ToText(result["dev_log"], &log) && !log.empty()) {
    Sys::Out("------LOG---------", "UploaderBender");
    Sys::Out(log, "UploaderBender");
    Sys::Out("------$$$---------", "UploaderBender");
  }
}
