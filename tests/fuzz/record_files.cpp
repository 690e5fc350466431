// Player record files: any bytes as one of the five record files (the profile also as the scrambled form
// of the bytes), read by a new User with the repair step. Whatever the file, the run gets its keys bound
// (one left clear only while another action holds its default), a sane light quality and frame rate, and a
// player id; the records it writes read back as JSON.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzWorld.h"
#include "playerdata/User.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Folders();
  fuzz::Managers();
  if (size == 0) return 0;
  static const char* names[] = {"editor", "settings", "keyboard", "pad", "profile"};
  const std::string name = names[data[0] % 5];
  std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  if (name == "profile" && (data[0] & 0x80)) bytes = Sys::codedecode->CODE(bytes);
  for (const char* n : names) FileSystem::Remove(User::RecordPath(n));
  FileSystem::Remove(User::RecordPath("profile") + User::GOOD);  // each input on its own, no copy to fall back to
  fuzz::Put(User::RecordPath(name), bytes);
  {
    User user;  // reads, repairs, and saves at the end of its (offline) start-up exchange
    // An action stays unbound only while another one holds its default key.
    const KCControls& k = user.keyboard;
    const unsigned keys[] = {k.up, k.down, k.left, k.right, k.fire, k.r, k.jump, k.q, k.e};
    const unsigned defaults[] = {87, 83, 65, 68, 17, 82, 32, 16, 13};
    for (int i = 0; i < 9; ++i)
      if (keys[i] == 0 && std::find(std::begin(keys), std::end(keys), defaults[i]) == std::end(keys)) __builtin_trap();
    if (user.settings.fps != 60 || user.settings.light_quality < 1 || user.settings.light_quality > 16 ||
        !(user.settings.gui_scale >= 1) || user.profile->myid.empty())
      __builtin_trap();
    for (const char* n : names) {
      auto text = FileSystem::ReadBytes(User::RecordPath(n));
      if (!text) __builtin_trap();
      std::string plain = std::string(n) == "profile" ? Sys::codedecode->DECODE(*text) : *text;
      if (!nlohmann::json::parse(plain, nullptr, false).is_object()) __builtin_trap();
    }
  }
  FileSystem::Remove(User::RecordPath(name) + ".bad");
  return 0;
}
