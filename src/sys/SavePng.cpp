/*
 * Encodes a picture to PNG bytes in memory, then writes them through Sys::disk or, while that is
 * unset, straight through FileSystem.
 */
#include "sys/SavePng.h"

#include "platform/files/FileSystem.h"
#include "platform/gfx/PngEncoder.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

SavePng::SavePng(const std::string& path, const Picture& picture) {
  Sys::Out("Saving " + std::to_string(picture.width) + " " + std::to_string(picture.height) + " file to " + path,
           "SavePng");
  std::string bytes = PngEncoder::Encode(picture);
  // Empty bytes count as a failed encoding; returning before any write leaves a file already at
  // path as it was.
  if (bytes.empty()) {
    Sys::ErrorCatcher(SysError::Make("empty picture", "PngError"), "Cant encode PNG for " + path, "SavePng");
    return;
  }
  if (Sys::disk) {
    Sys::disk->SaveBA(bytes, path);
    return;
  }
  std::string why;  // before the file layer stands (tools, tests): the same atomic write
  if (!FileSystem::WriteAtomic(path, bytes, &why))
    Sys::ErrorCatcher(SysError::Make(why, "IOError", 2038), "ByteArray save error", "Disk.SaveBA");
}
