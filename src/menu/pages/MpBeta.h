#pragma once
#include <memory>
#include <string>

#include "menu/DefaultPage.h"

class MySmartInput;

// The network test page (page 12): starts the local-network test's server or client and sends test
// numbers; what happens shows as console lines. Leaving the page ends the test's connections.
class MpBeta : public DefaultPage {
 public:
  static constexpr uint32_t BACKGROUND_BLUE = 0x597DA3;
  MpBeta();
  void Build() override;
  void AfterBuild() override;
  void Clean() override;
  std::shared_ptr<MySmartInput> Address() const { return address_; }

 private:
  void OnClick(const std::string& name);
  std::shared_ptr<MySmartInput> address_;
};
