/*
 * Puts two scaled icon buttons above a web view and loads the address chosen at construction.
 * AfterBuild places the buttons first, because the view's top and height follow from the close
 * button's size. OnClick drives the view's history or leaves the page, and Clean takes the view
 * apart.
 */
#include "menu/pages/LocalBrowser.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "menu/SmallMenu.h"
#include "menu/sw_parts/IconButton.h"
#include "menu/sw_parts/Navigator.h"
#include "menu/web/WebView.h"
#include "sys/Display.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"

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
  // Width() is read after the scale is set, so the button ends one scaled pixel from the right
  // edge.
  close->x = sw - ms - close->Width();
  close->y = ms;
  AddChild(close);
  // One scaled pixel above the button and one below: at scale 2 a 36 high button puts the view at
  // 40.
  view_top_ = close->Height() + 2 * ms;

  // Text at the menu's scale, never below 1, so that a small screen still shows whole words.
  view_ = std::make_shared<WebView>(0, view_top_, sw, sh - view_top_, std::max(1.0, std::floor(ms)));
  view_->on_error = [](const std::string& address, const std::string& why) {
    Sys::Out("Web view load error: " + address + " (" + why + ")", "LocalBrowser");  // ignored
  };
  AddChild(view_);
  view_->Load(address_);
}

void LocalBrowser::Clean() {
  // Nothing to do before AfterBuild has made the view, or on a second call.
  if (!view_) return;
  // The handlers go first, so stopping the view cannot report to a page being left.
  view_->on_load = nullptr;
  view_->on_error = nullptr;
  view_->Stop();
  view_->Dispose();
  view_.reset();
}

void LocalBrowser::OnClick(const std::string& name) {
  // With no earlier page in the view, "back" does nothing; it does not leave this page.
  if (name == "back" && view_ && view_->CanGoBack()) view_->Back();
  if (name == "close" && Game::mainMenu) Game::mainMenu->GoToPrevPage();
}
