#pragma once
#include <memory>

#include "menu/DefaultPage.h"
#include "parts/uman/Uman.h"

class UmanSetter;

// The hero set-up page (page 11) of one hero; leaving it saves the user with upload.
class UmanSettingPage : public DefaultPage {
 public:
  explicit UmanSettingPage(UmanPtr hero) : DefaultPage(BACKGROUND), uman(std::move(hero)) {}
  void Build() override;
  void Clean() override;

  UmanPtr uman;
  std::shared_ptr<UmanSetter> setter;
};
