#include "game_core/gui/swf_pops/lockers/PinLock.h"

#include <stdexcept>

#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/floppy/Floppy.h"

PinLock::PinLock(const std::string& folder, const std::string& c) : code(c) {
  name = "pinlock";
  if (!Floppy::PlainName(folder)) throw std::invalid_argument("PIN pad folder is not a plain name: " + folder);
  const std::string at = "textures/lockers/" + folder + "/";
  auto open = [&](const char* file) {
    PicturePtr p = Sys::disk ? Sys::disk->OpenPicture(at + file) : nullptr;
    if (!p) throw std::runtime_error("Missing PIN pad picture " + at + file);
    return p;
  };
  back = open("back.png");
  hovers = open("hovers.png");
  digits = open("digits.png");
  AddChild(std::make_shared<Bitmap>(back));
}

void PinLock::Click(const std::string& key) {
  if (key == "backspace") {
    if (!nows.empty()) nows.pop_back();
  } else if (key == "enter") {
    if (nows == code && onopen) {
      std::function<void()> open = onopen;  // opening may free the pad
      open();
    }
  } else if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
    if (nows.size() < MAX_DIGITS) nows += key;
  }
}

void PinLock::Clean() {
  RemoveChildren();
  back = hovers = digits = nullptr;
}
