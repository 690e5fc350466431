/*
 * Builds the table of seasons by scanning the map folders and keeps the lists derived from it.
 * ReadFolder fills the table, keyed by lower-case folder name, and FilterSeasons rebuilds the
 * lists, so it has to run after the table changes. Completion lives in the Season objects and
 * travels as text between SaveString and ReadFromSave. A full rescan makes new objects, so whoever
 * wants to keep the completion takes the text before it and reads it back after, as AddSeason
 * does.
 */
#include "playerdata/SeasonReader.h"

#include <cstdlib>

#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

namespace {
// The name must stay a single path component, otherwise the new folder could land outside the maps
// folder. Two dots in a row are refused anywhere, so "a..b" fails too.
bool PlainName(const std::string& n) {
  return !n.empty() && n != "." && n != ".." && n.find('/') == std::string::npos &&
         n.find('\\') == std::string::npos && n.find("..") == std::string::npos;
}
}  // namespace

// Scans at once, so Sys::disk has to be set by now; without it the table starts empty.
SeasonReader::SeasonReader() { ReadAllSeasons(); }

int SeasonReader::EpisodeOf(const std::string& file_name) {
  size_t dot = file_name.rfind('.');
  if (dot == std::string::npos || dot == 0) return 0;
  std::string ext = Disk::Lower(file_name.substr(dot + 1));
  if (ext.find("xml") == std::string::npos) return 0;
  std::string stem = file_name.substr(0, dot);
  // Three digits at most keep atoi far from overflow and still allow leading zeros: "007" gives 7,
  // while "17" passes here and becomes 0 in the range check.
  if (stem.empty() || stem.size() > 3) return 0;
  for (char c : stem)
    if (c < '0' || c > '9') return 0;
  int n = std::atoi(stem.c_str());
  return n >= 1 && n <= 16 ? n : 0;
}

void SeasonReader::ReadFolder(const std::string& base, bool native) {
  if (!Sys::disk) return;
  std::string maps = base + "maps";
  // In debug mode a developer folder, when set, replaces base for the built-in seasons.
  if (native && Sys::DEBUG && !Sys::disk->folder_dev.empty()) {
    Sys::Out("Getting maps from NATIVE folder", "*** SeasonReader");
    maps = Sys::disk->folder_dev + "resources/maps";
  }
  if (!FileSystem::IsDir(maps)) return;
  for (const std::string& entry : FileSystem::List(maps)) {
    std::string folder = FileSystem::Join(maps, entry);
    if (!FileSystem::IsDir(folder)) continue;
    auto s = std::make_shared<Season>(Disk::Lower(entry), native);
    for (const std::string& f : FileSystem::List(folder)) {
      int ep = EpisodeOf(f);
      // ep is 1 to 16 here and so fits the 17 slots; the file test keeps a folder named "3.xml"
      // from counting as an episode.
      if (ep && FileSystem::IsFile(FileSystem::Join(folder, f))) s->episodes[ep] = true;
    }
    // The folder read last wins a name. ReadAllSeasons reads the user folder first, so a built-in
    // season replaces a player's season of the same name.
    seasons[s->name] = s;
  }
}

void SeasonReader::FilterSeasons() {
  basic_seasons.clear();
  user_seasons.clear();
  auto z = seasons.find("zomtober");
  if (z != seasons.end()) basic_seasons.push_back(z->second);
  // These objects are made anew on each call and never enter the table, so ReadFromSave does not
  // reach them.
  for (const char* n : {"snowjungle", "welcome404", "moon1999"})
    basic_seasons.push_back(std::make_shared<Season>(n, true, true));
  // A built-in folder other than zomtober stays in the table but appears in none of the lists.
  for (auto& [name, s] : seasons)
    if (!s->native_pack) user_seasons.push_back(s);
  all_seasons = basic_seasons;
  all_seasons.insert(all_seasons.end(), user_seasons.begin(), user_seasons.end());
}

void SeasonReader::ReadAllSeasons() {
  Sys::Out("Reading all seasons and episodes", "Game.PlayerData.SeasonReader", true);
  seasons.clear();
  if (Sys::disk) {
    ReadFolder(Sys::disk->folder_user, false);
    ReadFolder(Sys::disk->folder_app, true);
  }
  FilterSeasons();
}

