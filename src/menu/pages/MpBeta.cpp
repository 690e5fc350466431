#include "menu/pages/MpBeta.h"

#include "Game.h"
#include "menu/elements/MySmartInput.h"
#include "multiplayer/Multiplayer.h"

MpBeta::MpBeta() : DefaultPage(BACKGROUND_BLUE) { AutoButtons({"LAN", "client", "send_pack"}, Call(&MpBeta::OnClick)); }

void MpBeta::Build() {
  address_ = std::make_shared<MySmartInput>(100, 20);
  AddNext(address_);
}

void MpBeta::AfterBuild() {
  // The test's answers are not acted on: its console lines are the page's only output.
  if (Game::mp) Game::mp->Init([](bool, int) {});
}

void MpBeta::Clean() {
  if (Game::mp) Game::mp->Close();
}

void MpBeta::OnClick(const std::string& name) {
  if (!Game::mp) return;
  if (name == "LAN") Game::mp->RunServer(false);
  else if (name == "client") Game::mp->RunClient(address_ ? address_->Text() : "");
  else if (name == "send_pack") Game::mp->TestPack();
}
