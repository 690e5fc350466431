/*
 * Drives the season carousel of the real game with clicks and keys, then checks colours, captions,
 * page changes and the round that starts or is refused. A test opens the play page, steps the
 * carousel to a cover, opens its episode grid with "opn" and clicks an episode, and looks the
 * cover up afresh through the page that is current. The round comes some steps after the click, so
 * the tests wait for Game::g or for a log line. Season records and map files have to be in place
 * before the page is opened, since the covers are built from them.
 */
#include <gtest/gtest.h>

#include "PagesWorld.h"
#include "game_core/GrubwickTheGame.h"
#include "menu/Page.h"
#include "menu/elements/ButtonBD.h"
#include "menu/pages/PlayMenu.h"
#include "menu/pages/UmanSettingPage.h"
#include "menu/sw_parts/GeneratorCover.h"
#include "menu/sw_parts/SeasonCover.h"
#include "menu/sw_parts/SeasonSelectMenu.h"
#include "menu/sw_parts/pops/NoticePop.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/Season.h"
#include "support/MapText.h"
#include "sys/Disk.h"
#include "sys/Executer.h"
#include "sys/floppy/Floppy.h"
#include "sys/fonts/RastTextField.h"

namespace {
struct PlayPage : PagesWorld {
  // The cast is unchecked, so this holds only while the play page is the current one. Leaving the
  // page can end the carousel, so call it again after a page change rather than keep the
  // reference.
  SeasonSelectMenu& Carousel() { return *static_cast<PlayMenu*>(Menu().Current().get())->carousel; }
  DisplayObject* Cover() { return Carousel().Current(); }
  Season& Zomtober() { return *Game::user->seasons.seasons.at("zomtober"); }
  // The captions and labels a cover shows.
  static std::string Texts(DisplayObject* root) {
    std::string out;
    // A text field ends the descent and adds its text with a closing bar, so two fields reading A
    // and B give "A|B|" in child order. The bars let one comparison check the texts, their number
    // and their order.
    if (auto* t = dynamic_cast<RastTextField*>(root)) return t->GetText() + "|";
    if (root->IsContainer())
      for (auto& c : static_cast<DisplayContainer*>(root)->Children()) out += Texts(c.get());
    return out;
  }
  bool RoundStarted() {
    // The round is set up over several steps after the click; waiting stops at the first step with
    // a game, or after 40 steps with false.
    for (int i = 0; i < 40 && !Game::g; ++i) Steps();
    return Game::g != nullptr;
  }
};

// Compares contents, not pointers, so a copied picture still matches. A missing picture on either
// side gives false, even when both are missing.
bool SamePixels(const PicturePtr& a, const PicturePtr& b) { return a && b && a->pixels == b->pixels; }
}  // namespace

TEST_F(PlayPage, EpisodeColoursFollowTheCompletionText) {
  // Episodes 1 to 12 have maps, 13 to 16 none; the completion text marks 1 and 2 won.
  for (int n = 1; n <= 16; ++n) Zomtober().episodes[size_t(n)] = n <= 12;
  // Digit n, counted from 0, belongs to episode n: the ones at places 1 and 2 mark those episodes
  // won, and the leading 0 belongs to no episode.
  Game::user->seasons.ReadFromSave("zomtober:01100000000000000,");
  Go(Page::PLAY);
  ClickOn(In(Cover(), "opn"));
  for (int n = 1; n <= 16; ++n) {
    auto* b = In<ButtonX>(Cover(), "e" + std::to_string(n));
    ASSERT_NE(b, nullptr) << n;
    // Four states, tested in this order: won (1 and 2), next to play (3, the first one not won),
    // locked behind it (4 to 12), and without a map (13 to 16).
    uint32_t want = n <= 2 ? 0x738F2B : n == 3 ? 0xFFFFFF : n <= 12 ? 0xF15738 : 0x333333;
    EXPECT_EQ(Drawn(b, 2.5, 2.5), 0xFF000000u | want) << "episode " << n;
    // A locked episode such as 4 stays enabled and lacks only its callback, while 13 to 16 are
    // disabled as well.
    EXPECT_EQ(b->Enabled(), n <= 12) << n;
    EXPECT_EQ(bool(b->function), n <= 3) << n;  // a locked episode has no callback
  }
  // A locked episode's click starts nothing.
  const int switches = run->Count("Starting EXECUTER");
  ClickOn(In(Cover(), "e4"));
  Steps(15);
  EXPECT_EQ(run->Count("Starting EXECUTER"), switches);
  EXPECT_EQ(Game::g, nullptr);

  // Stepping away and back shows the cover closed again.
  ClickOn(In(&Carousel(), "1"));
  ClickOn(In(&Carousel(), "-1"));
  EXPECT_EQ(In(Cover(), "episodes"), nullptr);
  EXPECT_TRUE(In<ButtonBD>(Cover(), "opn")->Enabled());
}

