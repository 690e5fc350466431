/*
 * Shows one named picture over the paused round, with every check and the load done before the
 * pause, so an early return leaves the round running.
 */
#include "game_core/gui/swf_pops/CallInfoPop.h"

#include "Game.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/gui/swf_pops/PicturePop.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/floppy/Floppy.h"

CallInfoPop::CallInfoPop(const std::string& name) {
  Logic* logic = Logic::Now();
  if (!logic || logic->Ending() || !IngamePopMenu::CanShow() || !Sys::disk) return;
  // The name becomes part of a file path, so a name with path parts stops here, before the disk is
  // asked.
  if (!Floppy::PlainName(name)) {
    Sys::ErrorCatcher(SysError::Make("Info picture is not a plain name: " + name, "FileError"), "Info picture " + name,
                      "CallInfoPop");
    return;
  }
  PicturePtr pic = Sys::disk->OpenPng(Sys::disk->folder_app + "textures/infos/" + name + ".png");
  if (!pic) return;
  logic->Pause(true);
  shown = IngamePopMenu::Show(std::make_shared<PicturePop>(pic));
}