void SeasonReader::ShakeUserSeasons() {
  if (Sys::disk) {
    // Built-in seasons keep their objects and completion; player seasons are read afresh.
    std::map<std::string, std::shared_ptr<Season>> keep;
    for (auto& [n, s] : seasons)
      if (s->native_pack) keep[n] = s;
    ReadFolder(Sys::disk->folder_user, false);
    // Put back after the read because ReadFolder overwrites by name; a player's folder with a
    // built-in name would otherwise displace the built-in season and its completion.
    for (auto& [n, s] : keep) seasons[n] = s;
  }
  FilterSeasons();
}

void SeasonReader::FullReset() {
  for (auto& [n, s] : seasons) s->comlete_ep.assign(Season::SLOTS, false);
}

// Parses items of the form name:flags, separated by commas. "zomtober:01100000000000000," marks
// episodes 1 and 2 complete, slot 0 being unused. The empty item after the last comma is skipped,
// and seasons the text does not name keep their flags.
void SeasonReader::ReadFromSave(const std::string& save) {
  size_t start = 0;
  while (start <= save.size()) {
    size_t comma = save.find(',', start);
    std::string item = save.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    size_t c1 = item.find(':', 1);
    if (!item.empty() && c1 != std::string::npos) {
      std::string name = item.substr(0, item.find(':'));
      c1 = item.find(':');
      size_t c2 = item.find(':', c1 + 1);
      std::string flags = item.substr(c1 + 1, c2 == std::string::npos ? std::string::npos : c2 - c1 - 1);
      auto it = seasons.find(name);
      // Flags of any other length are ignored whole, so a cut text cannot set half a season.
      if (flags.size() == Season::SLOTS && it != seasons.end())
        for (int i = 0; i < Season::SLOTS; ++i) it->second->comlete_ep[i] = flags[i] == '1';
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
}

std::string SeasonReader::SaveString() const {
  std::string s;
  for (const auto& season : basic_seasons) s += season->GetSaveString() + ",";
  return s;
}

std::string SeasonReader::NewFolderName(bool dev, const std::string& force_name, std::string* folder) {
  if (!Sys::disk) return "";
  std::string base = dev ? Sys::disk->folder_dev + "resources/maps/" : Sys::disk->folder_user + "maps/";
  if (dev && Sys::disk->folder_dev.empty()) return "";
  if (!force_name.empty()) {
    if (!PlainName(force_name)) {
      Sys::ErrorCatcher(SysError::Make("not a plain name", "ArgumentError"), "Bad season name " + force_name,
                        "SeasonReader");
      return "";
    }
    *folder = base + force_name;
    return force_name;
  }
  std::string prefix = dev ? "tech_" : "season_";
  // Takes the first free number, so gaps are filled: with season_1 and season_3 present the result
  // is season_2. Nothing is created here; AddSeason makes the folder.
  for (int i = 1;; ++i) {
    std::string n = prefix + std::to_string(i);
    if (!FileSystem::Exists(base + n)) {
      *folder = base + n;
      return n;
    }
  }
}

std::string SeasonReader::AddSeason(bool dev, const std::string& force_name) {
  std::string folder;
  std::string name = NewFolderName(dev, force_name, &folder);
  if (name.empty()) return "";
  if (!FileSystem::MakeDirs(folder)) {
    Sys::ErrorCatcher(SysError::Make("cannot create folder", "IOError"), "Cant add season " + name, "SeasonReader");
    return "";
  }
  Sys::Out(force_name.empty() ? "Added new season " + name : "Added new season (FORCE) " + name, "SeasonReader",
           true);
  std::string kept = SaveString();
  // The rescan empties the table, so a pointer from an earlier GetSeason call is valid afterwards
  // only if something else still shares that season.
  ReadAllSeasons();
  ReadFromSave(kept);
  return force_name.empty() ? name : "";
}

Season* SeasonReader::GetSeason(const std::string& name, bool dev) {
  // The added season gets the next free numbered name, not the one asked for, so the second lookup
  // can still fail.
  if (!seasons.count(name)) AddSeason(dev);
  auto it = seasons.find(name);
  return it == seasons.end() ? nullptr : it->second.get();
}

std::vector<std::shared_ptr<Season>> SeasonReader::AllSeasons() const {
  std::vector<std::shared_ptr<Season>> v;
  for (auto& [n, s] : seasons) v.push_back(s);
  return v;
}
