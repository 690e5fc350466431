#include "netco/NetQv.h"

#include "netco/PostMan.h"
#include "netco/UploadTrack.h"
#include "netco/UploadUser.h"
#include "netco/UploaderBender.h"
#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

void NetQv::SaveProgressToServer() {
  Sys::Out("Saving player progress to server", "NetQv");
  auto pm = PostMan::Make("spts");
  UploaderBasic::Attach(std::make_shared<UploadUser>(), *pm);
  pm->Send();
}

void NetQv::SaveTrack() {
  Sys::Out("Saving track", "NetQv");
  if (UploadTrack::InFlight()) {
    // The earlier upload's confirmation removes its text; sending the same text twice would not.
    Sys::Out("Track upload still running", "NetQv");
    return;
  }
  auto pm = PostMan::Make("satr");
  UploaderBasic::Attach(std::make_shared<UploadTrack>(), *pm);
  pm->Send();
}

void NetQv::DevSender(const std::string& command) {
  Sys::Out("Kill all humans", "NetQv");
  auto pm = PostMan::Make("kahu");
  std::string key;
  if (Sys::disk && !Sys::disk->folder_dev.empty()) {
    auto k = FileSystem::ReadBytes(Sys::disk->folder_dev + "_sys/devkey.txt", 64 * 1024);
    if (k) key = *k;
  }
  pm->SetVar("dkey", key);
  pm->SetVar("master_cmd", command);
  UploaderBasic::Attach(std::make_shared<UploaderBender>(), *pm);
  pm->Send();
}
