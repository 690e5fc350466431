#pragma once
#include <string>
#include <vector>

#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"

class SounDuck;

// The music player: a looping playlist, one streamed track at a time, resumed where it was stopped.
class MouseBox {
 public:
  explicit MouseBox(SounDuck& owner);
  ~MouseBox();

  std::vector<std::string> playlist;  // full paths of the tracks, in listing order
  size_t index = 0;
  SoundPtr stream;
  ChannelPtr channel;
  double position = 0;  // remembered position, milliseconds

  void Read(const std::string& folder);  // takes the folder's MP3 files as the playlist
  void Play();
  void Stop();
  void ShakeStf();  // applies the music volume to the playing track

 private:
  void Ended(const SoundChannel* which);
  SounDuck& owner_;
};
