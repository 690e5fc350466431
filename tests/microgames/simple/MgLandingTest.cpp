#include "microgames/simple/MgLanding.h"

#include <cmath>

#include "game_core/GrubwickTheGame.h"
#include "support/BareRound.h"
#include "menu/elements/ButtonX.h"
#include "microgames/MgButtons.h"
#include "microgames/MicroWorld.h"
#include "sys/Disk.h"

namespace {
using Log = std::vector<std::string>;

struct Landing : MicroWorld {
  Log results;
  std::shared_ptr<MgLanding> game;

  // A map script's start: both callbacks; a start from the menu: none.
  void StartScripted() {
    game = MicroGame::Start<MgLanding>([this] { results.push_back("won"); }, [this] { results.push_back("lost"); });
  }
  void StartBare() { game = MicroGame::Start<MgLanding>(); }
  // Still, so that a frame keeps the deviations where they are.
  void Hold(double v, double h) {
    game->v_pos = v;
    game->h_pos = h;
    game->v_speed = game->h_speed = 0;
  }
  // Stage pixel of a sheet pixel of the panel.
  uint32_t Pixel(double sx, double sy) {
    const double s = game->keep->scale_x;
    return run.h.ReadPixel(int(game->keep->x + sx * s + s / 2), int(game->keep->y + sy * s + s / 2)) & 0xFFFFFF;
  }
  bool Shows(const DisplayContainer& parent, const std::shared_ptr<Bitmap>& b) {
    return b && b->Parent() == &parent;
  }
};
}  // namespace

TEST_F(Landing, TouchdownPlacesTheAircraftAndDecidesTheResultByOneBoundary) {
  MicroGame::services.random = [] { return 0.5; };  // the strip's middle band: 44, 56
  struct Case {
    double v, h;
    int tX, tY;
    bool win;
  } cases[] = {
      {0, 0, 44, 56, true},           {0.19, -0.19, 44, 56, true},  {-0.1999, 0.1999, 44, 56, true},
      {0.2, 0, 10, 56, false},        {-0.2, 0, 79, 56, false},     {0, 0.2, 44, 64, false},
      {0, -0.2, 44, 44, false},       {0.5, -0.7, 10, 44, false},   {-1.2, 1.1, 79, 64, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.v) + " " + std::to_string(c.h));
    results.clear();
    StartScripted();
    Hold(c.v, c.h);
    game->alt = 1;
    Frames(1);
    ASSERT_FALSE(game->Descending());
    EXPECT_EQ(game->tX, c.tX);
    EXPECT_EQ(game->tY, c.tY);
    EXPECT_EQ(game->keep->GetChildAt(0), game->animation);  // below the frame, the instruments gone
    EXPECT_EQ(game->keep->GetChildAt(1), game->bord);
    Frames(130);
    EXPECT_EQ(game->AN_pln->x, std::floor(0.5 * c.tX + 0.5));
    game->alt = 259;  // on to the end of the approach
    Frames(1);
    EXPECT_EQ(game->AN_pln->x, c.tX);
    EXPECT_EQ(game->AN_pln->y, c.tY);
    EXPECT_FALSE(game->done);
    Frames(1);
    EXPECT_TRUE(game->done);
    EXPECT_EQ(game->win, c.win);
    EXPECT_EQ(Shows(*game->animation, game->AN_win), c.win);
    EXPECT_EQ(Shows(*game->animation, game->AN_fail), !c.win);
    EXPECT_EQ(game->AN_pln->picture == game->AN_crash, !c.win);
    Frames(58);
    EXPECT_TRUE(results.empty());
    Frames(1);  // the 60th frame of the result
    EXPECT_EQ(results, (Log{c.win ? "won" : "lost"}));
    Frames(5);
    EXPECT_EQ(results.size(), 1u);
  }
}

