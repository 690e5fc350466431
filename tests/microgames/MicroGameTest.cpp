#include <algorithm>

#include "hard_inputs/MicroGameKB.h"
#include "microgames/MgButtons.h"
#include "microgames/MicroWorld.h"
#include "game_core/GrubwickTheGame.h"
#include "support/BareRound.h"

namespace {
// A game that writes down every call of the frame.
struct Recorder : MicroGame {
  std::vector<std::string>* log;
  Recorder(const std::string& nm, std::vector<std::string>* l) : MicroGame(nm, nullptr, nullptr), log(l) {}
  void Frame() override { log->push_back(name + " frame"); }
  void FullCleanLocal() override { log->push_back(name + " clean"); }
  void InputAction(int code, bool down) override {
    log->push_back(name + " " + std::to_string(code) + (down ? "+" : "-"));
  }
  void DevInput(int key) override { log->push_back(name + " dev " + std::to_string(key)); }
  void BackButton() override {
    log->push_back(name + " back");
    Leave();
  }
  void Load() override {
    log->push_back(name + " load, content " + std::to_string(Sys::screen->swf->content->NumChildren()));
    Sys::screen->swf->content->AddChild(std::make_shared<DisplayContainer>());
  }
};

using Log = std::vector<std::string>;

struct Frame : MicroWorld {
  Log log;
};
}  // namespace

TEST_F(Frame, StartingEndsTheRunningGameBeforeTheNewOneClearsTheLayerAndInstallsItsInput) {
  auto first = MicroGame::Start<Recorder>("first", &log);
  EXPECT_EQ(Game::microgame, first);
  EXPECT_EQ(InputName(), "MicroGame controller");
  EXPECT_EQ(first->folder, "textures/games/first/");
  EXPECT_EQ(log, (Log{"first load, content 0"}));  // the menu's page was cleared away
  EXPECT_TRUE(run.Has("[MG] Starting MicroGame first"));
  EXPECT_TRUE(run.Has("[MG] Folder: textures/games/first/"));
  EXPECT_TRUE(run.Has("[HardInput] Setting MicroGame controller as main hard input controller"));

  auto second = MicroGame::Start<Recorder>("second", &log);
  EXPECT_EQ(log, (Log{"first load, content 0", "first clean", "second load, content 0"}));
  EXPECT_EQ(Game::microgame, second);
  EXPECT_FALSE(first->Running());
  EXPECT_EQ(first->timex, 0);

  // A screen switch ends it too.
  Game::Clean();
  EXPECT_EQ(Game::microgame, nullptr);
  EXPECT_EQ(log.back(), "second clean");
}

TEST_F(Frame, KeysBecomeActionCodesByTheBindingsOfTheMoment) {
  auto game = MicroGame::Start<Recorder>("g", &log);
  KCControls& k = Game::user->keyboard;
  // The first binding in the order up, down, left, right, fire, jump, e, q, r wins a shared key.
  k.jump = k.up;
  struct Case {
    unsigned key;
    int code;
  } cases[] = {{k.up, MgButtons::UP},      {k.down, MgButtons::DOWN}, {k.left, MgButtons::LEFT},
               {k.right, MgButtons::RIGHT}, {k.fire, MgButtons::FIRE}, {k.e, MgButtons::ACTION},
               {k.q, MgButtons::ACTION},    {k.r, MgButtons::RELOAD}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    log.clear();
    Key(int(c.key), true);
    Key(int(c.key), false);
    EXPECT_EQ(log, (Log{"g " + std::to_string(c.code) + "+", "g " + std::to_string(c.code) + "-"}));
  }
  // A binding changed on a settings page applies at once; an unbound key sends nothing.
  k.fire = 70;
  log.clear();
  Key(70, true);
  Key(17, true);
  EXPECT_EQ(log, (Log{"g 4+"}));

  // In developer mode a press also reaches DevInput, bound or not; a release does not.
  Sys::DEBUG = true;
  log.clear();
  Key(int(k.left), true);
  Key(112, true);
  Key(112, false);
  EXPECT_EQ(log, (Log{"g 2+", "g dev 65", "g dev 112"}));
}

TEST_F(Frame, BackKeysAndThePadsBackCallTheBackFunctionNeverInputAction) {
  auto game = MicroGame::Start<Recorder>("g", &log);
  PadControls& p = Game::user->pad;
  p.up = "axis_1M";
  p.down = "axis_1P";
  p.q = "button_3";
  p.e = "button_4";
  p.r = "button_5";
  p.back = "button_9";
  log.clear();
  Pad("axis_1", -1, -1);
  Pad("axis_1", 0, -1);
  Pad("button_3", 1);
  Pad("button_4", 1);
  Pad("button_5", 1);
  Pad("button_9", 0);  // a release of back does nothing
  EXPECT_EQ(log, (Log{"g 0+", "g 1-", "g 0-", "g 7+", "g 7+", "g 6+"}));  // at 0 both halves let go

  log.clear();
  Key(27, false);  // the release of a back key arrives as an ordinary key, unbound here
  EXPECT_TRUE(log.empty());
  Key(27, true);
  EXPECT_EQ(log, (Log{"g back", "g clean"}));
  EXPECT_EQ(Game::microgame, nullptr);
  // Left from the menu: main page 2, the menu's input object and the cursor, as when the menu starts.
  EXPECT_EQ(Game::mainMenu->now, 2);
  EXPECT_EQ(handed, (Log{"input 4", "cursor on"}));

  // The ended game's input object sends nothing more, not even its back function.
  auto second = MicroGame::Start<Recorder>("h", &log);
  auto old_board = std::make_shared<MicroGameKB>();
  second->FullClean();
  log.clear();
  Sys::hardInput->SetInputObject(old_board);
  Key(27, true);
  Pad("button_3", 1);
  EXPECT_TRUE(log.empty());

  // The pad's back on a new game, over a round this time: the round goes on.
  auto third = MicroGame::Start<Recorder>("i", &log);
  Game::g.Adopt(new BareRound());
  handed.clear();
  log.clear();
  Pad("button_9", 1);
  EXPECT_EQ(log, (Log{"i back", "i clean"}));
  EXPECT_EQ(handed, (Log{"round"}));
}

TEST_F(Frame, TheTimerTicksOncePerFrameAndCallsFrameOnlyWhileTheGameUsesIt) {
  auto game = MicroGame::Start<Recorder>("g", &log);
  log.clear();
  Frames(3);
  EXPECT_TRUE(log.empty());
  game->use_timer = true;
  Frames(3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "g frame"), 3);
  game->FullClean();
  log.clear();
  Frames(3);
  EXPECT_EQ(log, (Log{}));
}
