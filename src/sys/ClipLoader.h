#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/ClipFile.h"

// Loads a batch of clip folders in the background (through the platform's clip loader, between frames)
// and reports once every load has ended. A clip that fails to load is reported in the error log and
// left out; the batch still finishes with the others.
class ClipLoader {
 public:
  using Clips = std::map<std::string, std::shared_ptr<ClipFile>>;  // by clip name, in name order

  // The clip folders among the entries of a folder (full paths, in listing order); a clip whose name is no
  // plain name is left out and logged. Empty when the folder is missing.
  static std::vector<std::string> ClipsIn(const std::string& folder, const std::string& sender);

  // Starts loading every folder. `each` hears every clip that loaded, as it arrives; `done` runs once,
  // after the last load ended, with every clip that loaded. Nothing runs when the list is empty.
  static void Load(const std::vector<std::string>& folders, const std::string& sender,
                   std::function<void(const ClipFile&)> each, std::function<void(const Clips&)> done);
};
