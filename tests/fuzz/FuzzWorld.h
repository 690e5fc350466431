#pragma once
// What a fuzz target needs around its reader, made once per run: temporary application and user folders
// with the file layer over them (removed at exit), a quiet console, and, where asked, the managers that
// the player records lean on.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Game.h"
#include "parts/coins/Coiner.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Garderob.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/WeArePons.h"
#include "platform/device/Device.h"
#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/Ratt.h"
#include "sys/Sys.h"

namespace fuzz {

inline const std::string& Root() {
  static const std::string root = [] {
    std::string t = std::string(FileSystem::IsDir("/dev/shm") ? "/dev/shm" : "/tmp") + "/gwfuzz_XXXXXX";
    if (!mkdtemp(t.data())) std::abort();
    static std::string keep = t;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(keep, ec);
    });
    return t + "/";
  }();
  return root;
}

// The file layer over <root>app/ and <root>docs/; `copy_from_data` fills the application folder with
// those folders of the shipped data/ first.
inline void Folders(std::initializer_list<const char*> copy_from_data = {}) {
  static bool done = [&] {
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();  // libFuzzer reports on stderr
    Sys::log_sink = nullptr;
    Sys::name_tech = "grubwick";
    Sys::PLATFORM = "pc";
    for (const char* rel : copy_from_data)
      FileSystem::CopyTree(std::string(GW_TEST_DATA_DIR) + rel, Root() + "app/" + rel);
    DeviceFacts& f = Device::Facts();
    f.folder_app = Root() + "app/";
    f.folder_documents = Root() + "docs/";
    f.folder_storage = Root() + "store/";
    Game::WireServices();
    Sys::disk.Make();
    FileSystem::MakeDirs(Sys::disk->folder_user);
    return true;
  }();
  (void)done;
}

// Writes a file as it stands (no atomic write: the fuzzer is the only one that reads it).
inline void Put(const std::string& path, const std::string& bytes) {
  FileSystem::MakeDirs(FileSystem::Parent(path));
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}
inline std::string App(const std::string& rel) { return Sys::disk->folder_app + rel; }

// The production wiring of the Services slots, for targets that need no folders (a build with asserts on
// stops at a slot called unset).
inline void Wired() {
  static bool done = (Game::WireServices(), true);
  (void)done;
}

// The managers made before the player records, in the start-up order.
inline void Managers() {
  static bool done = [] {
    Sys::codedecode.Make();
    Game::coiner.Make();
    Game::wp.Make();
    Game::garderob.Make();
    Game::skill.Make();
    Game::uman.Make();
    return true;
  }();
  (void)done;
}

}  // namespace fuzz
