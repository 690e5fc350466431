#pragma once
#include <string>

#include "menu/DefaultPage.h"

// The wiki page (page 8): "back" and "close" over the web view's area. This build has no embedded web
// view: the address opens in the system browser and the area shows a short notice.
class LocalBrowser : public DefaultPage {
 public:
  static constexpr uint32_t BACKGROUND_GREY = 0xCCCCCC;

  // "wiki" stands for the game's wiki; any other text is the address itself.
  explicit LocalBrowser(const std::string& address);
  void AfterBuild() override;

  const std::string& Address() const { return address_; }
  double ViewTop() const { return view_top_; }
  static std::string WikiAddress();

 private:
  void OnClick(const std::string& name);
  std::string address_;
  double view_top_ = 0;
};
