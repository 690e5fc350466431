#pragma once
#include <functional>
#include <string>

#include "platform/display/DisplayObject.h"
#include "sys/Clickable.h"

// An on/off switch with its label (the name, shown as its phrase). Built anew after every change; a click
// on it or on its button flips the state and calls back (state, name).
class OnOffSwitcher : public DisplayContainer, public Clickable {
 public:
  using Callback = std::function<void(bool state, const std::string& name)>;
  OnOffSwitcher(const std::string& name, Callback callback, int width, bool state);

  bool state = false;
  int width = 0;
  Callback callback;

  void Click(DisplayEvent& e) override;
  void Click();

 private:
  void Build();
};
