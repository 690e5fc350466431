/*
 * Plays a clip read from disk and moves to the main menu when it ends. Both ways out, the clip's
 * end and the timer used when there are no frames, lead to OnMorvaneLogoDone.
 */
#include "menu/pages/Logos.h"

#include "Game.h"
#include "menu/Page.h"
#include "menu/SmallMenu.h"
#include "parts/fx/ClipSequence.h"
#include "platform/app/App.h"
#include "platform/display/Clip.h"
#include "sys/AddOnPlayListner.h"
#include "sys/Display.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"

void Logos::AfterBuild() {
  back_type = 0;
  ClipSequence seq = ClipSequence::Read(CLIP);
  std::vector<Clip::Frame> frames;
  for (const PicturePtr& p : seq.frames) frames.push_back(Clip::Frame{Texture::FromPicture(p), {0, 0, -1, -1}, ""});
  if (frames.empty()) {
    Sys::Out("Logo clip " + std::string(CLIP) + " has no frames, going on", "Logos");
    // Goes through a timer even with no delay, so the page is not changed while AfterBuild is
    // still running.
    timer_ = App::Get().SetTimeout(0, Later(&Logos::OnMorvaneLogoDone));
    return;
  }
  clip_ = std::make_shared<Clip>(std::move(frames), FPS);
  clip_->name = "zMorvaneLogo";
  clip_->loop = false;
  // The clip's marker, not its top-left corner, lands on the screen centre and stays there at any
  // scale.
  clip_->pivot_x = seq.marker_x;
  clip_->pivot_y = seq.marker_y;
  clip_->scale_x = clip_->scale_y = Game::screen ? Game::screen->menu_scale : 1;
  clip_->x = Sys::screen ? Sys::screen->width / 2.0 : 0;
  clip_->y = Sys::screen ? Sys::screen->hight / 2.0 : 0;
  // The clip hangs on the stage's content rather than on this page, hence its own scale and screen
  // coordinates.
  if (Sys::screen && Sys::screen->swf) Sys::screen->swf->content->AddChild(clip_);
  AddOnPlayListner(clip_, Later(&Logos::OnMorvaneLogoDone));
  clip_->Play();
}

void Logos::Clean() {
  // Only the path without frames sets this timer; when the clip plays it is 0.
  if (timer_ && App::Get().Started()) App::Get().ClearTimer(timer_);
  timer_ = 0;
}

void Logos::OnMorvaneLogoDone() {
  timer_ = 0;
  RemoveChildren();
  if (Game::mainMenu) Game::mainMenu->GoToPage(Page::MAIN_MENU);
}
