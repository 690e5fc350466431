/*
 * A thin handle that shares its SoundPlay with AudioCore, which carries out position, stop and
 * volume requests; the other getters read the play directly.
 */
#include "platform/audio/SoundChannel.h"

#include "platform/audio/AudioCore.h"

SoundChannel::SoundChannel(std::shared_ptr<SoundPlay> play) : play_(std::move(play)) {}

double SoundChannel::Position() const { return AudioCore::Get().Position(*play_); }
void SoundChannel::Stop() { AudioCore::Get().Stop(*play_); }
void SoundChannel::SetVolume(double volume) { AudioCore::Get().SetVolume(*play_, volume); }
double SoundChannel::Volume() const { return play_->volume; }
double SoundChannel::Pan() const { return play_->pan; }
bool SoundChannel::Playing() const { return !play_->done; }

void SoundChannel::OnEnd(std::function<void()> fn) {
  // Once the play is done a new callback is dropped, not run late.
  if (!play_->done) play_->on_end.push_back(std::move(fn));
}
