// The XDG user-dirs file (the user folder lies in its documents folder): any text gives no folder or an
// absolute one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/device/Device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  for (const char* key : {"XDG_DOCUMENTS_DIR", "XDG_DESKTOP_DIR"}) {
    std::string dir = Device::UserDirOf(text, key, "/home/p");
    if (!dir.empty() && (dir[0] != '/' || dir == "/home/p" || dir.find('\n') != std::string::npos)) __builtin_trap();
  }
  return 0;
}
