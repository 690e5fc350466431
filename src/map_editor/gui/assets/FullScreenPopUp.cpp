/*
 * Puts a modal frame on the editor's overlay and prepares the content area that subclasses fill.
 * Show adds the pop-up to the overlay, sets its scale and calls Shake, which builds sheet, panel,
 * close button and headline and ends with FillKeep. Shake takes a weak pointer to the pop-up, so
 * it must run on an object already held by a shared pointer, not from a constructor.
 */
#include "map_editor/gui/assets/FullScreenPopUp.h"

#include <cmath>

#include "Game.h"
#include "menu/elements/FilledCornersRect.h"
#include "menu/elements/StrokedCornerRect.h"
#include "menu/elements/butts/ButtonEdF.h"
#include "sys/Display.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"
#include "sys/fonts/RastTextField.h"

FullScreenPopUp::FullScreenPopUp(const std::string& head) : headline(head) {}

void FullScreenPopUp::Show() {
  if (Sys::screen && Sys::screen->swf && Sys::screen->swf->overlay) Sys::screen->swf->overlay->AddChild(shared_from_this());
  scale_x = scale_y = Game::screen ? Game::screen->editor_scale : 1;
  Shake();
}

std::shared_ptr<FullScreenPopUp> FullScreenPopUp::Top() {
  if (!Sys::screen || !Sys::screen->swf || !Sys::screen->swf->overlay) return nullptr;
  const auto& all = Sys::screen->swf->overlay->Children();
  // Searches from the last child, which is drawn on top, and passes over children that are not
  // pop-ups.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (auto p = std::dynamic_pointer_cast<FullScreenPopUp>(*it)) return p;
  return nullptr;
}

void FullScreenPopUp::Shake() {
  RemoveChildren();
  const double ew = Game::screen ? Game::screen->editor_width : 0, eh = Game::screen ? Game::screen->editor_hight : 0;
  AddChild(std::make_shared<StrokedCornerRect>(ew + 2, eh + 2, 0x000000, false, 1));
  // Both sizes lose a tenth of the height plus 16, so the margins match: 1000 x 600 gives a panel
  // of 924 x 524, with 38 on every side.
  const int pw = int(std::trunc(ew - eh * 0.1 - 16)), ph = int(std::trunc(eh * 0.9 - 16));
  auto panel = std::make_shared<FilledCornersRect>(0x333333, pw, ph);
  panel->x = ew / 2 - pw / 2.0;
  panel->y = eh / 2 - ph / 2.0;
  AddChild(panel);
  std::weak_ptr<DisplayObject> weak = weak_from_this();
  auto close = std::make_shared<ButtonEdF>("close", [weak] {
    if (auto self = std::static_pointer_cast<FullScreenPopUp>(weak.lock())) self->Close();
  });
  close->x = panel->x + pw + 1;
  close->y = panel->y - close->h - 1;
  AddChild(close);
  keeper = std::make_shared<Sprite>();
  keeper->x = panel->x + 2;
  keeper->y = panel->y + 2;
  w = pw - 4;
  h = ph - 4;
  half_w = int(std::trunc((pw - 2) / 2.0));
  half_h = int(std::trunc((ph - 2) / 2.0));
  AddChild(keeper);
  if (!headline.empty()) {
    auto head = RastTextField::Make(headline);
    head->x = panel->x + 2;
    head->y = panel->y + 2;
    keeper->y += head->Height() + 2;
    // The content loses what the headline takes: with ph = 524 and a headline 10 high, keeper
    // moves down by 12 and h falls from 520 to 508.
    h = int(ph - head->Height() - 6);
    AddChild(head);
  }
  // Comes last because subclasses lay out by keeper, w and h.
  FillKeep();
}

void FullScreenPopUp::Close() { RemoveFromParent(); }
