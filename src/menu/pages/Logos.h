#pragma once
#include <memory>

#include "menu/DefaultPage.h"

class Clip;

// The logo page (page 1): the maker's logo clip, played once on black at the screen centre, then the
// main page. A clip that has no frames does not hold the start up: the main page follows in the next frame.
class Logos : public DefaultPage {
 public:
  static constexpr const char* CLIP = "clips/zMorvaneLogo/";
  static constexpr double FPS = 24;

  Logos() : DefaultPage(0) {}
  void AfterBuild() override;
  void Clean() override;
  void OnMorvaneLogoDone();
  std::shared_ptr<Clip> LogoClip() const { return clip_; }

 private:
  std::shared_ptr<Clip> clip_;
  int timer_ = 0;
};
