#pragma once
#include <memory>
#include <string>

#include "menu/DefaultPage.h"

class WebView;

// The wiki page (page 8): "back" and "close" over a web view that fills the rest of the screen. Load
// errors are ignored: the view keeps what it showed.
class LocalBrowser : public DefaultPage {
 public:
  static constexpr uint32_t BACKGROUND_GREY = 0xCCCCCC;

  // "wiki" stands for the game's wiki; any other text is the address itself.
  explicit LocalBrowser(const std::string& address);
  void AfterBuild() override;
  void Clean() override;

  const std::string& Address() const { return address_; }
  double ViewTop() const { return view_top_; }
  static std::string WikiAddress();
  const std::shared_ptr<WebView>& View() const { return view_; }

 private:
  void OnClick(const std::string& name);
  std::string address_;
  double view_top_ = 0;
  std::shared_ptr<WebView> view_;
};
