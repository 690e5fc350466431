// Any settings.dat text: read without crash or hang, and the window rule keeps sizes sane.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "sys/Display.h"
#include "sys/Sys.h"
#include "sys/SysSettingsSaver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  {
    SysSettingsSaver s;  // no connector: the constructor reads no file
    s.FromJson(text);
    int w = 0, h = 0;
    Display::WindowSize(s.screen_width, s.screen_hight, 1920, 1080, &w, &h);
    if (w < Display::MIN_WIDTH || h < Display::MIN_HIGHT || w > 1920 || h > 1080) std::abort();
    SysSettingsSaver back;
    if (!back.FromJson(s.ToJson())) std::abort();
    if (back.language != s.language || back.screen_width != s.screen_width || back.screen_hight != s.screen_hight ||
        back.screen_fullscreen != s.screen_fullscreen)
      std::abort();
  }
  Sys::settings.Drop();
  return 0;
}
