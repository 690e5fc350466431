#include "game_core/gui/swf_pops/HeaderPopPop.h"

#include "sys/Display.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"

std::weak_ptr<HeaderPopPop> HeaderPopPop::current_;

HeaderPopPop::HeaderPopPop(const std::string& h) : header(h) { name = "header_" + h; }

std::shared_ptr<HeaderPopPop> HeaderPopPop::Make(const std::string& h) {
  CleanCurrent();
  auto pop = std::make_shared<HeaderPopPop>(h);
  if (Sys::screen && Sys::screen->swf && Sys::screen->swf->content) Sys::screen->swf->content->AddChild(pop);
  current_ = pop;
  return pop;
}

void HeaderPopPop::CleanCurrent() {
  if (auto c = current_.lock()) {
    c->OffAll();
    c->RemoveFromParent();
  }
  current_.reset();
}
