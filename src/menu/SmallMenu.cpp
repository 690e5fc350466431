#include "menu/SmallMenu.h"

#include "Game.h"
#include "menu/DefaultPage.h"
#include "menu/Page.h"
#include "menu/pages/CheatPage.h"
#include "menu/pages/CreditsPage.h"
#include "menu/pages/Disclaimer.h"
#include "menu/pages/InfoPage.h"
#include "menu/pages/LocalBrowser.h"
#include "menu/pages/Logos.h"
#include "menu/pages/MainMenuIniter.h"
#include "menu/pages/MpBeta.h"
#include "menu/pages/PlayMenu.h"
#include "menu/pages/UmanSettingPage.h"
#include "menu/pages/setting_pack/SetControls.h"
#include "menu/pages/setting_pack/SetGPad.h"
#include "menu/pages/setting_pack/SetInGame.h"
#include "menu/pages/setting_pack/SetPadSize.h"
#include "menu/pages/setting_pack/SetSound.h"
#include "menu/pages/setting_pack/SetVideo.h"
#include "menu/pages/setting_pack/SimpleSettings.h"
#include "menu/sw_parts/pops/NoticePop.h"
#include "parts/uman/Umanity.h"
#include "platform/device/Device.h"
#include "playerdata/User.h"
#include "sys/Display.h"
#include "sys/PlayerNotices.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"
#include "sys/fonts/RastTextField.h"

namespace {
template <class P>
std::shared_ptr<DefaultPage> Build() {
  return DefaultPage::Make<P>();
}

// Every page of the menu with its back target. A page of later work plugs in by giving its row a
// builder (see "Menu pages" in docs/ARCHITECTURE.md).
const std::map<int, SmallMenu::PageEntry>& Table() {
  static const std::map<int, SmallMenu::PageEntry> table = {
      {Page::BEGINS, {0, Build<Disclaimer>}},
      {Page::LOGOS, {0, Build<Logos>}},
      {Page::INFO, {2, Build<InfoPage>}},
      {Page::CHEAT, {2, Build<CheatPage>}},
      {Page::CREDITS, {5, Build<CreditsPage>}},
      {Page::WIKI, {5, [] { return DefaultPage::Make<LocalBrowser>("wiki"); }}},
      {Page::PLAY, {2, Build<PlayMenu>}},
      {Page::UNIT_SET,
       {9, [] {
          UmanPtr hero = Game::uman ? Game::uman->Hero(Game::uman->current_uman) : nullptr;
          return DefaultPage::Make<UmanSettingPage>(hero);
        }}},
      {Page::MP_TEST, {2, Build<MpBeta>}},
      {Page::SETTINGS, {2, Build<SimpleSettings>}},
      {Page::SETTING_SOUND, {100, Build<SetSound>}},
      {Page::SETTING_VIDEO, {100, Build<SetVideo>}},
      {Page::SETTING_GAME, {100, Build<SetInGame>}},
      {Page::SETTING_CONTROL, {100, Build<SetControls>}},
      {Page::SETTING_CONTROL_PAD, {104, Build<SetPadSize>}},
      {Page::SETTING_CONTROL_CONTROLLER, {104, Build<SetGPad>}},
  };
  return table;
}
}  // namespace

const SmallMenu::PageEntry* SmallMenu::Entry(int page) {
  auto it = Table().find(page);
  return it == Table().end() ? nullptr : &it->second;
}

bool SmallMenu::HasPage(int page) {
  const PageEntry* e = Entry(page);
  return e && e->make;
}

bool SmallMenu::DebuggerRuntime() { return Device::Facts().debugger_runtime; }

void SmallMenu::GoToPage(int page, int force_back) {
  back_ = 0;
  before = now;
  now = page;
  // The page that leaves saves first (its Clean hook); a server profile held back meanwhile lands after.
  if (Sys::screen && Sys::screen->swf) Sys::screen->swf->Clean();
  if (Game::user) Game::user->OnMainMenu();
  if (page == Page::BEGINS && DebuggerRuntime()) {
    GoToPage(Page::MAIN_MENU);
    return;
  }
  const int serial = ++serial_;
  const PageEntry* entry = Entry(page);
  std::shared_ptr<DefaultPage> shown;
  if (entry && entry->make) {
    back_ = entry->back;
    shown = entry->make();
  } else {
    if (entry) Sys::Out("Page " + std::to_string(page) + " is not in this build, showing the main page", "SmallMenu");
    shown = DefaultPage::Make<MainMenuIniter>();
  }
  if (serial != serial_) return;  // the page moved on to another one while it was being built
  page_ = shown;
  if (force_back > 0) back_ = force_back;
  // The start notice and the logo leave on their own at once: what the player must be told waits for a
  // page that stays.
  if (PlayerNotices::Pending() && page != Page::DISCLAIMER && page != Page::LOGOS && page != Page::BEGINS)
    MenuPop::Make<NoticePop>(PlayerNotices::Take());
}

void SmallMenu::GoToPrevPage() {
  if (back_ != 0) GoToPage(back_);
}

void SmallMenu::Console(const std::string& text) {
  if (!Sys::screen || !Sys::screen->swf) return;
  DisplayContainer* loader = Sys::screen->swf->Loader();
  // Lines taken off by a screen switch are forgotten.
  std::erase_if(console_, [loader](const std::weak_ptr<DisplayObject>& w) {
    auto line = w.lock();
    return !line || line->Parent() != loader;
  });
  if (console_.size() >= MAX_CONSOLE_LINES) {
    auto oldest = console_.front().lock();
    console_.pop_front();
    auto next = console_.empty() ? nullptr : console_.front().lock();
    double shift = next ? next->y - oldest->y : oldest->Height();
    oldest->RemoveFromParent();
    for (auto& w : console_)
      if (auto line = w.lock()) line->y -= shift;
  }
  auto line = RastTextField::Make(text);
  Sys::screen->swf->Up(line);
  console_.push_back(line);
}

void SmallMenu::Clean() {
  if (Sys::screen) Sys::screen->CleanStages();
}
