/*
 * Owns the mixer device and follows each play from start to end. PlayChunk and PlayStream put a
 * SoundPlay in the channel table or the music slot; the mixer's thread counts its bytes, sums the
 * levels and calls the wake function. Pump, on the main thread, compares the table with what the
 * mixer still plays, marks finished plays done and runs their end callbacks. Nothing plays until
 * Open has succeeded.
 */
#include "platform/audio/AudioCore.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/device/Device.h"

namespace {
constexpr int kChannels = 32;

// Maps 0..1 to the mixer's 0..128: 0.5 gives 64, and 1.5 is capped at 128.
int MixerVolume(double v) {
  if (!(v > 0)) return 0;  // also NaN
  return std::min(MIX_MAX_VOLUME, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}
}  // namespace

Sound::Data::~Data() {
  if (chunk) Mix_FreeChunk(chunk);
  if (music) Mix_FreeMusic(music);
}

AudioCore& AudioCore::Get() {
  static AudioCore core;
  return core;
}

bool AudioCore::Open() {
  if (open) return true;
  if (failed) return false;
  // Failure is assumed until the last step, so each early return leaves the flag set and later
  // calls give up at once; Close clears it.
  failed = true;
  if (!std::getenv("SDL_AUDIODRIVER") && Device::Facts().headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_QuerySpec(&freq, &format, &out_channels);
  // With 16-bit stereo this is 16 / 8 * 2 = 4 bytes; the lower bound of 1 keeps later divisions
  // valid.
  frame_bytes = std::max(1, int(SDL_AUDIO_BITSIZE(format) / 8) * out_channels);
  Mix_AllocateChannels(kChannels);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    table_.assign(kChannels, nullptr);
    music_ = nullptr;
  }
  Mix_ChannelFinished(&AudioCore::OnChannelDone);
  Mix_HookMusicFinished(&AudioCore::OnMusicDone);
  Mix_SetPostMix(&AudioCore::PostMix, this);
  open = true;
  failed = false;
  return true;
}

void AudioCore::Close() {
  failed = false;
  if (!open) return;
  std::vector<std::shared_ptr<SoundPlay>> all;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    all = table_;
    all.push_back(music_);
  }
  for (auto& p : all)
    if (p && !p->done) {
      // Done while the device is still open, because Finish may ask the mixer for the position.
      p->stopped = true;
      Finish(*p, false);
    }
  // The hooks go first, so the halts below do not wake the main loop for plays that are already
  // finished.
  Mix_ChannelFinished(nullptr);
  Mix_HookMusicFinished(nullptr);
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  std::lock_guard<std::mutex> lock(mutex_);
  table_.clear();
  music_ = nullptr;
  open = false;
}

// Mixer thread: only wakes the main loop. Which play ended is found on the main thread by Pump, which
// owns the channel table, so a channel that is reused right away can never be mistaken for the old play.
void AudioCore::OnChannelDone(int) {
  AudioCore& c = Get();
  std::function<void()> w;
  {
    // Copied under the lock but called outside it, so a wake function that itself takes mutex_,
    // through SetWake for example, does not deadlock.
    std::lock_guard<std::mutex> lock(c.mutex_);
    w = c.wake_;
  }
  if (w) w();
}

void AudioCore::SetWake(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(mutex_);
  wake_ = std::move(fn);
}

void AudioCore::OnMusicDone() { OnChannelDone(-1); }

// Registered as a channel effect: it leaves the samples as they are and only adds up their length,
// which LivePosition turns into time.
void AudioCore::CountBytes(int, void*, int len, void* udata) {
  static_cast<SoundPlay*>(udata)->bytes.fetch_add(static_cast<std::uint64_t>(len), std::memory_order_relaxed);
}

void AudioCore::PostMix(void* udata, Uint8* stream, int len) {
  auto* c = static_cast<AudioCore*>(udata);
  // The sums below assume 16-bit stereo, 4 bytes a frame; with another output format the meter
  // stays at 0.
  if (c->format != AUDIO_S16SYS || c->out_channels != 2) return;
  const Sint16* s = reinterpret_cast<const Sint16*>(stream);
  int frames = len / 4;
  double l = 0, r = 0;
  for (int i = 0; i < frames; ++i) {
    l += std::abs(int(s[2 * i])) / 32768.0;
    r += std::abs(int(s[2 * i + 1])) / 32768.0;
  }
  c->meter_l.fetch_add(l, std::memory_order_relaxed);
  c->meter_r.fetch_add(r, std::memory_order_relaxed);
  c->meter_frames.fetch_add(frames, std::memory_order_relaxed);
}

double SoundPlay::LivePosition() const {
  const AudioCore& c = AudioCore::Get();
  if (stream) {
    double s = (sound && sound->music) ? Mix_GetMusicPosition(sound->music) : -1;
    if (s >= 0) return s * 1000.0;
  }
  // Bytes counted over bytes per second: at 44100 Hz and 4 bytes a frame, 88200 bytes after a
  // start at 1000 ms give 1500 ms. A stream has no byte count, so here it yields its start
  // position.
  double rate = double(c.freq) * c.frame_bytes;
  return start_ms + (rate > 0 ? double(bytes.load(std::memory_order_relaxed)) * 1000.0 / rate : 0);
}

double AudioCore::Position(const SoundPlay& p) const { return p.done ? p.done_pos : p.LivePosition(); }

// Freezes the position once; later calls change nothing. A natural end reports the full length
// when it is known, and a stop drops the callbacks.
void AudioCore::Finish(SoundPlay& p, bool ended) {
  if (p.done) return;
  p.done_pos = ended && p.sound && p.sound->length_ms > 0 ? p.sound->length_ms : p.LivePosition();
  p.done = true;
  if (!ended) p.on_end.clear();
}

