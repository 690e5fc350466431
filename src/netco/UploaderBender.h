#pragma once

#include "netco/UploaderBasic.h"

// Prints the answer to a developer command ("kahu").
class UploaderBender : public UploaderBasic {
 public:
  void ReadAnswer(const nlohmann::json& result) override;
};
