/*
 * Empties the preview folder, then opens each background and saves a shrunk copy of it under the
 * same base name. Preview() does the scaling alone and touches no files.
 */
#include "sys/dev/MakeAllBacksPreview.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/files/FileSystem.h"
#include "platform/gfx/Canvas.h"
#include "sys/Disk.h"
#include "sys/SavePng.h"
#include "sys/Sys.h"
#include "sys/dev/DevKit.h"

Picture MakeAllBacksPreview::Preview(const Picture& back) {
  if (back.width <= SIDE && back.height <= SIDE) return back;
  // One factor for both sides keeps the proportions: 256 x 128 gives 0.25 and so 64 x 32.
  const double s = double(SIDE) / std::max(back.width, back.height);
  Picture out(int(std::floor(back.width * s)), int(std::floor(back.height * s)), 0);
  // The short side of a very long picture can be cut to 0: 1000 x 5 has the factor 0.064, and 5 x
  // 0.064 is below 1.
  if (out.Empty()) return out;
  Matrix2 m;
  m.a = m.d = s;
  Canvas::Of(out).DrawAffine(back, {0, 0, back.width, back.height}, m, ColorTransform(), BlendMode::NORMAL);
  return out;
}

MakeAllBacksPreview::MakeAllBacksPreview() {
  if (!DevKit::On("sys.dev.MakeAllBacksPreview") || !Sys::disk) return;
  Sys::Out("Making all backs preview", "sys.dev.MakeAllBacksPreview");
  const std::string folder = DevKit::Folder() + FOLDER;
  const std::string preview = folder + "preview/";
  for (const std::string& old : FileSystem::List(preview))
    if (FileSystem::IsFile(preview + old)) FileSystem::Remove(preview + old);
  for (const std::string& file : FileSystem::List(folder)) {
    // The extension counts in any case, and the "preview" folder itself drops out here.
    if (Disk::Lower(FileSystem::Extension(file)) != "png" || !FileSystem::IsFile(folder + file)) continue;
    PicturePtr back = Sys::disk->OpenPng(folder + file);
    if (!back) continue;
    SavePng(preview + DevKit::Base(file) + ".png", Preview(*back));
  }
}
