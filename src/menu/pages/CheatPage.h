#pragma once
#include <memory>
#include <string>

#include "menu/DefaultPage.h"

class RastTextField;

// The hidden keypad (page 6): symbols typed on a telephone keypad, checked against the cheat codes when
// "call" is pressed.
class CheatPage : public DefaultPage {
 public:
  static constexpr uint32_t BACKGROUND_STEEL = 0x6C7980;
  static constexpr const char* PROMPT = "ABC()+-#*";

  CheatPage() : DefaultPage(BACKGROUND_STEEL) {}
  void Build() override;
  void Num(const std::string& button_name);

  const std::string& Typed() const { return typed_; }
  std::shared_ptr<RastTextField> Display() const { return display_; }

 private:
  void OnClick(const std::string& name);
  void Dial();
  void Show(const std::string& text);
  std::string typed_;
  std::shared_ptr<RastTextField> display_;
};
