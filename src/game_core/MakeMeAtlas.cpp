/*
 * Gathers pictures from in-memory tables and PNG files into one table, where a prefix for each
 * kind keeps equal names apart. The table is packed into an atlas, which goes to the screen's GPU
 * stage or, without one, to TextureAtlas::global. Particles of solid tiles are registered last,
 * because that step is given the finished atlas. The static tile and unit tables are drained on
 * the way, so another build needs them filled again.
 */
#include "game_core/MakeMeAtlas.h"

#include <set>

#include "Game.h"
#include "amap/Bit.h"
#include "amap/Map.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "parts/fx/FxMachine.h"
#include "parts/fx/Particle.h"
#include "parts/weapons/LoadWeaponSkins.h"
#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/files/FileSystem.h"
#include "playerdata/User.h"
#include "sys/AtlasPacker.h"
#include "sys/Disk.h"
#include "sys/Display.h"
#include "sys/GpuStage.h"
#include "sys/Sys.h"
#include "sys/TextureAtlas.h"
#include "sys/floppy/Floppy.h"

namespace {
// The pictures are moved, not copied, which would leave null entries behind; clearing the source
// removes them.
void MoveFrom(std::map<std::string, PicturePtr>& table, std::map<std::string, PicturePtr>& from, const std::string& prefix) {
  for (auto& [k, p] : from) table[prefix + k] = std::move(p);
  from.clear();
}

// Null when there is no disk or no such file; callers still store that null under the picture's
// key.
PicturePtr AppPng(const std::string& rel) {
  if (!Sys::disk) return nullptr;
  std::string path = Sys::disk->folder_app + rel;
  return FileSystem::Exists(path) ? Sys::disk->OpenPng(path) : nullptr;
}

// A name from a map or the settings that becomes part of a path.
bool Plain(const std::string& name, const std::string& what) {
  if (Floppy::PlainName(name)) return true;
  Sys::ErrorCatcher(SysError::Make("Not a plain " + what + " name: " + name), "", "MakeMeAtlas");
  return false;
}
}  // namespace

int MakeMeAtlas::Width(bool developer, int screen_width) {
  // In developer mode a 1280 wide screen gives 1280, while 2560 or an unknown width of 0 gives
  // 2047.
  return developer && screen_width > 0 && screen_width < 2048 ? screen_width : ATLAS_WIDTH;
}

void MakeMeAtlas::AddFolder(std::map<std::string, PicturePtr>& table, const std::string& folder,
                            const std::string& prefix) {
  if (!Sys::disk) return;
  for (const std::string& path : Sys::disk->GetAllFilesInDirAndSubDir(Sys::disk->folder_app + folder)) {
    std::string name = FileSystem::FileName(path);
    if (FileSystem::Extension(name) != "png") continue;
    std::string key = name;
    // Only the first ".png" goes, so "a.png.png" is keyed as "a.png".
    key.erase(key.find(".png"), 4);
    table[prefix + key] = Sys::disk->OpenPng(path);
  }
}

MakeMeAtlas::MakeMeAtlas() : MakeMeAtlas(Game::g) {}

MakeMeAtlas::MakeMeAtlas(GrubwickTheGame* g) {
  Sys::Out("Making game atlas", "MakeMeAtlas");
  std::map<std::string, PicturePtr> table;
  MoveFrom(table, Bit::BitsBitmaps, "b");
  MoveFrom(table, Unit::Bitmaps, "u");
  // The emptied effect map is dropped as well, so a later build skips effects unless the map has
  // been made again.
  if (g && g->fx && g->fx->FxList && g->fx->FxList->fx_bitmaps) {
    MoveFrom(table, *g->fx->FxList->fx_bitmaps, "f");
    g->fx->FxList->fx_bitmaps.reset();
  }
  auto guns = LoadWeaponSkins::GetAllWeaponSmall();
  MoveFrom(table, guns, "w");

  std::set<std::string> backgrounds;
  if (g && g->map)
    for (const auto& [n, room] : g->map->rooms) {
      // The insert succeeds only for a name not met before, so rooms sharing a background load its
      // picture once.
      if (!room || room->background.empty() || !backgrounds.insert(room->background).second) continue;
      table["bcg" + room->background] =
          Plain(room->background, "background") ? AppPng("textures/backgrounds/" + room->background + ".png") : nullptr;
    }
  AddFolder(table, "textures/bullets", "bl_");
  AddFolder(table, "textures/popups", "pu_");
  AddFolder(table, "textures/precipitation", "wht_");
  AddFolder(table, "textures/gui", "g");
  table["pixel"] = std::make_shared<Picture>(1, 1, 0x00000000u);
  std::string skin = Game::user ? Game::user->settings.gui_skin : "default";
  table["gpad"] = Plain(skin, "pad skin") ? AppPng("gui/pads/" + skin + ".png") : nullptr;
  auto cells = Particle::GetParticlesSkins();
  MoveFrom(table, cells, "p");

  const DeviceFacts& facts = Device::Facts();
  // Pages stay under the renderer's largest texture, and so does the width.
  int limit = App::Get().Started() ? App::Get().MaxTextureSize() : 0;
  int width = Width(Sys::DEBUG, facts.screen_width);
  // A limit of 1024 narrows the usual 2047 to 1024; a limit of 0 means it is unknown and the width
  // stays.
  if (limit > 0 && width > limit) width = limit;
  AtlasPacker packer(width, 1, limit > 0 ? limit : AtlasPacker::DEFAULT_MAX_HEIGHT);
  packer.DrawObjects(table);
  table.clear();
  atlas = TextureAtlas::FromPacker(packer);
  if (Sys::screen && Sys::screen->str) {
    Sys::screen->str->atlas = atlas;
    // The callback holds a weak pointer, so storing it does not keep the atlas alive, and it does
    // nothing once the atlas is gone.
    std::weak_ptr<TextureAtlas> weak = atlas;
    Sys::screen->str->dispose_atlas = [weak] {
      if (auto a = weak.lock()) a->Dispose();
    };
  } else {
    TextureAtlas::global = atlas;
  }

  Particle::UID = 0;
  for (auto& [n, b] : Bit::Bits)
    if (b && b->solid && b->particles) Particle::AddBitPartikle(*b, *atlas);
}
