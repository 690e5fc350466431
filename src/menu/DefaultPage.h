#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "menu/elements/ButtonX.h"
#include "platform/display/DisplayObject.h"

// The base of every menu page: a column of stacked items (`keep`, laid out in menu pixels and scaled as a
// whole) centred on the screen over the full-screen backdrop. A page class sets its values in its
// constructor; Make builds it (column, automatic buttons, Build, layout, AfterBuild, backdrop), so that the
// hooks run as the page class's own. The page lives while it stands in the flat layer's content sub-layer;
// its Clean hook runs once when it leaves the stage.
class DefaultPage : public DisplayContainer {
 public:
  using Names = std::vector<std::string>;
  static constexpr uint32_t BACKGROUND = 0x570400;

  explicit DefaultPage(uint32_t background_color = BACKGROUND, Names button_names = {},
                       ButtonX::Function button_callback = nullptr);
  ~DefaultPage() override;

  template <class P, class... A>
  static std::shared_ptr<P> Make(A&&... args) {
    auto page = std::make_shared<P>(std::forward<A>(args)...);
    page->BuildPage();
    return page;
  }

  uint32_t background_color;
  int back_type = 1;  // 1 draws the backdrop's band, 0 none
  SpritePtr keep;     // the column
  double push_scale = 1;

  // Hooks; each empty here.
  virtual void Build() {}
  virtual void AfterBuild() {}
  virtual void Clean() {}

  std::shared_ptr<ButtonX> AddButton(const std::string& name, ButtonX::Function callback, uint32_t up = 0xFFFFFF,
                                     uint32_t text_colour = 0x000000, uint32_t over = 0xFFD400);
  void AddNext(const DisplayObjectPtr& item, double gap = 1, double scale = 0);
  void AddHeader(const std::string& key, uint32_t colour = 0xFFD400);
  void AddLast(double pixels);
  void AutoBuild(const Names& names, ButtonX::Function callback);
  std::shared_ptr<ButtonX> BackButton();
  void ToScreen();

  bool Cleaned() const { return cleaned_; }

 protected:
  // A callback that runs a member of the page while the page lives, holding the page through the call
  // (a button of the page may take it off the screen). Usable in a page class's constructor body.
  template <class P>
  ButtonX::Function Call(void (P::*member)(const std::string&)) {
    auto self = self_;
    return [self, member](const std::string& name) {
      std::shared_ptr<DisplayObject> hold = self->lock();
      if (hold) (static_cast<P*>(hold.get())->*member)(name);
    };
  }
  // The same for a member of any arguments (widgets that report a value and their name).
  template <class P, class... A>
  std::function<void(A...)> Call(void (P::*member)(A...)) {
    auto self = self_;
    return [self, member](A... args) {
      std::shared_ptr<DisplayObject> hold = self->lock();
      if (hold) (static_cast<P*>(hold.get())->*member)(args...);
    };
  }
  template <class P>
  std::function<void()> Later(void (P::*member)()) {
    auto self = self_;
    return [self, member] {
      std::shared_ptr<DisplayObject> hold = self->lock();
      if (hold) (static_cast<P*>(hold.get())->*member)();
    };
  }
  // The buttons that the build makes first, with a callback of the page's own (Call works only once the
  // base stands, so a page class hands it over from its constructor's body).
  void AutoButtons(Names names, ButtonX::Function callback) {
    names_ = std::move(names);
    callback_ = std::move(callback);
  }

 private:
  void BuildPage();
  void OnRemoved();
  Names names_;
  ButtonX::Function callback_;
  std::shared_ptr<std::weak_ptr<DisplayObject>> self_ = std::make_shared<std::weak_ptr<DisplayObject>>();
  int removed_id_ = 0;
  bool cleaned_ = false;
};
