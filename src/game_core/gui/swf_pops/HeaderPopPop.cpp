/*
 * Puts a tilted caption on the flat layer, scaled to a share of the screen's width, and moves it
 * slightly each frame. Make clears the current header before it adds the new one and its two
 * handlers. The static weak pointer finds the current header without keeping it alive, and
 * CleanCurrent serves both a replacement and the header's own leaving.
 */
#include "game_core/gui/swf_pops/HeaderPopPop.h"

#include <cmath>

#include "sys/GuiRandom.h"
#include "game_core/gui/swf_pops/assets/PopTitle.h"
#include "sys/Display.h"
#include "sys/Lan.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"
#include "sys/Wath.h"
#include "sys/fonts/RastTextField.h"

std::weak_ptr<HeaderPopPop> HeaderPopPop::current_;

HeaderPopPop::HeaderPopPop(const std::string& h) : header(h) {
  name = "header_" + h;
  touchable = false;
  std::string key = "igh_" + h;
  if (h == FAIL) {
    key += "_" + std::to_string(GuiRandom::Int(0, 9));
    text = std::string(PopTitle::SKULL) + Lan::Go(key) + PopTitle::SKULL;
  } else {
    text = "<" + Lan::Go(key) + ">";
  }
  auto line = PopTitle::Make(text);
  // Centres the line on the sprite's origin, so the tilt and the growth turn about the middle of
  // the screen.
  line->x = -line->Width() / 2;
  line->y = -line->Height() / 2;
  AddChild(line);
  const double sw = Sys::screen ? Sys::screen->width : 0, sh = Sys::screen ? Sys::screen->hight : 0;
  x = sw / 2;
  y = sh / 2;
  rotation = Wath::DegToRads(GuiRandom::Num() * 20 - 10);
  const double w = line->Width(), ht = line->Height();
  const double turned = w * std::abs(std::cos(rotation)) + ht * std::abs(std::sin(rotation));
  if (turned > 0) scale_x = scale_y = WIDTH_SHARE * sw / turned;
  motion = GuiRandom::Int(0, 4);
}

std::shared_ptr<HeaderPopPop> HeaderPopPop::Make(const std::string& h) {
  CleanCurrent();
  auto pop = std::make_shared<HeaderPopPop>(h);
  current_ = pop;
  if (Sys::screen && Sys::screen->swf && Sys::screen->swf->content) Sys::screen->swf->content->AddChild(pop);
  HeaderPopPop* raw = pop.get();
  // Captures a plain pointer, since a shared one held by the header's own listener would keep the
  // header alive for good.
  pop->frame_id_ = pop->On(EventType::ENTER_FRAME, [raw](DisplayEvent&) { raw->Idle(); });
  pop->removed_id_ = pop->On(EventType::REMOVED_FROM_STAGE, [](DisplayEvent& e) { CleanCurrent(&e); });
  return pop;
}

void HeaderPopPop::Idle() {
  switch (motion) {
    case 0:
    case 4: scale_x *= 1.001, scale_y *= 1.001; break;
    case 1: rotation += Wath::DegToRads(0.1); break;
    case 2: rotation -= Wath::DegToRads(0.1); break;
    case 3: scale_x *= 0.999, scale_y *= 0.999; break;
    default: break;
  }
}

void HeaderPopPop::CleanCurrent(DisplayEvent* leaving) {
  std::shared_ptr<HeaderPopPop> c = current_.lock();
  if (!c) return;
  if (leaving && leaving->target != c.get()) return;  // an older header's late leaving
  // Both handlers come off before the removal below, so that removal does not call back into this
  // method.
  if (c->frame_id_ || c->removed_id_) {
    c->Off(c->frame_id_);
    c->Off(c->removed_id_);
    c->frame_id_ = c->removed_id_ = 0;
  }
  current_.reset();
  // When the header is already leaving the stage its parent is taking it off, so only a direct
  // call removes it.
  if (!leaving && c->Parent() && Sys::screen && Sys::screen->swf && c->Parent() == Sys::screen->swf->content.get())
    c->RemoveFromParent();
}
