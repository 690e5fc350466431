/*
 * Plays the playlist one streamed track at a time: the end of a track advances the index and calls
 * Play again, while Stop keeps index and position for the next Play. A held stream means that
 * music is running, and Play then does nothing.
 */
#include "snd/MouseBox.h"

#include "snd/DucksReaders.h"
#include "snd/SounDuck.h"

MouseBox::MouseBox(SounDuck& owner) : owner_(owner) {}

MouseBox::~MouseBox() {
  // Stopping drops the end handler, which points back here.
  if (channel) channel->Stop();
}

void MouseBox::Read(const std::string& folder) {
  playlist = DucksReaders::Mp3Files(folder);
  // The first Play wraps to track 0.
  index = playlist.size();
}

void MouseBox::Play() {
  if (stream || owner_.MusicSetting() <= 0 || playlist.empty()) return;
  if (index >= playlist.size()) index = 0;
  double from = position;
  // Taken once, so that the track after this one starts at 0.
  position = 0;
  SoundPtr s = Sound::Stream(playlist[index]);
  ChannelPtr c = s ? s->Play(from, owner_.music_mult) : nullptr;
  if (!c) return;  // nothing held: the next Play tries again
  stream = s;
  channel = c;
  const SoundChannel* which = c.get();
  c->OnEnd([this, which] { Ended(which); });
}

void MouseBox::Ended(const SoundChannel* which) {
  // An end call from a channel already stopped or replaced must not skip a track.
  if (channel.get() != which) return;
  stream = nullptr;
  channel = nullptr;
  ++index;
  Play();
}

void MouseBox::Stop() {
  if (!stream) return;
  if (channel) {
    position = channel->Position();
    channel->Stop();
  }
  channel = nullptr;
  stream = nullptr;
}

void MouseBox::ShakeStf() {
  if (stream && channel) channel->SetVolume(owner_.music_mult);
}
