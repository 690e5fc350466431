/*
 * Runs the life of a micro-game. Begin ends the game in progress, registers this one in
 * Game::microgame, prepares stage, input and frame timer, and then calls Load. FullClean undoes
 * this once, and Leave adds the return to the round or, without one, to the main menu. The
 * remaining functions open the game's sprite sheet, cut pieces from it and release pictures.
 */
#include "microgames/MicroGame.h"

#include "Game.h"
#include "hard_inputs/MicroGameKB.h"
#include "menu/SmallMenu.h"
#include "platform/app/App.h"
#include "platform/display/SimpleButton.h"
#include "sys/Disk.h"
#include "sys/Display.h"
#include "sys/Executer.h"
#include "sys/HardInput.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"

MicroGame::Services MicroGame::services;

std::vector<const char*> MicroGame::Services::Unset() const {
  static_assert(sizeof(Services) == 2 * sizeof(Hook<void()>), "list every slot of MicroGame::Services in Unset()");
  return HookList::Unset(resume_round, random);
}

double MicroGame::Random() { return services.random(); }

// A rate of zero or less becomes 60, so the timer's 1000 / fps never divides by zero.
MicroGame::MicroGame(const std::string& nm, Callback win, Callback lose, int rate)
    : onwin(std::move(win)), onlose(std::move(lose)), name(nm), fps(rate > 0 ? rate : 60),
      folder("textures/games/" + nm + "/") {}

// A game is freed only after FullClean has stopped its timer.
MicroGame::~MicroGame() = default;

void MicroGame::Begin() {
  // The old game ends before the registry changes, because FullClean clears the registry only
  // while it still points to that game.
  if (auto running = Game::microgame) running->FullClean();
  Game::microgame = shared_from_this();
  BuildStage();
  Load();
}

void MicroGame::BuildStage() {
  Sys::Out("Starting MicroGame " + name, "MG");
  Sys::Out("Folder: " + folder, "MG");
  if (Sys::screen && Sys::screen->swf) Sys::screen->swf->Clean();
  if (Sys::hardInput) Sys::hardInput->SetInputObject(std::make_shared<MicroGameKB>());
  std::weak_ptr<MicroGame> self = weak_from_this();
  // The timer holds the game weakly and does not keep it alive. While use_timer is false it goes
  // on ticking but skips Frame.
  timex = App::Get().SetInterval(1000.0 / fps, [self] {
    auto game = self.lock();
    if (game && game->use_timer) game->Frame();
  });
}

void MicroGame::FullClean() {
  if (ended_) return;
  // Set before FullCleanLocal, so a call to FullClean from inside it returns at once.
  ended_ = true;
  auto keep = shared_from_this();  // the registry may hold the last reference
  FullCleanLocal();
  StopTimer();
  if (Game::microgame.get() == this) Game::microgame.reset();
}

void MicroGame::StopTimer() {
  if (timex) App::Get().ClearTimer(timex);
  timex = 0;
}

void MicroGame::Leave() {
  // A second call, or one from a game that is no longer registered, must not change the screen.
  if (!Running()) return;
  auto keep = shared_from_this();
  FullClean();
  ReturnToScreenBeneath();
}

bool MicroGame::Running() const { return Game::microgame.get() == this; }

void MicroGame::ReturnToScreenBeneath() {
  if (Game::g) {
    ResumeRound();
  } else {
    BackToMainMenu();
  }
}

void MicroGame::ResumeRound() { services.resume_round(); }

void MicroGame::BackToMainMenu() {
  if (!Game::mainMenu) {
    Executer().RunMainMenu(2);
    return;
  }
  // An existing menu is only turned to its page, so its input and the cursor are set here.
  Game::mainMenu->GoToPage(2);
  const Executer::Services& s = Executer::services;
  s.install_input(Executer::MAIN_MENU);
  s.cursor(true);
}

PicturePtr MicroGame::OpenSheet() {
  const std::string path = folder + "sprite.png";
  PicturePtr sheet = Sys::disk ? Sys::disk->OpenPicture(path) : nullptr;
  if (!sheet)
    Sys::ErrorCatcher(SysError::Make("missing or unreadable", "FileError"), "Cant read micro-game sheet " + path, "MG");
  return sheet;
}

PicturePtr MicroGame::Cut(const PicturePtr& sheet, IntRect r) {
  auto piece = std::make_shared<Picture>(r.width, r.height);
  // A null sheet is accepted and nothing is copied, so the result of OpenSheet can be passed on
  // unchecked.
  if (sheet) piece->CopyPixels(*sheet, r, 0, 0);
  return piece;
}

void MicroGame::ReleasePictures(DisplayContainer& sprite) {
  for (const DisplayObjectPtr& child : sprite.Children()) {
    // Goes down into nested containers but passes over buttons, whose pictures stay set.
    if (auto* b = dynamic_cast<Bitmap*>(child.get())) {
      b->SetPicture(nullptr);
    } else if (auto* c = dynamic_cast<DisplayContainer*>(child.get()); c && !dynamic_cast<SimpleButton*>(c)) {
      ReleasePictures(*c);
    }
  }
  // Children are removed only after the loop, which walks that same list.
  sprite.RemoveChildren();
}
