#pragma once
#include <string>

#include "menu/DefaultPage.h"

// The info page (page 5): credits, wiki and back.
class InfoPage : public DefaultPage {
 public:
  InfoPage() : DefaultPage(BACKGROUND) {}
  void Build() override;

 private:
  void OnClick(const std::string& name);
};
