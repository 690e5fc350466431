/*
 * Turns requests by material number, weapon id or file name into playing channels. Field sounds
 * all pass through FieldSound, which works out volume and pan from the listener's position; menu
 * sounds skip that step. SetMults turns the percent settings into the multipliers used here, so a
 * changed setting is heard only after it has run again.
 */
#include "snd/SounDuck.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "amap/Materials.h"
#include "platform/device/Device.h"
#include "parts/PartsServices.h"
#include "snd/DucksReaders.h"
#include "sys/Disk.h"
#include "sys/RoundRandom.h"
#include "sys/Sys.h"

namespace {
double Rnd() { return RoundRandom::Num(); }
}  // namespace

std::string SounDuck::SoundFolder() {
  return (Sys::disk ? Sys::disk->folder_app : Device::Facts().folder_app) + "sound/";
}

double SounDuck::Round2(double v) { return std::floor(v * 100 + 0.5) / 100; }

// The player's settings record holds the volumes; before it exists an own default stands in.
int& SounDuck::SoundSetting() {
  int* v = PartsServices::services.volume(false);
  return v ? *v : own_sound_;
}
int& SounDuck::MusicSetting() {
  int* v = PartsServices::services.volume(true);
  return v ? *v : own_music_;
}

SounDuck::SounDuck() {
  Game::sound.Enter(this);
  Sys::Out("Initing all sounds", "SounDuck");
  music = std::make_unique<MouseBox>(*this);
  std::string folder = SoundFolder();
  music->Read(folder + "music/");
  DucksReaders(*this, folder);
  // Comes before Play, which starts the first track at music_mult.
  SetMults();
  music->Play();
}

SounDuck::~SounDuck() {
  // The music player holds a reference to this manager, so it goes first, while the manager is
  // still whole.
  music.reset();
  Materials::LoadValues();  // the numbers were this manager's sound sets
  Game::sound.Leave(this);
}

// The clamped percentages are written back through the references: a setting of 130 becomes 100
// with a multiplier of 1, and -5 becomes 0.
void SounDuck::SetMults() {
  int& s = SoundSetting();
  int& m = MusicSetting();
  sound_mult = std::clamp(s / 100.0, 0.0, 1.0);
  music_mult = std::clamp(m / 100.0, 0.0, 1.0);
  s = int(std::floor(sound_mult * 100 + 0.5));
  m = int(std::floor(music_mult * 100 + 0.5));
  if (music) music->ShakeStf();
}

// The comparison is exact and set names are in lower case, so a model with a capital letter finds
// nothing.
int SounDuck::SoundSetIndex(const std::string& sound_model) const {
  for (size_t i = 0; i < wepons.size(); ++i)
    if (wepons[i].name == sound_model) return int(i);
  return -1;
}

ChannelPtr SounDuck::MaterialSound(int material_id, double x, double y, const std::string& kind, double pick) {
  if (material_id < 0 || material_id >= int(material.size())) return nullptr;
  const MaterialDuck& m = material[size_t(material_id)];
  // Written as a negated range so that NaN, like the default -1, leads to a random draw.
  if (!(pick >= 0 && pick < 1)) pick = Rnd();
  if (kind == "hit") return FieldSound(m.hit(pick), x, y);
  if (kind == "step") return FieldSound(m.step(pick), x, y);
  return nullptr;
}

ChannelPtr SounDuck::WeaponSound(int sound_id, double x, double y, bool shot) {
  if (sound_id < 0 || sound_id >= int(wepons.size())) return nullptr;
  const WeaponDuck& w = wepons[size_t(sound_id)];
  return FieldSound(shot ? w.shot(Rnd()) : w.reload(Rnd()), x, y);
}

ChannelPtr SounDuck::GameSound(const std::string& name, double x, double y, double factor) {
  return FieldSound(Sound::Load(SoundFolder() + "game/custom/" + name + ".mp3"), x, y, factor);
}

ChannelPtr SounDuck::FieldSound(const SoundPtr& sound, double x, double y, double factor) {
  if (sound_mult == 0 || !sound) return nullptr;
  auto [mic_x, mic_y] = PartsServices::services.listener();
  double d = std::hypot(x - mic_x, y - mic_y);
  // With factor 1 and sound_mult 0.5, a source 48 pixels away gives (192 - 48) / 192 = 0.75 and so
  // 0.375. Past about 191 pixels the rounded share is 0 or negative, and nothing plays.
  double volume = Round2((HEARING - d) / HEARING) * factor * sound_mult;
  if (!(volume > 0)) return nullptr;
  // A source on the listener's left sounds on the left.
  return sound->Play(0, volume, (x - mic_x) / HEARING);
}

ChannelPtr SounDuck::MenuSound(const std::string& name, double volume, double pan) {
  if (sound_mult == 0) return nullptr;
  SoundPtr s = Sound::Load(SoundFolder() + "ui/" + name + ".mp3");
  ChannelPtr c = s ? s->Play(0, volume * sound_mult, pan) : nullptr;
  // A sound that did not load and one that got no channel are both logged here; muted sound
  // returns earlier, without a line.
  if (!c) Sys::Out("Sound DNE: " + name, "SoundDuck.SoundNow");
  return c;
}
