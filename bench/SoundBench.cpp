// What a field sound costs on the main thread: the custom sounds are decoded from their file at every
// play, the material and weapon variants are decoded once and only started. Each beside the plain mixer
// call it wraps: the wrapper cannot start, stop or decode with less than that call.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <string>

#include "platform/audio/Audio.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/device/Device.h"
#include "parts/PartsServices.h"
#include "snd/SounDuck.h"

namespace {
const std::string kData = GW_SOURCE_DATA_DIR;
const std::string kExplosion = kData + "sound/game/custom/explosion.mp3";  // 1 s, the longest custom sound
const std::string kHit = kData + "sound/game/materials/steel/hit/steel_hit_1.mp3";

void Open() {
  Device::Facts().headless = true;
  Audio::Open();
}

void BM_SoundLoadMp3(benchmark::State& st) {
  Open();
  for (auto _ : st) benchmark::DoNotOptimize(Sound::Load(kExplosion));
}
BENCHMARK(BM_SoundLoadMp3)->Unit(benchmark::kMicrosecond);

void BM_MixLoadWavMp3(benchmark::State& st) {
  Open();
  for (auto _ : st) {
    Mix_Chunk* c = Mix_LoadWAV(kExplosion.c_str());
    benchmark::DoNotOptimize(c);
    Mix_FreeChunk(c);
  }
}
BENCHMARK(BM_MixLoadWavMp3)->Unit(benchmark::kMicrosecond);

void BM_GameSoundExplosion(benchmark::State& st) {
  Open();
  Device::Facts().folder_app = kData;
  int music = 0, sound = 100;
  PartsServices::services.volume = [&](bool m) { return m ? &music : &sound; };
  SounDuck duck;
  for (auto _ : st) {
    ChannelPtr c = duck.GameSound("explosion", 10, 0);
    if (c) c->Stop();
  }
}
BENCHMARK(BM_GameSoundExplosion)->Unit(benchmark::kMicrosecond);

void BM_PlayPreloaded(benchmark::State& st) {
  Open();
  SoundPtr s = Sound::Load(kHit);
  for (auto _ : st) {
    ChannelPtr c = s->Play(0, 0.5, -0.3);
    if (c) c->Stop();
  }
}
BENCHMARK(BM_PlayPreloaded)->Unit(benchmark::kMicrosecond);

void BM_MixPlayChannel(benchmark::State& st) {
  Open();
  Mix_Chunk* c = Mix_LoadWAV(kHit.c_str());
  for (auto _ : st) {
    int ch = Mix_PlayChannel(-1, c, 0);
    Mix_SetPanning(ch, 255, 178);
    Mix_HaltChannel(ch);
  }
  Mix_FreeChunk(c);
}
BENCHMARK(BM_MixPlayChannel)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
