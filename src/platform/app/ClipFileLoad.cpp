#include "platform/app/App.h"
#include "platform/display/ClipFile.h"

// A clip is read between frames through the frame loop's queue; this lives with the loop, so the display
// tree never reaches up to the application.
void ClipFile::Load(const std::string& folder, Decoder decode, std::function<void(std::shared_ptr<ClipFile>)> done) {
  App::Get().Post([folder, decode = std::move(decode), done = std::move(done)] {
    auto clip = std::make_shared<ClipFile>(Read(folder, decode));
    if (done) done(clip);
  });
}
