/*
 * Puts the profile into a request and reads whether it was saved.
 */
#pragma once

#include "netco/UploaderBasic.h"

// The profile upload ("spts").
class UploadUser : public UploaderBasic {
 public:
  void SetVars(PostMan& postman) override;
  void ReadAnswer(const nlohmann::json& result) override;
};
