#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/gfx/Picture.h"
#include "sys/Hook.h"

// A small full-screen game on the flat layer, outside the screen switcher. It takes the flat layer's back
// and content sub-layers and the input (a MicroGameKB turns keys and pad controls into MgButtons codes),
// runs a fixed-rate timer and reads its pictures from "textures/games/<name>/sprite.png".
//
// Start one with MicroGame::Start<MgLanding>(onwin, onlose): it ends a running game, registers the new one
// in Game::microgame (which owns it), clears the flat layer, installs its input object, starts the timer
// and loads. FullClean ends it and installs no input object: whoever ends a game hands the input to the
// screen beneath (ReturnToScreenBeneath).
class MicroGame : public std::enable_shared_from_this<MicroGame> {
 public:
  using Callback = std::function<void()>;

  MicroGame(const std::string& name, Callback onwin, Callback onlose, int fps = 60);
  virtual ~MicroGame();
  MicroGame(const MicroGame&) = delete;
  MicroGame& operator=(const MicroGame&) = delete;

  template <class G, class... A>
  static std::shared_ptr<G> Start(A&&... args) {
    auto game = std::make_shared<G>(std::forward<A>(args)...);
    game->Begin();
    return game;
  }

  Callback onwin;   // called by the game when it is won; may be null
  Callback onlose;  // called by the game when it is lost; may be null
  std::string name;
  int fps = 60;
  bool use_timer = false;  // the timer's ticks call Frame only while this is true
  int timex = 0;           // the timer's id; 0 once stopped
  std::string folder;      // "textures/games/" + name + "/"

  virtual void Frame() {}
  virtual void FullCleanLocal() {}
  virtual void InputAction(int code, bool down) {}
  virtual void DevInput(int key_code) {}
  virtual void BackButton() {}
  virtual void Load() {}
  void FullClean();

  // True while this game is the one in Game::microgame.
  bool Running() const;

  // Where the input goes when a game is left: the running round, else the main menu.
  static void ReturnToScreenBeneath();
  // The round goes on with its own input object.
  static void ResumeRound();
  // The menu shows main page 2 with the menu's input object and the virtual cursor, as when it starts.
  static void BackToMainMenu();
  // What the micro-games call of the screens beneath them; `Game::WireMenus` installs it, tests set stand-ins.
  struct Services {
    Hook<void()> resume_round{"resume_round"};  // the running round goes on (its logic's Pause(false))
    Hook<double()> random{"random"};            // a uniform number in [0, 1): the play's numbers
    std::vector<const char*> Unset() const;
  };
  static Services services;

  // A uniform number in [0, 1); tests make it repeatable.
  static double Random();

 protected:
  // Ends the game and hands the input to the screen beneath; does nothing once the game has ended.
  void Leave();
  void StopTimer();
  // Steps 2 to 5 of the start: end a running game, register, build the stage, load.
  void Begin();
  void BuildStage();
  // The game's picture sheet; null (and an entry in the error log) when it cannot be read.
  PicturePtr OpenSheet();
  // A copy of a rectangle of the sheet; a transparent picture of that size without a sheet.
  static PicturePtr Cut(const PicturePtr& sheet, IntRect r);
  // Takes every child off the sprite, and off the plain sprites within it, letting go of the pictures.
  static void ReleasePictures(DisplayContainer& sprite);

 private:
  bool ended_ = false;
};
