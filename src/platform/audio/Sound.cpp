/*
 * Turns sound files into shared data and starts plays of it. Read checks the file, opens the
 * device and screens the header; Load then decodes everything into a chunk, while Stream keeps the
 * file's bytes and decodes them during playback. Play gives the shared data to AudioCore and wraps
 * the resulting play in a SoundChannel.
 */
#include "platform/audio/Sound.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "platform/audio/AudioCore.h"
#include "platform/audio/SoundChannel.h"
#include "platform/files/FileSystem.h"

namespace {
constexpr std::uint64_t kMaxLoaded = 16ull << 20;    // effects are decoded whole into memory
constexpr std::uint64_t kMaxStreamed = 64ull << 20;  // tracks are held as files

// Built byte by byte, so the host's byte order does not matter; the caller makes sure four bytes
// exist at this position.
std::uint32_t Le32(const std::string& b, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t Le16(const std::string& b, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return std::uint16_t(p[0] | p[1] << 8);
}

// Plain PCM (or float) samples whose numbers agree with each other.
bool SaneFormat(const std::string& b, size_t at, std::uint32_t len) {
  if (len < 16) return false;
  std::uint16_t tag = Le16(b, at), channels = Le16(b, at + 2), align = Le16(b, at + 12), bits = Le16(b, at + 14);
  std::uint32_t rate = Le32(b, at + 4), byte_rate = Le32(b, at + 8);
  if (tag != 1 && tag != 3) return false;
  if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) return false;
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  // For 16-bit stereo at 44100 Hz, align must be 4 and byte_rate 176400.
  return align == channels * bits / 8 && byte_rate == rate * align;
}

// The mixer's WAV, AIFF and VOC readers trust their headers: they allocate what a header claims and
// divide by its numbers. Only plain PCM WAV files whose chunks lie within the file pass; AIFF and VOC are
// refused (the game ships MP3).
bool Acceptable(const std::string& b) {
  if (b.size() < 4) return false;
  if (b.compare(0, 4, "FORM") == 0 || b.compare(0, 4, "RF64") == 0 || b.compare(0, 4, "WAVE") == 0) return false;
  if (b.size() >= 19 && b.compare(0, 19, "Creative Voice File") == 0) return false;
  if (b.compare(0, 4, "RIFF") != 0) return true;
  if (b.size() < 12 || b.compare(8, 4, "WAVE") != 0) return false;
  bool data = false, format = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    std::uint32_t len = Le32(b, at + 4);
    // The sum is made in 64 bits, so a length near 4 GB cannot wrap around and pass the check.
    if (at + 8 + std::uint64_t(len) > b.size()) return false;
    if (b.compare(at, 4, "fmt ") == 0) {
      // The format must appear once and ahead of the samples it describes.
      if (format || data || !SaneFormat(b, at + 8, len)) return false;
      format = true;
    }
    if (b.compare(at, 4, "data") == 0) {
      if (!format || data) return false;
      data = true;
    }
    // RIFF pads odd chunks to an even size: a length of 5 moves on by 8 + 5 + 1 = 14 bytes.
    at += 8 + size_t(len) + size_t(len & 1);
  }
  return data;
}

std::shared_ptr<Sound::Data> Read(const std::string& path, std::uint64_t max) {
  // The device is opened before any decoding, because that sets up the mixer and the output format
  // that Load measures lengths with.
  if (!FileSystem::IsFile(path) || !AudioCore::Get().Open()) return nullptr;
  auto bytes = FileSystem::ReadBytes(path, max);
  if (!bytes || !Acceptable(*bytes)) return nullptr;
  auto d = std::make_shared<Sound::Data>();
  d->path = path;
  d->bytes = std::move(*bytes);
  return d;
}
}  // namespace

Sound::Sound(std::shared_ptr<Data> data) : data_(std::move(data)) {}
Sound::~Sound() = default;

std::shared_ptr<Sound> Sound::Load(const std::string& path) {
  auto d = Read(path, kMaxLoaded);
  if (!d) return nullptr;
  d->chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(d->bytes.data(), int(d->bytes.size())), 1);
  // The chunk holds its own decoded samples, so the file's bytes can be released.
  d->bytes.clear();
  d->bytes.shrink_to_fit();
  if (!d->chunk) return nullptr;
  const AudioCore& c = AudioCore::Get();
  // 176400 bytes at 4 bytes a frame and 44100 Hz come to 1000 ms.
  d->length_ms = double(d->chunk->alen) / c.frame_bytes * 1000.0 / c.freq;
  return std::make_shared<Sound>(d);
}

std::shared_ptr<Sound> Sound::Stream(const std::string& path) {
  auto d = Read(path, kMaxStreamed);
  if (!d) return nullptr;
  // The music goes on reading from d->bytes, so unlike in Load the buffer must stay unchanged
  // until the destructor of Data has freed the music.
  d->music = Mix_LoadMUS_RW(SDL_RWFromConstMem(d->bytes.data(), int(d->bytes.size())), 1);
  if (!d->music) return nullptr;
  double len = Mix_MusicDuration(d->music);
  // An unknown duration becomes 0, which PlayStream takes as having no end to check the start
  // against.
  d->length_ms = len > 0 ? len * 1000.0 : 0;
  return std::make_shared<Sound>(d);
}

std::shared_ptr<SoundChannel> Sound::Play(double start_ms, double volume, double pan) {
  AudioCore& c = AudioCore::Get();
  std::shared_ptr<SoundPlay> p =
      data_->music ? c.PlayStream(data_, start_ms, volume) : c.PlayChunk(data_, start_ms, volume, pan);
  return p ? std::make_shared<SoundChannel>(p) : nullptr;
}

double Sound::Length() const { return data_->length_ms; }
bool Sound::Streamed() const { return data_->music != nullptr; }
const std::string& Sound::Path() const { return data_->path; }
