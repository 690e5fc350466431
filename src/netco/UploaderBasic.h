#pragma once
#include <memory>

#include <nlohmann/json_fwd.hpp>

class PostMan;

// Fills the request's own fields and reads its answer; lives until the answer came.
class UploaderBasic : public std::enable_shared_from_this<UploaderBasic> {
 public:
  virtual ~UploaderBasic() = default;
  // Registers the answer check as the request's listener, then fills the fields.
  static void Attach(const std::shared_ptr<UploaderBasic>& uploader, PostMan& postman);

  virtual void SetVars(PostMan& postman) {}
  virtual void ReadAnswer(const nlohmann::json& result) {}
  // After the outcome, answered or not.
  virtual void Finished() {}
};
