#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "snd/MaterialDuck.h"
#include "snd/MouseBox.h"
#include "snd/WeaponDuck.h"

// The game's one sound manager (Game::sound): field sounds that fade with the distance from the
// listening point and pan by side, menu sounds, the material and weapon sound sets, and the music.
class SounDuck {
 public:
  static constexpr double HEARING = 192;  // field pixels

  // The player's volume settings in percent come through PartsServices::volume (the settings record; no
  // record yet: the defaults sound 100, music 70); the listening point of the running round through
  // PartsServices::listener. The variants of a sound set are picked with the play's numbers (RoundRandom).

  double music_mult = 0.7;
  double sound_mult = 1;
  std::vector<MaterialDuck> material;  // index = material number
  std::vector<WeaponDuck> wepons;      // index = weapon sound id
  std::unique_ptr<MouseBox> music;

  SounDuck();
  virtual ~SounDuck();

  void SetMults();
  // Sets the weapon's sound_id to the index of the set named by its sound_model; unchanged when none.
  template <class Weapon>
  void SetWeaponShootId(Weapon& weapon) const {
    int id = SoundSetIndex(weapon.sound_model);
    if (id >= 0) weapon.sound_id = id;
  }
  int SoundSetIndex(const std::string& sound_model) const;  // -1 when no set has that name

  // Each returns the channel it started (nullptr when nothing plays); callers may ignore it.
  // `pick` (0 to 1) chooses the variant; without one it is drawn from the play's numbers.
  ChannelPtr MaterialSound(int material_id, double x, double y, const std::string& kind, double pick = -1);
  ChannelPtr WeaponSound(int sound_id, double x, double y, bool shot);
  ChannelPtr GameSound(const std::string& name, double x, double y, double factor = 1);
  ChannelPtr FieldSound(const SoundPtr& sound, double x, double y, double factor = 1);
  ChannelPtr MenuSound(const std::string& name, double volume = 1, double pan = 0);

  int& SoundSetting();
  int& MusicSetting();
  static std::string SoundFolder();  // the application folder's "sound/"
  static double Round2(double v);    // two decimals, halves up

 private:
  int own_sound_ = 100;
  int own_music_ = 70;
};
