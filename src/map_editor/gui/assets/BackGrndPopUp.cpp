/*
 * Reads the background previews, lays them out as a grid of buttons and reports the name of the
 * one clicked. The constructor loads the pictures, because Make shows the pop-up straight after
 * construction and that calls FillKeep. Each button leads to Choose, which takes the pop-up down
 * before calling the function.
 */
#include "map_editor/gui/assets/BackGrndPopUp.h"

#include <algorithm>
#include <cmath>

#include "menu/elements/butts/ButtonEdF.h"
#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/Sys.h"

namespace {
constexpr const char* kNone = "none";
}

std::shared_ptr<BackGrndPopUp> BackGrndPopUp::Make(Function onclick) {
  return FullScreenPopUp::Make<BackGrndPopUp>(std::move(onclick));
}

BackGrndPopUp::BackGrndPopUp(Function fn) : FullScreenPopUp("ed_bg"), onclick(std::move(fn)) {
  previews = ReadPreviews();
}

std::vector<std::pair<std::string, PicturePtr>> BackGrndPopUp::ReadPreviews() {
  std::vector<std::pair<std::string, PicturePtr>> out;
  if (!Sys::disk) return out;
  for (const std::string& path :
       Sys::disk->GetAllFilesInDirAndSubDir(Sys::disk->folder_app + "textures/backgrounds/preview", "png")) {
    std::string file = path.substr(path.find_last_of("/\\") + 1);
    const std::string name = file.substr(0, file.find('.'));
    // Only previews that opened are in the list, so a file that fails to open does not block a
    // later one of the same name.
    if (name.empty() || std::any_of(out.begin(), out.end(), [&](const auto& p) { return p.first == name; }))
      continue;
    if (PicturePtr pic = Sys::disk->OpenPng(path)) out.emplace_back(name, pic);
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

void BackGrndPopUp::FillKeep() {
  // "none" always takes the first cell; without its preview its button shows the name.
  PicturePtr none;
  std::vector<std::pair<std::string, PicturePtr>> rest;
  for (const auto& p : previews) {
    if (p.first == kNone) none = p.second;
    else rest.push_back(p);
  }
  const size_t n = rest.size() + 1;
  // The smallest square grid that holds all cells: 12 previews and "none" make 13, hence 4
  // columns. The count is at least 1, so the divisions below are never by zero. With w at 403 a
  // cell is 403 / 4 - 1 = 99 wide, leaving a gap of 1.
  columns = int(std::ceil(std::sqrt(double(n))));
  cell_w = w / columns - 1;
  cell_h = h / columns - 1;
  // The buttons belong to the pop-up, so a shared pointer in their function would keep it alive in
  // a cycle.
  std::weak_ptr<DisplayObject> weak = weak_from_this();
  auto fn = [weak](const std::string& name) {
    if (auto self = std::static_pointer_cast<BackGrndPopUp>(weak.lock())) self->Choose(name);
  };
  for (size_t i = 0; i < n; ++i) {
    const std::string name = i == 0 ? kNone : rest[i - 1].first;
    const PicturePtr pic = i == 0 ? none : rest[i - 1].second;
    std::shared_ptr<ButtonEdF> b;
    if (pic) {
      b = std::make_shared<ButtonEdF>(std::make_shared<Bitmap>(pic), fn, ButtonEdF::DEFAULT, ButtonEdF::DEFAULT,
                                      ButtonEdF::DEFAULT, name, cell_w, cell_h);
    } else {
      b = std::make_shared<ButtonEdF>(name, fn, ButtonEdF::DEFAULT, ButtonEdF::DEFAULT, ButtonEdF::DEFAULT, "",
                                      cell_w, cell_h);
    }
    b->x = double(int(i) % columns) * (cell_w + 1);
    b->y = double(int(i) / columns) * (cell_h + 1);
    keeper->AddChild(b);
  }
}

void BackGrndPopUp::Choose(const std::string& name) {
  // Releases the pictures; a Shake after this would show only the "none" cell.
  previews.clear();
  // Kept through the call: the pop-up leaves the stage before the choice is handed over.
  auto self = shared_from_this();
  RemoveFromParent();
  if (onclick) onclick(name);
}
