#pragma once
// Inside of the audio layer: shared by Audio, Sound and SoundChannel only.
#include <SDL2/SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/Sound.h"

struct Sound::Data {
  std::string path;
  std::string bytes;           // the file, which a stream reads while it plays
  Mix_Chunk* chunk = nullptr;  // loaded
  Mix_Music* music = nullptr;  // streamed
  double length_ms = 0;
  ~Data();
};

// One play, shared by its handle and the mixer's channel table.
struct SoundPlay {
  std::shared_ptr<Sound::Data> sound;  // keeps the decoded bytes alive while the mixer reads them
  Mix_Chunk view{};                    // the loaded bytes from the start position on
  bool stream = false;
  int channel = -1;
  double start_ms = 0;
  double volume = 1;
  double pan = 0;
  std::atomic<std::uint64_t> bytes{0};  // counted on the mixer's thread
  bool done = false;                   // ended or stopped (main thread)
  bool stopped = false;
  double done_pos = 0;
  std::vector<std::function<void()>> on_end;

  double LivePosition() const;
};

class AudioCore {
 public:
  static AudioCore& Get();

  bool Open();
  void Close();
  int Pump();

  std::shared_ptr<SoundPlay> PlayChunk(const std::shared_ptr<Sound::Data>& d, double start_ms, double vol, double pan);
  std::shared_ptr<SoundPlay> PlayStream(const std::shared_ptr<Sound::Data>& d, double start_ms, double vol);
  void Stop(SoundPlay& p);
  void SetVolume(SoundPlay& p, double vol);
  double Position(const SoundPlay& p) const;

  bool open = false;
  bool failed = false;  // the device would not open; not tried again until Close
  int freq = 44100;
  int out_channels = 2;
  int frame_bytes = 4;  // bytes of one sample frame of the output
  Uint16 format = AUDIO_S16SYS;

  void SetWake(std::function<void()> fn);
  std::atomic<double> meter_l{0}, meter_r{0};
  std::atomic<long long> meter_frames{0};

 private:
  static void OnChannelDone(int channel);
  static void OnMusicDone();
  static void CountBytes(int chan, void* stream, int len, void* udata);
  static void PostMix(void* udata, Uint8* stream, int len);
  void Finish(SoundPlay& p, bool ended);

  std::mutex mutex_;  // guards wake_, queue_ and the writes of table_ and music_
  std::function<void()> wake_;
  std::vector<std::shared_ptr<SoundPlay>> table_;  // by mixer channel
  std::shared_ptr<SoundPlay> music_;
  std::vector<std::shared_ptr<SoundPlay>> queue_;  // ended plays awaiting delivery
};
