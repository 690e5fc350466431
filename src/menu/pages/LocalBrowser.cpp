#include "menu/pages/LocalBrowser.h"

#include "Game.h"
#include "menu/SmallMenu.h"
#include "menu/sw_parts/IconButton.h"
#include "menu/sw_parts/Navigator.h"
#include "platform/device/Device.h"
#include "sys/Display.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"
#include "sys/fonts/RastTextField.h"

std::string LocalBrowser::WikiAddress() { return Navigator::MakerSite() + "/qv/wiki/"; }

LocalBrowser::LocalBrowser(const std::string& address)
    : DefaultPage(BACKGROUND), address_(address == "wiki" ? WikiAddress() : address) {}

void LocalBrowser::AfterBuild() {
  background_color = BACKGROUND_GREY;
  back_type = 0;
  const double ms = Game::screen ? Game::screen->menu_scale : 1;
  const int sw = Sys::screen ? Sys::screen->width : 0;
  const int sh = Sys::screen ? Sys::screen->hight : 0;
  auto back = std::make_shared<IconButton>("back", Call(&LocalBrowser::OnClick), 0xFFFFFF, 0xFFD400);
  back->scale_x = back->scale_y = ms;
  back->x = ms;
  back->y = ms;
  AddChild(back);
  auto close = std::make_shared<IconButton>("close", Call(&LocalBrowser::OnClick), 0xF15738, 0xFFD400);
  close->scale_x = close->scale_y = ms;
  close->x = sw - ms - close->Width();
  close->y = ms;
  AddChild(close);
  view_top_ = close->Height() + 2 * ms;

  // The view's area: the notice, centred in it.
  auto notice = RastTextField::Make("wiki_in_browser", 0, 0, RastFontStyle("", 0x000000));
  notice->scale_x = notice->scale_y = ms;
  notice->x = sw / 2.0 - notice->Width() / 2;
  notice->y = view_top_ + (sh - view_top_) / 2 - notice->Height() / 2;
  AddChild(notice);
  if (Navigator::IsWebAddress(address_) && Device::OpenURL(address_)) {
    Sys::Out("Web view opened in the browser: " + address_, "LocalBrowser");
  } else {
    Sys::Out("Web view load error: " + address_, "LocalBrowser");  // ignored, as every load error
  }
}

void LocalBrowser::OnClick(const std::string& name) {
  // "back" would step back in the view's history; the system browser keeps its own, so it has none here.
  if (name == "close" && Game::mainMenu) Game::mainMenu->GoToPrevPage();
}