TEST_F(Landing, DescentDriftsTurnsBackAndMovesTheInstruments) {
  StartBare();
  EXPECT_EQ(game->keep->scale_x, Sys::screen->hight / 120);
  EXPECT_EQ(game->keep->Parent(), Flat().content.get());
  EXPECT_EQ(game->blinker->picture, game->bt_RU);

  // A start drift above the largest is cut at the first frame.
  Hold(0, 0);
  game->v_speed = 0.03;
  game->h_speed = -0.03;
  Frames(1);
  EXPECT_DOUBLE_EQ(game->v_pos, 0.03);
  EXPECT_DOUBLE_EQ(game->v_speed, 0.02);
  EXPECT_DOUBLE_EQ(game->h_speed, -0.02);

  // A deviation that reaches 1 turns back after overshooting by one frame's drift.
  Hold(0.99, -0.5);
  game->v_speed = 0.02;
  game->h_speed = 0.01;
  Frames(1);
  EXPECT_DOUBLE_EQ(game->v_pos, 1.01);
  EXPECT_DOUBLE_EQ(game->v_speed, -0.02);
  EXPECT_DOUBLE_EQ(game->h_speed, 0.01 * 1.003);
  Frames(1);
  EXPECT_NEAR(game->v_pos, 0.99, 1e-12);

  // Instruments: formulas at a known state.
  Hold(0.5, -0.25);
  game->h_speed = 0.01;
  game->v_speed = -0.01;
  game->alt = 901;
  Frames(1);
  EXPECT_EQ(game->alt, 900);
  EXPECT_EQ(game->alt_bar->y, 28 + 23);
  // After the frame: h_pos -0.24, v_pos 0.49, h_speed 0.01003, v_speed -0.01003.
  EXPECT_EQ(game->plt_SQR->x, 70);
  EXPECT_EQ(game->plt_SQR->y, 93);
  EXPECT_DOUBLE_EQ(game->plt_TRI->x, 61 - 35 * 0.24);
  EXPECT_DOUBLE_EQ(game->plt_TRI->y, 49 + 11 * 0.49);
  EXPECT_EQ(game->BR_yaw->x, 112);
  EXPECT_EQ(game->BR_pitch->y, 82);

  // Warnings: exactly the limit counts as off centre, as it does for the result.
  Hold(0.19, 0.2);
  Frames(1);
  EXPECT_EQ(game->WR_pitch->alpha, 1);
  EXPECT_EQ(game->WR_yaw->alpha, 0);
  Hold(-0.2, 0.1);
  Frames(1);
  EXPECT_EQ(game->WR_pitch->alpha, 0);
  EXPECT_EQ(game->WR_yaw->alpha, 1);

  // The late warnings come on top as the altitude passes 30% and 10%.
  game->alt = 541;
  Frames(1);
  EXPECT_EQ(game->keep->GetChildAt(game->keep->NumChildren() - 1), game->WR_alt);
  game->alt = 181;
  Frames(1);
  EXPECT_EQ(game->keep->GetChildAt(game->keep->NumChildren() - 1), game->WR_lng);
  EXPECT_EQ(game->WR_alt->Parent(), game->keep.get());
}

TEST_F(Landing, TheBlinkerFirstSwapsAt1710AndTheBarsAreDrawn) {
  MicroGame::services.random = [] { return 0.5; };
  StartBare();
  Hold(0, 0.3);
  Frames(89);
  EXPECT_EQ(game->alt, 1711);
  EXPECT_EQ(game->blinker->picture, game->bt_RU);
  Frames(1);
  EXPECT_EQ(game->blinker->picture, game->bt_EN);
  Frames(90);
  EXPECT_EQ(game->blinker->picture, game->bt_RU);

  // What the player sees: the panel, the yellow position square, the green drift bars, the pitch lamp.
  EXPECT_EQ(Pixel(1, 20), 0x3E464Eu);
  EXPECT_EQ(Pixel(game->plt_SQR->x + 1, game->plt_SQR->y + 1), 0xFFDC00u);
  EXPECT_EQ(Pixel(game->BR_yaw->x, 85), 0x29FF5Bu);
  EXPECT_EQ(Pixel(40, game->BR_pitch->y), 0x29FF5Bu);
  EXPECT_EQ(Pixel(6, 8), 0xC81E1Eu);
}

