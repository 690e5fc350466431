#pragma once
#include <memory>
#include <string>

class SoundChannel;

// A sound made from a file (MP3, WAV, OGG as the mixer decodes them). A loaded sound is decoded whole
// into memory and may play on many channels at once; a streamed one is decoded while it plays and one
// stream plays at a time (a new stream's Play stops the previous one).
class Sound {
 public:
  struct Data;

  static std::shared_ptr<Sound> Load(const std::string& path);    // nullptr when missing or undecodable
  static std::shared_ptr<Sound> Stream(const std::string& path);  // nullptr when missing or undecodable

  // Plays once from start_ms with volume 0..1 and pan -1 (left) .. +1 (right). nullptr when nothing plays:
  // no free channel, no device, or a start at or past the end.
  std::shared_ptr<SoundChannel> Play(double start_ms = 0, double volume = 1, double pan = 0);
  double Length() const;  // milliseconds; 0 when unknown
  bool Streamed() const;
  const std::string& Path() const;

  explicit Sound(std::shared_ptr<Data> data);
  ~Sound();

 private:
  std::shared_ptr<Data> data_;
};
using SoundPtr = std::shared_ptr<Sound>;
