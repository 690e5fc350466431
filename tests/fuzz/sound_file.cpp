// Any bytes in a sound file: loading, streaming and playing either gives a sound or nothing, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "platform/audio/Audio.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/device/Device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::string path = "/tmp/gw_fuzz_sound_" + std::to_string(::getpid()) + ".mp3";
  static bool opened = [] {
    Device::Facts().headless = true;
    return Audio::Open();
  }();
  if (!opened) return 0;
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  for (SoundPtr s : {Sound::Load(path), Sound::Stream(path)}) {
    if (!s) continue;
    if (ChannelPtr c = s->Play(s->Length() / 2, 0.5, -0.5)) {
      c->Position();
      c->Stop();
    }
  }
  Audio::Pump();
  std::remove(path.c_str());
  return 0;
}
