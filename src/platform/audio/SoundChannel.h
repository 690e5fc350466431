#pragma once
#include <functional>
#include <memory>

struct SoundPlay;

// One play of a sound. The handle may be dropped at any time: the sound plays on to its end.
class SoundChannel {
 public:
  explicit SoundChannel(std::shared_ptr<SoundPlay> play);

  double Position() const;  // milliseconds from the sound's start; where it stopped or ended once done
  void Stop();              // stops at once; no end event follows
  void SetVolume(double volume);
  double Volume() const;
  double Pan() const;
  bool Playing() const;
  // Called on the main thread (by Audio::Pump) when the sound played to its end.
  void OnEnd(std::function<void()> fn);

 private:
  std::shared_ptr<SoundPlay> play_;
};
using ChannelPtr = std::shared_ptr<SoundChannel>;