std::shared_ptr<SoundPlay> AudioCore::PlayChunk(const std::shared_ptr<Sound::Data>& d, double start_ms, double vol,
                                                double pan) {
  if (!open || !d || !d->chunk) return nullptr;
  if (!(start_ms >= 0)) start_ms = 0;
  // Rounded down to a whole frame so the offset never splits a sample: 500 ms at 44100 Hz is frame
  // 22050, byte 88200 with 4-byte frames.
  double frame = std::floor(start_ms / 1000.0 * freq);
  double offset = frame * frame_bytes;
  if (offset >= double(d->chunk->alen)) return nullptr;
  int ch = Mix_GroupAvailable(-1);
  if (ch < 0 || ch >= int(table_.size())) return nullptr;
  auto p = std::make_shared<SoundPlay>();
  p->sound = d;
  p->channel = ch;
  p->start_ms = frame * 1000.0 / freq;
  p->volume = vol;
  p->pan = std::clamp(std::isnan(pan) ? 0.0 : pan, -1.0, 1.0);
  // The view borrows the shared decoded bytes; 0 marks them as not its own to free.
  p->view.allocated = 0;
  p->view.abuf = d->chunk->abuf + static_cast<Uint32>(offset);
  p->view.alen = d->chunk->alen - static_cast<Uint32>(offset);
  p->view.volume = MIX_MAX_VOLUME;
  // A channel that went quiet since the last Pump still holds its old play: that one has ended.
  std::shared_ptr<SoundPlay> old = table_[ch];
  if (old && !old->done) {
    Finish(*old, true);
    std::lock_guard<std::mutex> lock(mutex_);
    // Pump looks for ended plays in the table, so this one must be queued before its slot is
    // overwritten, or its end callbacks would be lost.
    queue_.push_back(old);
  }
  Mix_Volume(ch, MixerVolume(vol));
  // Only the side away from the pan is lowered: pan 0.5 gives left 0.5 and right 1, sent as 128
  // and 255.
  double left = p->pan > 0 ? 1 - p->pan : 1, right = p->pan < 0 ? 1 + p->pan : 1;
  Mix_SetPanning(ch, Uint8(std::lround(left * 255)), Uint8(std::lround(right * 255)));
  // Registered before playback starts, so the first mixed block is counted too.
  Mix_RegisterEffect(ch, &AudioCore::CountBytes, nullptr, p.get());
  if (Mix_PlayChannel(ch, &p->view, 0) < 0) {
    Mix_UnregisterAllEffects(ch);
    return nullptr;
  }
  // Mix_PlayChannel took the mixer's lock, so nothing of the mixer still reads the old play.
  std::lock_guard<std::mutex> lock(mutex_);
  table_[ch] = p;
  return p;
}

std::shared_ptr<SoundPlay> AudioCore::PlayStream(const std::shared_ptr<Sound::Data>& d, double start_ms, double vol) {
  if (!open || !d || !d->music) return nullptr;
  if (!(start_ms >= 0)) start_ms = 0;
  if (d->length_ms > 0 && start_ms >= d->length_ms) return nullptr;
  std::shared_ptr<SoundPlay> old = music_;
  // There is one music slot, so the old stream is stopped and its end callbacks are dropped.
  if (old && !old->done) Stop(*old);
  auto p = std::make_shared<SoundPlay>();
  p->sound = d;
  p->stream = true;
  p->start_ms = start_ms;
  p->volume = vol;
  Mix_VolumeMusic(MixerVolume(vol));
  if (Mix_FadeInMusicPos(d->music, 1, 0, start_ms / 1000.0) < 0) return nullptr;
  std::lock_guard<std::mutex> lock(mutex_);
  music_ = p;
  return p;
}

void AudioCore::Stop(SoundPlay& p) {
  if (p.done || !open) return;
  p.stopped = true;
  // Finish comes before the halt so the position is read while the sound still plays. The checks
  // below leave the mixer alone if the slot has passed to another play.
  Finish(p, false);
  if (p.stream) {
    if (music_.get() == &p) Mix_HaltMusic();
  } else if (p.channel >= 0 && p.channel < int(table_.size()) && table_[p.channel].get() == &p) {
    Mix_HaltChannel(p.channel);
  }
}

void AudioCore::SetVolume(SoundPlay& p, double vol) {
  p.volume = vol;
  if (p.done || !open) return;
  if (p.stream)
    Mix_VolumeMusic(MixerVolume(vol));
  else
    Mix_Volume(p.channel, MixerVolume(vol));
}

int AudioCore::Pump() {
  if (!open) return 0;
  std::vector<std::shared_ptr<SoundPlay>> ended;
  for (auto& p : table_)
    if (p && !p->done && !Mix_Playing(p->channel)) {
      Finish(*p, true);
      ended.push_back(p);
    }
  if (music_ && !music_->done && !Mix_PlayingMusic()) {
    Finish(*music_, true);
    ended.push_back(music_);
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Plays replaced by PlayChunk ended earlier, so their callbacks run first. The lock is
    // released before any callback runs, since one may start a sound and take mutex_ again.
    ended.insert(ended.begin(), queue_.begin(), queue_.end());
    queue_.clear();
  }
  int n = 0;
  for (auto& p : ended) {
    if (p->stopped) continue;
    // Taken off the play, so whatever the callbacks captured is released after they run, even if a
    // handle lives on.
    auto fns = std::move(p->on_end);
    p->on_end.clear();
    for (auto& fn : fns)
      if (fn) fn();
    ++n;
  }
  return n;
}