TEST_F(Landing, ControlsPushTheDriftsOnPressesAndAnyInputAfterTheResultEndsTheGame) {
  StartScripted();
  Hold(0, 0);
  const KCControls& k = Game::user->keyboard;
  struct Case {
    unsigned key;
    double dv, dh;
  } cases[] = {{k.up, -0.004, 0}, {k.down, 0.004, 0}, {k.left, 0, -0.004}, {k.right, 0, 0.004}, {k.fire, 0, 0}};
  for (const Case& c : cases) {
    Hold(0, 0);
    Key(int(c.key), true);
    Key(int(c.key), false);  // a release during the descent does nothing
    EXPECT_DOUBLE_EQ(game->v_speed, c.dv);
    EXPECT_DOUBLE_EQ(game->h_speed, c.dh);
  }

  // Touch and mouse: the on-screen buttons, named by their codes.
  Hold(0, 0);
  auto up = std::dynamic_pointer_cast<ButtonX>(game->keep->GetChildByName("0"));
  ASSERT_NE(up, nullptr);
  Rect2 box = up->GetBounds();
  run.h.Click(box.x + box.width / 2, box.y + box.height / 2);
  EXPECT_DOUBLE_EQ(game->v_speed, -0.004 * 1.003);  // then one frame's growth
  for (const char* name : {"1", "2", "3"}) EXPECT_NE(game->keep->GetChildByName(name), nullptr);

  // Developer keys: F1 takes 60 frames off, F2 lands at once.
  Sys::DEBUG = true;
  const int alt = game->alt;
  Key(112, true);
  EXPECT_EQ(game->alt, alt - 60);
  Key(113, true);
  EXPECT_FALSE(game->Descending());
  Key(int(k.up), true);  // still counts while the animation runs
  EXPECT_LT(game->v_speed, -0.004);

  Frames(261);
  ASSERT_TRUE(game->done);
  EXPECT_TRUE(results.empty());
  Key(int(k.up), false);  // the release of a held key ends the game now
  EXPECT_EQ(results, (Log{"won"}));
  Key(int(k.up), true);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(Landing, FromTheMenuTheEndLeavesToMainPage2WithTheMenusInputAndCursor) {
  Game::mainMenu->GoToPage(6);
  StartBare();
  Hold(0.9, 0);
  game->alt = 1;
  Frames(1 + 261);
  ASSERT_TRUE(game->done);
  // Only the registry holds the game now; it ends from inside its own frame handler.
  std::weak_ptr<MgLanding> held = game;
  SpritePtr keep = game->keep;
  game.reset();
  Frames(58);
  EXPECT_FALSE(held.expired());
  Frames(1);
  EXPECT_TRUE(held.expired());
  EXPECT_EQ(Game::microgame, nullptr);
  EXPECT_EQ(Game::mainMenu->now, 2);
  EXPECT_EQ(handed, (Log{"input 4", "cursor on"}));
  EXPECT_EQ(keep->Parent(), nullptr);
  EXPECT_EQ(keep->NumChildren(), 0);
  EXPECT_EQ(Sys::disk->CachedPictures(), 0u);  // the next start reads the sheet afresh
  Frames(2);
}

TEST_F(Landing, TheBackKeyOverARoundResumesItAndRunsNoTrigger) {
  Game::g.Adopt(new BareRound());
  StartScripted();
  Frames(10);
  Key(27, true);
  EXPECT_EQ(Game::microgame, nullptr);
  EXPECT_EQ(handed, (Log{"round"}));
  EXPECT_TRUE(results.empty());
  Frames(3);
  EXPECT_EQ(game->alt, 1790);  // no frame handler runs any more
  EXPECT_TRUE(results.empty());
}

TEST_F(Landing, WithoutItsSheetTheGameLogsTheFileAndStillRunsAndLeaves) {
  Sys::disk->folder_app = run.tmp.path + "app/";
  StartBare();
  EXPECT_NE(FileSystem::ReadBytes(run.User() + "errorlog.txt")
                ->find("Error in MG. Cant read micro-game sheet textures/games/landing/sprite.png"),
            std::string::npos);
  EXPECT_EQ(game->bord->picture->width, 147);
  Frames(5);
  EXPECT_EQ(game->alt, 1795);
  Key(8, true);
  EXPECT_EQ(Game::microgame, nullptr);
  EXPECT_EQ(Game::mainMenu->now, 2);
}
