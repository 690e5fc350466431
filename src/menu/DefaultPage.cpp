/*
 * Builds a menu page as one column, puts it on the flat stage in place of the content before it,
 * and runs the cleanup hook when it leaves. BuildPage sets the order: a fresh column, the
 * automatic buttons, Build, then ToScreen, which measures, attaches and brings up the backdrop.
 * The functions that add items work on `keep`, which does not exist before BuildPage, so they
 * belong in Build or later and not in a page's constructor.
 */
#include "menu/DefaultPage.h"

#include "Game.h"
#include "menu/MenuBacker.h"
#include "menu/SmallMenu.h"
#include "sys/Display.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"
#include "sys/fonts/RastTextField.h"

DefaultPage::DefaultPage(uint32_t colour, Names names, ButtonX::Function callback)
    : background_color(colour), names_(std::move(names)), callback_(std::move(callback)) {}

DefaultPage::~DefaultPage() = default;

// Runs from Make, once a shared_ptr owns the page: weak_from_this then fills the cell that Call
// and Later share with their callbacks, so callbacks made in the constructor come alive here.
void DefaultPage::BuildPage() {
  *self_ = weak_from_this();
  RemoveChildren();
  keep = std::make_shared<DisplayContainer>();
  keep->name = "keep";
  AddChild(keep);
  if (!names_.empty() && callback_) AutoBuild(names_, callback_);
  Build();
  ToScreen();
  removed_id_ = On(EventType::REMOVED_FROM_STAGE, [this](DisplayEvent& e) {
    if (e.target == this) OnRemoved();
  });
}

void DefaultPage::OnRemoved() {
  Off(removed_id_);
  // The flag, not only the dropped listener, keeps Clean to a single run.
  if (cleaned_) return;
  cleaned_ = true;
  Clean();
}

std::shared_ptr<ButtonX> DefaultPage::AddButton(const std::string& name, ButtonX::Function callback, uint32_t up,
                                                uint32_t text_colour, uint32_t over) {
  auto button = std::make_shared<ButtonX>(name, std::move(callback), 64, 18, name, up, over, text_colour);
  // push_scale serves one button: a page sets it before the call and it falls back to 1 here.
  button->scale_x = button->scale_y = push_scale;
  push_scale = 1;
  AddNext(button);
  return button;
}

void DefaultPage::AddNext(const DisplayObjectPtr& item, double gap, double scale) {
  if (!item || !keep) return;
  if (scale != 0) item->scale_x = item->scale_y = scale;
  double top = 0;
  if (keep->NumChildren() > 0) {
    // The next item goes under the column's bounds, in the column's own unscaled units: a column
    // from 0 to 18 with a gap of 1 puts it at 19.
    Rect2 b = keep->LocalBounds();
    top = b.y + b.height + gap;
  }
  item->y = top;
  keep->AddChild(item);
}

void DefaultPage::AddHeader(const std::string& key, uint32_t colour) {
  AddNext(RastTextField::Make(key, 0, 0, RastFontStyle("", colour)));
}

// Shifts the last item only; items added later follow it, since AddNext measures the bounds anew.
void DefaultPage::AddLast(double pixels) {
  if (!keep || keep->NumChildren() == 0) return;
  keep->GetChildAt(keep->NumChildren() - 1)->y += pixels;
}

void DefaultPage::AutoBuild(const Names& names, ButtonX::Function callback) {
  for (const std::string& n : names) AddButton(n, callback);
}

std::shared_ptr<ButtonX> DefaultPage::BackButton() {
  return AddButton(
      "back", [] { if (Game::mainMenu) Game::mainMenu->GoToPrevPage(); }, 0xF15738, 0xFFFFFF, 0x991900);
}

void DefaultPage::ToScreen() {
  const double ms = Game::screen ? Game::screen->menu_scale : 1;
  const int sw = Sys::screen ? Sys::screen->width : 0;
  const int sh = Sys::screen ? Sys::screen->hight : 0;
  keep->scale_x = keep->scale_y = ms;
  // Centres each item on the column's x 0, which the next line moves to the middle of the screen.
  for (const auto& item : keep->Children()) item->x = -item->Width() / 2;
  keep->x = sw / 2.0;
  // A column taller than the screen shrinks once, to three quarters. This must come before y is
  // set, which depends on the final height.
  if (keep->Height() > sh) keep->scale_x = keep->scale_y = 0.75 * ms;
  keep->y = sh / 2.0 - keep->Height() / 2;
  SwfStage* swf = Sys::screen ? Sys::screen->swf.get() : nullptr;
  // Without a stage the page is laid out and AfterBuild still runs, but nothing is attached and no
  // backdrop is made.
  if (!swf || !swf->content) {
    AfterBuild();
    return;
  }
  auto self = weak_from_this().lock();
  swf->content->RemoveChildren();
  swf->content->AddChild(self);
  AfterBuild();
  // One backdrop is found again by name and reused by later pages, so its Shake can skip parts
  // that have not changed.
  auto backer = std::dynamic_pointer_cast<MenuBacker>(swf->back->GetChildByName("bckbck"));
  if (!backer) {
    backer = std::make_shared<MenuBacker>();
    backer->name = "bckbck";
    swf->back->AddChildAt(backer, 0);
  }
  backer->Shake(background_color, back_type);
}
