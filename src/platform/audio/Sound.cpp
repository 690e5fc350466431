#include "platform/audio/Sound.h"

#include "platform/audio/AudioCore.h"
#include "platform/audio/SoundChannel.h"
#include "platform/files/FileSystem.h"

Sound::Sound(std::shared_ptr<Data> data) : data_(std::move(data)) {}
Sound::~Sound() = default;

std::shared_ptr<Sound> Sound::Load(const std::string& path) {
  if (!FileSystem::IsFile(path) || !AudioCore::Get().Open()) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) return nullptr;
  auto d = std::make_shared<Data>();
  d->path = path;
  d->chunk = chunk;
  const AudioCore& c = AudioCore::Get();
  d->length_ms = double(chunk->alen) / c.frame_bytes * 1000.0 / c.freq;
  return std::make_shared<Sound>(d);
}

std::shared_ptr<Sound> Sound::Stream(const std::string& path) {
  if (!FileSystem::IsFile(path) || !AudioCore::Get().Open()) return nullptr;
  Mix_Music* music = Mix_LoadMUS(path.c_str());
  if (!music) return nullptr;
  auto d = std::make_shared<Data>();
  d->path = path;
  d->music = music;
  double len = Mix_MusicDuration(music);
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
