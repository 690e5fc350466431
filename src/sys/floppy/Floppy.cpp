/*
 * Turns a season name and an episode number into the path of one XML file, then reads or writes
 * that file whole. OpenMap and SaveMap both take the path from MapPath, which gives an empty
 * string for a refused name, and both report that and stop. Without Sys::disk reading yields ""
 * and saving yields false. The object keeps no state of its own; it only enters Game::disk when
 * made and leaves it when destroyed.
 */
#include "sys/floppy/Floppy.h"

#include "Game.h"
#include "amap/Map.h"
#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

Floppy::Floppy() { Game::disk.Enter(this); }

Floppy::~Floppy() {
  Game::disk.Leave(this);
}

// 0 and 17 both become episode 1, while 16 stays 16.
int Floppy::ClampEpisode(int episode) { return (episode == 0 || episode > MAX_EPISODE) ? 1 : episode; }

bool Floppy::PlainName(const std::string& n) { return Disk::PlainName(n); }

std::string Floppy::MapPath(const std::string& season, int episode, bool native, bool developer_copy) const {
  if (!Sys::disk || !PlainName(season)) return "";
  const Disk& d = *Sys::disk;
  std::string root = developer_copy ? d.folder_dev + "resources/maps/" : (native ? d.folder_app : d.folder_user) + "maps/";
  std::string folder = season;
  // The exact name is tried first, so the folder is listed only when that fails. With no match
  // under another letter case, the path keeps the season as it was asked for.
  if (!FileSystem::IsDir(root + season)) {
    // Only the look-up ignores letter case; the folder keeps the name it has on disk.
    std::string want = Disk::Lower(season);
    for (const std::string& n : FileSystem::List(root))
      if (Disk::Lower(n) == want && FileSystem::IsDir(root + n)) {
        folder = n;
        break;
      }
  }
  return root + folder + "/" + std::to_string(episode) + ".xml";
}

std::string Floppy::OpenMap(const std::string& season, int episode, bool native, bool native_editor) {
  episode = ClampEpisode(episode);
  Sys::Out(std::string("Loading ") + (native ? "NATIVE" : "USER") + " \"" + season + "\" > " + std::to_string(episode),
           "Game.Floppy");
  if (!Sys::disk) return "";
  // All three conditions must hold for the developer copy; otherwise native alone chooses between
  // the application and the user folder.
  bool dev = native_editor && Sys::DEBUG && Sys::PLATFORM == "pc";
  std::string path = MapPath(season, episode, native, dev);
  if (path.empty()) {
    Sys::ErrorCatcher(SysError::Make("not a plain season name", "ArgumentError"), "Season name refused: " + season,
                      "Game.Floppy");
    return "";
  }
  return Sys::disk->OpenStringFile(path);
}

bool Floppy::SaveMap(Map& map, bool native, const std::string& season, int episode) {
  if (!Sys::disk) return false;
  bool dev = native && Sys::DEBUG;
  // native goes in as false, so outside developer mode even a built-in season is saved to the user
  // folder and the application folder stays untouched.
  std::string path = MapPath(season, episode, false, dev);
  if (path.empty()) {
    Sys::ErrorCatcher(SysError::Make("not a plain season name", "ArgumentError"), "Season name refused: " + season,
                      "Game.Floppy");
    return false;
  }
  // A map that came from an unreadable file and is still empty would wipe that file.
  if (map.unreadable && map.IsEmpty() && FileSystem::Exists(path)) {
    Sys::ErrorCatcher(SysError::Make("the map file could not be read", "IOError"),
                      "Unreadable map not overwritten: " + path, "Game.Floppy");
    return false;
  }
  std::string why;
  if (!FileSystem::WriteAtomic(path, map.GetMap(), &why)) {
    // The old file stays as it was (atomic write); the map in memory does not change.
    Sys::ErrorCatcher(SysError::Make(why, "IOError", 2038), "Save file error. File: " + path, "Disk");
    return false;
  }
  Sys::Out(std::string("Saving ") + (dev ? "DEV" : "USER") + " \"" + season + "\" > " + std::to_string(episode),
           "Game.Floppy");
  return true;
}