TEST_F(PlayPage, PlayerSeasonsAreCaptionedAndEveryMapIsOpen) {
  // A folder named season_ and a number gets a caption made from the number; another folder name
  // is shown as it is.
  const struct {
    const char* folder;
    const char* caption;
  } cases[] = {{"season_12", "My maps #12|"}, {"spooky", "spooky|"}};
  for (auto& c : cases) {
    FileSystem::WriteAtomic(run->User() + "maps/" + c.folder + "/1.xml", "<map/>");
    FileSystem::WriteAtomic(run->User() + "maps/" + c.folder + "/3.xml", "<map/>");
  }
  Game::user->seasons.ShakeUserSeasons();
  Go(Page::PLAY);
  const int n = int(Carousel().covers.size());
  ASSERT_EQ(n, 4 + 2 + 1);  // the built-in seasons, the player's, the generator
  for (int i = 0; i < 2; ++i) {
    // Steps are relative: 4 goes from cover 0 past the four built-in seasons to the first player
    // season at 4, then 1 moves on to 5.
    Carousel().Step(i == 0 ? 4 : 1);
    auto* cover = dynamic_cast<SeasonCover*>(Cover());
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(Texts(cover), cases[i].caption);
    ClickOn(In(cover, "opn"));
    for (int e = 1; e <= 16; ++e) {
      auto* b = In<ButtonX>(cover, "e" + std::to_string(e));
      const bool map = e == 1 || e == 3;
      // Episode 3 is open although 1 has not been won and 2 has no file: a player's season has no
      // locked state, just map or no map.
      EXPECT_EQ(Drawn(b, 2.5, 2.5), map ? 0xFFFFFFFFu : 0xFF333333u) << cases[i].folder << " " << e;
      EXPECT_EQ(bool(b->function), map);
    }
  }
  // A season under construction: dimmed picture, its caption centred, no way in.
  Carousel().Step(-4);
  auto* building = dynamic_cast<SeasonCover*>(Cover());
  ASSERT_TRUE(building && building->season->under_construction);
  EXPECT_EQ(Texts(building), "Under construction|");
  EXPECT_FALSE(In<ButtonBD>(building, "opn")->Enabled());
}

TEST_F(PlayPage, CarouselWrapsAndShowsItsNeighbours) {
  Go(Page::PLAY);
  SeasonSelectMenu& c = Carousel();
  const int last = int(c.covers.size()) - 1;
  auto icon = [&](int i) {
    auto s = std::dynamic_pointer_cast<SeasonCover>(c.covers[size_t(i)]);
    // A cover that is no SeasonCover is taken to be the generator's without a check, so a third
    // kind of cover would need its own branch here.
    return s ? s->Icon() : std::static_pointer_cast<GeneratorCover>(c.covers[size_t(i)])->Icon();
  };
  // At index 0 the left neighbour wraps round to the last cover, the generator.
  EXPECT_TRUE(SamePixels(c.left->picture, icon(last)));
  EXPECT_TRUE(SamePixels(c.right->picture, icon(1)));
  EXPECT_NE(c.left->picture, icon(last));  // a copy of its own
  ClickOn(In(&c, "-1"));
  EXPECT_EQ(c.index, last);
  EXPECT_NE(dynamic_cast<GeneratorCover*>(Cover()), nullptr);
  EXPECT_TRUE(SamePixels(c.right->picture, icon(0)));
  ClickOn(In(&c, "1"));
  EXPECT_EQ(c.index, 0);
  // The built-in season's cover picture is drawn inside its black sheet.
  auto cover = std::dynamic_pointer_cast<SeasonCover>(c.covers[0]);
  ASSERT_TRUE(cover->Icon());
  EXPECT_EQ(Drawn(cover.get(), 0.5, 0.5), 0xFF000000u);
  // The picture starts one unit inside the sheet, so 1.5 falls in the middle of its pixel (0, 0),
  // while 0.5 above still lies on the black border.
  EXPECT_EQ(Drawn(cover.get(), 1.5, 1.5), cover->Icon()->GetPixel32(0, 0));
  // The page holds no cached picture once it stands.
  EXPECT_EQ(Sys::disk->CachedPictures(), 0u);
}

