/*
 * Shows the known faces eight at a time as buttons, with arrows and a page strip to move between
 * them. The arrows, the strip and the constructor all end in BuildFrom, which alone sets the
 * current page, refills the grid and lights the strip. The recoloured head is made once and copied
 * for each button.
 */
#include "menu/sw_parts/FaceChoiser.h"

#include <algorithm>
#include <cstdlib>

#include "menu/elements/BitmapFast.h"
#include "menu/elements/ButtonBD.h"
#include "menu/elements/ButtonX.h"
#include "menu/sw_parts/PixelBar.h"
#include "parts/uman/Uman.h"
#include "sys/Disk.h"
#include "sys/GridSprite.h"
#include "sys/Sys.h"

namespace {
// Face names go into a file path, so separators and ".." are refused to keep the path within the
// faces folder.
bool PlainName(const std::string& n) {
  return !n.empty() && n.find_first_of("/\\") == std::string::npos && n.find("..") == std::string::npos;
}
}  // namespace

// Face number 17, counted from 0, is on page 17 / 8 = 2; a name not in the list falls back to page
// 0.
int FaceChoiser::PageOf(const std::string& face) {
  auto at = std::find(Uman::faces.begin(), Uman::faces.end(), face);
  return at == Uman::faces.end() ? 0 : int(at - Uman::faces.begin()) / PER_PAGE;
}

FaceChoiser::FaceChoiser(OnChoise on_choise, uint32_t skin, const std::string& current) : on(std::move(on_choise)) {
  if (!Uman::faces_read) Uman::ReadFaces();
  const int n = int(Uman::faces.size());
  // Rounds up, so 17 faces make 3 pages; with no faces there is still one empty page.
  pages = std::max(1, (n + PER_PAGE - 1) / PER_PAGE);
  PicturePtr head = Sys::disk ? Sys::disk->OpenPng(Sys::disk->folder_app + HEAD) : nullptr;
  back = head ? head->Clone() : std::make_shared<Picture>(11, 9, 0);
  const uint32_t rgb = skin & 0xFFFFFFu;
  // Only the colour is replaced. The alpha byte stays, so the head keeps its outline.
  for (uint32_t& p : back->pixels) p = (p & 0xFF000000u) | rgb;

  keep = std::make_shared<GridSprite>();
  keep->scale_x = STRETCH_X;
  keep->scale_y = STRETCH_Y;
  AddChild(keep);
  auto up = std::make_shared<ButtonX>("1", [this](const std::string& a) { Arrow(a); }, 13, 13,
                                      std::make_shared<BitmapFast>("gui/icons/up.png"));
  up->x = 91;
  AddChild(up);
  auto down = std::make_shared<ButtonX>("-1", [this](const std::string& a) { Arrow(a); }, 13, 13,
                                        std::make_shared<BitmapFast>("gui/icons/down.png"));
  down->x = 91;
  down->y = 24;
  AddChild(down);
  bars = std::make_shared<PixelBar>([this](int page) { BuildFrom(page); }, pages, 90, 4);
  bars->y = 38;
  AddChild(bars);
  // Must come last: BuildFrom uses both the grid and the strip made above.
  BuildFrom(PageOf(current));
}

DisplayObjectPtr FaceChoiser::GetHead(const std::string& face) {
  auto pic = back->Clone();
  if (Sys::disk && PlainName(face)) {
    // A leading underscore marks a face kept in the user folder; the others come from the
    // application folder.
    const bool user = face[0] == '_';
    std::string path = (user ? Sys::disk->folder_user : Sys::disk->folder_app) + "textures/uman/faces/" + face + ".png";
    if (PicturePtr f = Sys::disk->OpenPng(path)) pic->Draw(*f, 0, 0);
  }
  return std::make_shared<Bitmap>(pic);
}

void FaceChoiser::BuildFrom(int page) {
  auto hold = weak_from_this().lock();
  cur = page;
  std::vector<DisplayObjectPtr> buttons;
  const int n = int(Uman::faces.size());
  // The end is cut at the number of faces, so the last page may be short: with 17 faces, page 2
  // holds face 16 alone.
  for (int i = PER_PAGE * cur; i < std::min(PER_PAGE * cur + PER_PAGE, n); ++i) {
    const std::string face = Uman::faces[size_t(i)];
    buttons.push_back(std::make_shared<ButtonBD>(
        face,
        [this](const std::string& f) {
          auto keep_me = weak_from_this().lock();
          if (on) on(f);
        },
        GetHead(face)));
  }
  keep->BuildGrid(buttons, 4, 1);
  bars->GoToPage(cur);
}

// The button's name is the step, "1" or "-1". Both ends wrap: "-1" on page 0 goes to the last
// page.
void FaceChoiser::Arrow(const std::string& name) {
  int next = cur + std::atoi(name.c_str());
  if (next < 0) next = pages - 1;
  if (next >= pages) next = 0;
  BuildFrom(next);
}
