// Answers of the web service: any body, handed to the answer step of each request kind (the start-up
// question, the profile and track uploads, the developer command) and to the public-address reader.
// Nothing may crash, and the player id only ever takes the id's own form.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzWorld.h"
#include "multiplayer/Multiplayer.h"
#include "netco/PostMan.h"
#include "netco/UploadTrack.h"
#include "netco/UploadUser.h"
#include "netco/UploaderBender.h"
#include "playerdata/User.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Folders();
  fuzz::Managers();
  static User* user = new User();  // no service address: its own exchange ends at once
  std::string body(reinterpret_cast<const char*>(data), size);
  user->profile->myid = "611031405089";
  user->profile->time_qv = 0;  // every server copy counts as newer, so each input reaches the profile's reader
  user->SyncRequest()->OnResult(true, body);
  auto spts = PostMan::Make("spts");
  UploaderBasic::Attach(std::make_shared<UploadUser>(), *spts);
  spts->OnResult(true, body);
  fuzz::Put(UploadTrack::TrackPath(), std::string(150, 't'));
  auto satr = PostMan::Make("satr");
  UploaderBasic::Attach(std::make_shared<UploadTrack>(), *satr);
  satr->OnResult(true, body);
  auto kahu = PostMan::Make("kahu");
  UploaderBasic::Attach(std::make_shared<UploaderBender>(), *kahu);
  kahu->OnResult(true, body);
  std::string ip = Multiplayer::IpOfAnswer(body);
  if (!SesnProfile::IsIdForm(user->profile->myid) || UploadTrack::InFlight()) __builtin_trap();
  (void)ip;
  return 0;
}
