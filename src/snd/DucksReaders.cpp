/*
 * Fills the sound manager's two tables from folders on disk: first the fixed material sets, whose
 * table positions are written back as material numbers, then one weapon set per subfolder of
 * game/weapons/. Both tables are cleared before they are filled, so another run replaces the sets
 * instead of adding to them.
 */
#include "snd/DucksReaders.h"

#include <cctype>

#include "amap/Materials.h"
#include "platform/files/FileSystem.h"
#include "snd/SounDuck.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

std::vector<std::string> DucksReaders::Mp3Files(const std::string& folder) {
  std::vector<std::string> out;
  for (const std::string& n : FileSystem::List(folder)) {
    std::string full = FileSystem::Join(folder, n);
    if (FileSystem::IsFile(full) && Disk::Lower(FileSystem::Extension(n)) == "mp3") out.push_back(full);
  }
  return out;
}

namespace {
// A file that does not load is left out, so the variant counts taken later cover loaded sounds
// only.
void LoadAll(const std::string& folder, std::vector<SoundPtr>& into) {
  for (const std::string& f : DucksReaders::Mp3Files(folder))
    if (SoundPtr s = Sound::Load(f)) into.push_back(s);
}
}  // namespace

DucksReaders::DucksReaders(SounDuck& duck, const std::string& sound_folder) {
  Sys::Out("Reading all ducks", "DucksReaders", true);
  duck.material.clear();
  for (const char* m : MATERIAL_ORDER) {
    MaterialDuck set;
    std::string base = sound_folder + "game/materials/" + m + "/";
    LoadAll(base + "hit", set.hits);
    LoadAll(base + "step", set.steps);
    set.CompleteIniting();
    duck.material.push_back(std::move(set));
    std::string up = m;
    for (char& c : up) c = char(std::toupper(static_cast<unsigned char>(c)));
    // The set was just pushed, so its number is the size less one: STEEL gets 0 and DIRT gets 4. A
    // set without files is pushed as well, which keeps the later numbers in place.
    if (int* v = Materials::Named(up)) *v = int(duck.material.size()) - 1;
  }

  Sys::Out("Reading all weapons", "DucksReaders", true);
  duck.wepons.clear();
  std::string weapons = sound_folder + "game/weapons/";
  for (const std::string& n : FileSystem::List(weapons)) {
    std::string dir = FileSystem::Join(weapons, n);
    if (!FileSystem::IsDir(dir)) continue;
    WeaponDuck set;
    set.name = Disk::Lower(n);
    for (const std::string& sub : FileSystem::List(dir)) {
      std::string kind = Disk::Lower(sub), path = FileSystem::Join(dir, sub);
      if (!FileSystem::IsDir(path)) continue;
      if (kind == "shot") LoadAll(path, set.shots);
      if (kind == "reload") LoadAll(path, set.reloads);
    }
    set.Shake();
    // Shake has to run first, since the counts are 0 until then. A folder without sounds takes no
    // id.
    if (set.shot_vars > 0 || set.reload_vars > 0) duck.wepons.push_back(std::move(set));
  }
}
