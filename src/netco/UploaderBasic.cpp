/*
 * Ties an uploader to a request; the listener's own shared pointer keeps the uploader alive until
 * the listener goes.
 */
#include "netco/UploaderBasic.h"

#include "netco/PostMan.h"

void UploaderBasic::Attach(const std::shared_ptr<UploaderBasic>& uploader, PostMan& postman) {
  std::shared_ptr<UploaderBasic> keep = uploader;
  postman.Listener([keep](const nlohmann::json* answer) {
    if (answer) keep->ReadAnswer(*answer);
    keep->Finished();
  });
  uploader->SetVars(postman);
}
