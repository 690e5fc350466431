/*
 * Finds clip folders and loads them as a batch. ClipsIn supplies the paths; Load starts one load
 * per folder, and the callbacks share a Batch that counts the ends and gathers the clips.
 */
#include "sys/ClipLoader.h"

#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

std::vector<std::string> ClipLoader::ClipsIn(const std::string& folder, const std::string& sender) {
  std::vector<std::string> out;
  for (const std::string& entry : FileSystem::List(folder)) {
    if (!ClipFile::IsClipName(entry)) continue;
    // The name is tested without its extension, the part after the last dot.
    std::string name = entry.substr(0, entry.rfind('.'));
    if (!Disk::PlainName(name)) {
      Sys::Out("Clip name is no plain name, left out: " + entry, sender);
      continue;
    }
    out.push_back(FileSystem::Join(folder, entry));
  }
  return out;
}

void ClipLoader::Load(const std::vector<std::string>& folders, const std::string& sender,
                      std::function<void(const ClipFile&)> each, std::function<void(const Clips&)> done) {
  if (folders.empty()) return;
  struct Batch {
    size_t started = 0, ended = 0;
    Clips clips;
    std::function<void(const ClipFile&)> each;
    std::function<void(const Clips&)> done;
  };
  // Each callback holds a share of the batch, so it outlives this call until the last load has
  // ended.
  auto batch = std::make_shared<Batch>();
  batch->started = folders.size();
  batch->each = std::move(each);
  batch->done = std::move(done);
  auto decode = [](const std::string& path) { return Sys::disk ? Sys::disk->OpenPng(path) : nullptr; };
  for (const std::string& folder : folders) {
    ClipFile::Load(folder, decode, [batch, sender, folder](std::shared_ptr<ClipFile> clip) {
      // Failed loads count as well, otherwise one bad clip would keep done from running.
      ++batch->ended;
      if (clip->Ok()) {
        // Clips are keyed by their own name, not by folder, so of two with the same name the one
        // that arrives later stays.
        batch->clips[clip->name] = clip;
        if (batch->each) batch->each(*clip);
      } else {
        Sys::ErrorCatcher(SysError::Make(clip->error, "ClipError"), "Clip " + folder + " did not load, left out. ",
                          sender);
      }
      if (batch->ended == batch->started && batch->done) batch->done(batch->clips);
    });
  }
}