TEST_F(PlayPage, AMapThatCannotBePlayedStartsNoRoundAndThePlayerIsTold) {
  MapText ground_less;
  ground_less.Room("main").Tile(2, 0, 5, "grf.softback").Tile(2, 1, 5, "grf.softback");
  MapText fine;
  fine.Room("main").Tile(4, 0, 5, "wls.steel").Tile(4, 1, 5, "wls.steel");
  // The text breaks off inside a closing tag, so it cannot be parsed as XML.
  FileSystem::WriteAtomic(run->User() + "maps/mine/1.xml", "<map><room><settings><name>main</name");
  FileSystem::WriteAtomic(run->User() + "maps/mine/2.xml", ground_less.Text());
  FileSystem::WriteAtomic(run->User() + "maps/mine/3.xml", fine.Text());
  Game::user->seasons.ShakeUserSeasons();
  const std::string errors = run->User() + "errorlog.txt";
  struct Case {
    const char* what;
    int episode;
    bool by_cover;  // the cover's episode button (a map text); else the switch to the season's episode
    const char* why;
  } cases[] = {{"unreadable", 1, true, "the map text could not be read"},
               {"no solid tile", 2, true, "no room of the map has a solid tile"},
               {"no solid tile, by the season's episode", 2, false, "no room of the map has a solid tile"},
               {"no episode file", 9, false, "no room of the map has a solid tile"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Go(Page::PLAY);
    if (c.by_cover) {
      // "mine" is the one player season here, so its cover follows the four built-in ones at index
      // 4.
      Carousel().Step(4);
      ClickOn(In(Cover(), "opn"));
      ClickOn(In(Cover(), "e" + std::to_string(c.episode)));
    } else {
      Executer().RunGame("mine", c.episode);
    }
    const int logged = run->Count("Map cannot be played, no round started");
    // Refusals of earlier cases are still in the log, so the wait is for a further line, for 60
    // steps at most.
    for (int i = 0; i < 60 && run->Count("Map cannot be played, no round started") == logged; ++i) Steps();
    Steps(3);
    EXPECT_EQ(Game::g, nullptr);
    ASSERT_NE(Game::mainMenu, nullptr);
    EXPECT_EQ(Menu().now, Page::PLAY) << "back where the player chose the map";
    EXPECT_NE(FileSystem::ReadBytes(errors).value_or("").find(c.why), std::string::npos);
    // The pop-up is expected as the last child of the content, which is drawn above the others.
    auto* pop = dynamic_cast<NoticePop*>(Swf().content->Children().back().get());
    ASSERT_NE(pop, nullptr);
    auto* line = In<RastTextField>(pop, "notice_map_refused");
    ASSERT_NE(line, nullptr);
    EXPECT_NE(line->GetText().find("cannot be played"), std::string::npos);
    EXPECT_LE(line->TextWidth(), NoticePop::WIDTH);
    EXPECT_EQ(Drawn(pop->keep.get(), 1, 1), 0xFF000000u | NoticePop::BOX) << "the pop-up shows";
    // Closing may destroy the pop-up, so the raw pointer must not be used after the click. The
    // weak pointer covers both outcomes: the object is gone, or it lives on without a parent.
    std::weak_ptr<DisplayObject> shown = pop->weak_from_this();
    ClickOn(In(pop, "close"));
    EXPECT_TRUE(shown.expired() || !shown.lock()->Parent()) << "the close button takes the pop-up off";
  }
  // A map that can be played still starts its round.
  Go(Page::PLAY);
  Carousel().Step(4);
  ClickOn(In(Cover(), "opn"));
  ClickOn(In(Cover(), "e3"));
  EXPECT_TRUE(RoundStarted());
}

TEST_F(PlayPage, FirstEpisodeOfTheBuiltInSeasonStartsItsRound) {
  Go(Page::PLAY);
  ClickOn(In(Cover(), "opn"));
  ClickOn(In(Cover(), "e1"));
  ASSERT_TRUE(RoundStarted());
  ASSERT_NE(Game::g->roundStarter, nullptr);
  // A season's episode has type 10, a generated map 40, as the generator test checks.
  EXPECT_EQ(Game::g->roundStarter->round_type, 10);
  EXPECT_EQ(Game::g->roundStarter->ssn, &Zomtober());
  EXPECT_EQ(Game::g->roundStarter->ep, 1);
  const std::string map = Floppy().OpenMap("zomtober", 1, true);
  EXPECT_FALSE(map.empty());
  EXPECT_EQ(Game::g->map_string, map);
  EXPECT_EQ(Game::mainMenu, nullptr);
}

TEST_F(PlayPage, GeneratorCoverDescribesItsWorldAndStartsAGeneratedMap) {
  Go(Page::PLAY);
  Carousel().Step(-1);
  auto* gen = dynamic_cast<GeneratorCover*>(Cover());
  ASSERT_NE(gen, nullptr);
  ClickOn(In(gen, "robot"));  // the badge: the world picture alone, dimmed, and no control left
  EXPECT_EQ(In(gen, "opn"), nullptr);
  EXPECT_EQ(In(gen, "robot"), nullptr);
  Carousel().Step(1);
  // Stepping away and back gives the cover its controls again. The carousel keeps the same cover
  // object meanwhile, which is why gen is still used below.
  Carousel().Step(-1);
  ClickOn(In(gen, "opn"));
  EXPECT_EQ(Texts(gen), "ROUGELIKE|Dungeons, monsters, treasures and hardcore!|");
  // The description stands whole between the title and the play button, inside the cover.
  DisplayObject* play = In(gen, "play");
  ASSERT_NE(play, nullptr);
  const DisplayContainer* holder = play->Parent();
  ASSERT_NE(holder, nullptr);
  for (int i = 0; i < holder->NumChildren(); ++i) {
    auto* text = dynamic_cast<RastTextField*>(holder->GetChildAt(i).get());
    // Passes over the title and anything that is not text. The description and the play button
    // share this parent, so their coordinates can be compared directly.
    if (!text || text->GetText().find("Dungeons") != 0) continue;
    EXPECT_GE(text->x, 0);
    EXPECT_LE(text->x + text->Width(), GeneratorCover::HOLDER_W);
    EXPECT_GE(text->y, 14);
    EXPECT_LE(text->y + text->Height(), play->y);
  }
  ClickOn(In(gen, "play"));
  EXPECT_EQ(Game::user->settings.generator, "rogue");
  ASSERT_TRUE(RoundStarted());
  EXPECT_EQ(Game::g->roundStarter->round_type, 40);
}

TEST_F(PlayPage, HeroRowOpensTheHeroSetUpPageAndItLeadsBack) {
  Go(Page::PLAY);
  ClickOn("1_x");
  EXPECT_EQ(Menu().now, Page::UNIT_SET);
  EXPECT_EQ(Game::uman->current_uman, 1);
  auto* page = dynamic_cast<UmanSettingPage*>(Menu().Current().get());
  ASSERT_NE(page, nullptr);
  // The page must hold the very hero object the game uses, not an equal copy, or changes made
  // there would miss the game.
  EXPECT_EQ(page->uman, Hero(1));
  ClickOn("back");
  EXPECT_EQ(Menu().now, Page::PLAY);
}

TEST_F(PlayPage, BackFromTheHeroPageTheGridStandsAsItWasLeftAndTheFirstClickStartsTheEpisode) {
  // Each cover as the player left it: the second season's cover closed, the first one's grid open.
  Go(Page::PLAY);
  Carousel().Step(1);
  ClickOn("0_x");
  ASSERT_EQ(Menu().now, Page::UNIT_SET);
  run->h.KeyPress(27);  // Escape
  ASSERT_EQ(Menu().now, Page::PLAY);
  // Coming back from the hero page keeps the carousel's index, and the cover that was closed stays
  // closed.
  EXPECT_EQ(Carousel().index, 1);
  EXPECT_EQ(In(Cover(), "episodes"), nullptr);
  Carousel().Step(-1);
  ClickOn(In(Cover(), "opn"));
  ClickOn("0_x");
  run->h.KeyPress(27);
  ASSERT_EQ(Menu().now, Page::PLAY);
  EXPECT_EQ(Carousel().index, 0);
  ASSERT_NE(In(Cover(), "episodes"), nullptr) << "back on the play page the grid is still open";
  // There is no click on "opn" before this one: the grid left open has to take the click at once.
  ClickOn(In(Cover(), "e1"));
  ASSERT_TRUE(RoundStarted()) << "the first click on an episode starts it";
  EXPECT_EQ(Game::g->roundStarter->ep, 1);
}

TEST_F(PlayPage, FromTheMainPageTheCarouselStartsAtItsFirstCoverClosed) {
  Go(Page::PLAY);
  Carousel().Step(1);
  ClickOn("0_x");
  run->h.KeyPress(27);  // back on the play page, the second cover
  run->h.KeyPress(27);  // the main page
  ASSERT_EQ(Menu().now, Page::MAIN_MENU);
  ClickOn("play");
  ASSERT_EQ(Menu().now, Page::PLAY);
  // Entering from the main page starts afresh at cover 0, unlike the return from the hero page,
  // which had kept the second cover.
  EXPECT_EQ(Carousel().index, 0);
  EXPECT_EQ(In(Cover(), "episodes"), nullptr);
}
