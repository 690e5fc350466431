/*
 * Collects key presses in `typed_` and compares the whole string with the known codes once "call"
 * is pressed. Num appends and shows each symbol; Dial acts on the result and either blinks the
 * display or shows dots.
 */
#include "menu/pages/CheatPage.h"

#include "Game.h"
#include "menu/elements/NineNums.h"
#include "microgames/simple/MgLanding.h"
#include "parts/coins/Coiner.h"
#include "playerdata/User.h"
#include "sys/BlinkDo.h"
#include "sys/dev/OpenAllSeasons.h"
#include "sys/fonts/RastTextField.h"

void CheatPage::Build() {
  back_type = 0;
  display_ = RastTextField::Make(PROMPT, 0, 0, RastFontStyle("", 0x000000));
  AddNext(display_);
  AddNext(std::make_shared<NineNums>(Call(&CheatPage::Num)));
  AddButton("call", Call(&CheatPage::OnClick));
  BackButton();
}

void CheatPage::Show(const std::string& text) {
  display_->Text(text);
  display_->x = -display_->Width() / 2;  // stays centred in the column
}

void CheatPage::Num(const std::string& button_name) {
  std::string symbol = button_name;
  // Key names may carry an underscore that is not part of the symbol: "_5" types "5". Only the
  // first one is removed.
  size_t u = symbol.find('_');
  if (u != std::string::npos) symbol.erase(u, 1);
  typed_ += symbol;
  Show(typed_);
}

void CheatPage::OnClick(const std::string& name) {
  if (name == "call") Dial();
}

void CheatPage::Dial() {
  const std::string code = typed_;
  // Cleared before the code is checked, so the next entry starts empty whether or not this one is
  // accepted.
  typed_.clear();
  bool accepted = true;
  if (code == "8126907318") {
    Show("Calling $Brell$");
    if (Game::coiner) Game::coiner->Add(1000);
  } else if (code == "9163718") {
    MicroGame::Start<MgLanding>();  // it takes the screen; its end shows the main page
  } else if (code == "2841936" || code == "7392614") {
    // accepted, nothing else
  } else if (code == "6039251") {
    OpenAllSeasons();
  } else if (code == "*#4162#") {
    Show("Full reset");
    if (Game::user && Game::user->profile) Game::user->profile->Reset();
  } else {
    accepted = false;
  }
  if (accepted) {
    // A code without a message of its own leaves the typed symbols blinking. The stage check
    // matters because an accepted code may have replaced this page.
    if (display_->OnStage()) BlinkDo(display_, 100, 10);
  } else {
    Show("...");
  }
}
