/*
 * Shows two level bars and turns their levels back into stored percentages, which reach the sound
 * system at each change.
 */
#include "menu/pages/setting_pack/SetSound.h"

#include <cmath>

#include "Game.h"
#include "menu/elements/LevelBar.h"
#include "playerdata/User.h"
#include "snd/SounDuck.h"

// Halves round up: 74 gives 7 and 75 gives 8.
int SetSound::Level(int percent) { return int(std::floor(percent / 10.0 + 0.5)); }

void SetSound::Build() {
  Settings* s = Game::user ? &Game::user->settings : nullptr;
  AddHeader("sound_fx");
  // Without a user the bars show levels 10 and 7, and OnLevel ignores changes.
  AddNext(std::make_shared<LevelBar>("sound", Call(&SetSound::OnLevel), Level(s ? s->sound : 100)));
  AddHeader("music");
  AddNext(std::make_shared<LevelBar>("music", Call(&SetSound::OnLevel), Level(s ? s->music : 70), "downmusic", "upmusic"));
  BackButton();
}

void SetSound::OnLevel(int level, const std::string& name) {
  if (!Game::user) return;
  (name == "music" ? Game::user->settings.music : Game::user->settings.sound) = level * 10;
  if (Game::sound) Game::sound->SetMults();
}

void SetSound::Clean() {
  if (Game::user) Game::user->Save();
}
