/*
 * Reads a clip folder through ClipFile and copies out its pictures and marker; without a disk the
 * result is empty.
 */
#include "parts/fx/ClipSequence.h"

#include "platform/display/ClipFile.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

ClipSequence ClipSequence::Read(const std::string& folder) {
  ClipSequence out;
  if (!Sys::disk) return out;
  ClipFile clip = ClipFile::Read(Sys::disk->folder_app + folder,
                                 [](const std::string& path) { return Sys::disk->OpenPng(path); });
  // An error counts as a bad description by its wording; other errors pass unlogged and the frames
  // that were read are still used.
  if (clip.error.find("description") != std::string::npos)
    Sys::ErrorCatcher(SysError::Make(clip.error, "XmlError"), "Clip description " + folder, "ClipSequence");
  out.frames = clip.Pictures();
  out.has_marker = clip.has_marker;
  out.marker_x = clip.marker_x;
  out.marker_y = clip.marker_y;
  return out;
}
