/*
 * Builds heroes from comma-separated lines and follows them through parsing, fallbacks, unit
 * making, death and writing back to a line. A line holds skin, head, body, legs, weapon, skill,
 * face and score in that order, and MakeUnit turns these into hit points, light and gear on a
 * unit. The later tests work on the shared roster of three in Game::uman, which is filled from
 * given lines or from the player's profile. The world has to be started before a hero is made.
 */
#include <algorithm>

#include "amap/Data.h"
#include "amap/Teams.h"
#include "parts/PartsWorld.h"
#include "parts/weapons/FieldWeapon.h"
#include "parts/weapons/FinishWeapons.h"
#include "playerdata/User.h"
#include "sys/FirstRun.h"

namespace {
// FreeGun accepts any of the three guns a fallback may choose, so the tests don't depend on which
// one it was.
struct HeroesWorld : PartsWorld {
  bool FreeGun(const std::string& g) { return g == "ak" || g == "hugo1987" || g == "hvd"; }
};
}  // namespace

TEST_F(HeroesWorld, RanksHitPointsAndSkillsFromHeroLines) {
  Start(true);
  FinishWeapons();
  // Held by a shared pointer because the unit's reference back to its hero is compared with this
  // very pointer below. The skin is decimal in the line: 16760972 is 0xFFC08C.
  auto u = std::make_shared<Uman>(1, "16760972,hkust,nudebody,ljeans,ak,12,calm,5000");
  EXPECT_EQ(u->skin, 0xFFC08Cu);
  EXPECT_EQ(u->head, "hkust");
  EXPECT_EQ(u->legs, "ljeans");
  EXPECT_EQ(u->weapon, "ak");
  EXPECT_EQ(u->skill, Skills::rich);
  EXPECT_EQ(u->face, "calm");
  EXPECT_EQ(u->GetRank(), 1);
  u->MakeUnit();
  // The base is 100 and each rank adds 2, so rank 1 gives 102.
  EXPECT_EQ(u->unit->hp_basic, 102);
  EXPECT_EQ(u->unit->hp, 102);
  EXPECT_TRUE(u->live);
  EXPECT_DOUBLE_EQ(u->air, Uman::BASIC_AIR);
  EXPECT_TRUE(u->unit->player);
  EXPECT_EQ(u->unit->team_id, Teams::PLAYER);
  EXPECT_EQ(u->unit->data.Num(Data::UMAN_ID), 1);
  EXPECT_EQ(u->unit->data.Get(Data::UMAN).UmanRef(), u);
  // The name joins face, skin, body, legs and head. Weapon, skill and score are not part of it, so
  // heroes who differ only in those share a look.
  EXPECT_EQ(u->unit->name, "plcalm16760972nudebodyljeanshkust");
  ASSERT_TRUE(u->unit->w);
  EXPECT_EQ(u->unit->w->weapon->name, "ak");
  EXPECT_EQ(u->unit->light, "0:0xffe9ba::0.8:0:1:1");
  EXPECT_EQ(u->LineOperator(""), "16760972,hkust,nudebody,ljeans,ak,12,calm,5000");
  u->Drop();
  EXPECT_FALSE(u->unit);

  struct Case {
    int score, skill;
    int rank;
    double hp;
  };
  // Rank 1 starts at exactly 5000, so 4999 still gives 0, and a negative score neither lowers the
  // rank nor costs hit points. Ranks don't grow evenly: 99999 / 5000 would be 19, but the rank is
  // 13, giving 100 + 2 * 13 = 126. The critical skill multiplies after the rank bonus, and the
  // result is rounded.
  const Case cases[] = {{99999, -1, 13, 126},
                        {10000, Skills::critical, 2, 125},  // 104 x 1.2 = 124.8
                        {0, Skills::critical, 0, 120},
                        {4999, -1, 0, 100},
                        {-300, -1, 0, 100}};
  for (const Case& c : cases) {
    Uman h(0, "1,nudehead,nudebody,nudelegs,ak," + std::to_string(c.skill) + ",calm," + std::to_string(c.score));
    EXPECT_EQ(h.GetRank(), c.rank) << c.score;
    h.MakeUnit();
    EXPECT_EQ(h.unit->hp_basic, c.hp) << c.score << "/" << c.skill;
  }
  Uman shine(0, "1,nudehead,nudebody,nudelegs,ak," + std::to_string(Skills::shine) + ",calm,0");
  shine.MakeUnit();
  EXPECT_EQ(shine.unit->light, "0:0xccfff7::0.9:0:5:2");
  Uman jet(0, "1,nudehead,nudebody,nudelegs,ak," + std::to_string(Skills::jet_pack) + ",calm,0");
  jet.MakeUnit();
  EXPECT_EQ(jet.unit->jet, 3);
  // A death costs 2500, never below 0.
  Uman d(0, "1,nudehead,nudebody,nudelegs,ak,-1,calm,3000");
  d.MakeUnit();
  d.UnitKilled();
  EXPECT_FALSE(d.live);
  EXPECT_EQ(d.score, 500);
  // The hero is already dead here and still pays: 500 - 2500 would be -2000 and is held at 0.
  d.UnitKilled();
  EXPECT_EQ(d.score, 0);
}

TEST_F(HeroesWorld, EmptyShortLongAndUnknownLines) {
  Start(true);
  FinishWeapons();
  Uman e(2, "");
  EXPECT_EQ(e.skin, 0xFFC08Cu);
  EXPECT_EQ(e.head, "nudehead");
  EXPECT_EQ(e.body, "nudebody");
  EXPECT_EQ(e.legs, "nudelegs");
  // An empty line leaves the choice of face open, so only membership in the shipped list is
  // checked.
  EXPECT_NE(std::find(Uman::faces.begin(), Uman::faces.end(), e.face), Uman::faces.end()) << e.face;
  EXPECT_TRUE(FreeGun(e.weapon)) << e.weapon;
  EXPECT_EQ(e.skill, -1);
  EXPECT_EQ(e.score, 0);
  EXPECT_EQ(Uman::faces.size(), 6u);

  // Unknown items fall back: wear to the nude item, the face to a shipped one, the gun to a free gun.
  Uman odd(0, "12abc,hnothing,bnothing,lnothing,nogun,x,noface,+77z");
  // Numbers are read from their leading part: "12abc" gives 12 and "+77z" gives 77. Text without
  // digits gives 0, so the skill "x" becomes 0 and not the -1 of a missing skill.
  EXPECT_EQ(odd.skin, 12u);
  EXPECT_EQ(odd.head, "nudehead");
  EXPECT_EQ(odd.body, "nudebody");
  EXPECT_EQ(odd.legs, "nudelegs");
  EXPECT_NE(odd.face, "noface");
  EXPECT_TRUE(FreeGun(odd.weapon));
  EXPECT_EQ(odd.skill, 0);
  EXPECT_EQ(odd.score, 77);

  // A short line leaves the rest; nine items: the eighth still counts and one error entry is written.
  Uman shortl(0, "255,hkust");
  EXPECT_EQ(shortl.skin, 255u);
  EXPECT_EQ(shortl.head, "hkust");
  EXPECT_EQ(shortl.skill, -1);
  Uman nine(0, "1,hkust,bsht,ljeans,hvd,3,grim,42,extra");
  EXPECT_EQ(nine.score, 42);
  EXPECT_EQ(nine.face, "grim");
  EXPECT_EQ(Count("[ErrorCatcher] extra item extra"), 1);
  EXPECT_NE(ErrorLog().find("Error in Uman LineOperator."), std::string::npos);
  // Clone: a new hero with the same id and line.
  auto c = nine.Clone();
  EXPECT_EQ(c->id, 0);
  EXPECT_EQ(c->LineOperator(""), nine.LineOperator(""));
}

TEST_F(HeroesWorld, AnEmptyFaceFolderNeverCrashes) {
  Start(false);
  Uman u(0, "");
  EXPECT_TRUE(Uman::faces.empty());
  EXPECT_EQ(u.face, "");
  EXPECT_EQ(u.head, "nudehead");
  u.MakeUnit();
  PicturePtr icon = u.MenuIcon();  // no template, no skeleton: a blank icon
  ASSERT_TRUE(icon);
  // The icon keeps its fixed 21 x 21 size even when there is nothing to draw.
  EXPECT_EQ(icon->width, 21);
  EXPECT_EQ(icon->height, 21);
}

TEST_F(HeroesWorld, NowUmanSearchesForwardFromTheId) {
  Start(true);
  Umanity& r = *Game::uman;
  r.ReadLines("", "", "");
  ASSERT_EQ(r.umanity.size(), 3u);
  EXPECT_EQ(r.Active(), 3);
  // Clearing the flag by hand takes the hero out of the search without the score loss of
  // UnitKilled.
  r.umanity[1]->live = false;
  struct Case {
    int id, expect;
  };
  // A dead hero is passed over towards higher ids, so 1 gives 2. An id past the end starts again
  // at the first hero and is not taken modulo 3: 7 % 3 = 1 is dead and would give 2, but 0 is
  // expected. An id of -1 gives the last hero.
  for (const Case& c : {Case{3, 0}, Case{1, 2}, Case{-1, 2}, Case{0, 0}, Case{2, 2}, Case{7, 0}})
    EXPECT_EQ(r.NowUman(c.id), r.umanity[size_t(c.expect)]) << c.id;
  r.umanity[0]->live = false;
  EXPECT_EQ(r.NowUman(0), r.umanity[2]);
  r.umanity[2]->live = false;
  // With nobody alive the search ends with null, so callers must check the result.
  EXPECT_EQ(r.NowUman(1), nullptr);
  EXPECT_EQ(r.Active(), 0);
  int visited = 0, all = 0;
  r.ForEachUman([&](Uman&) { ++visited; });
  // The second argument includes the dead; without it none of the three is visited.
  r.ForEachUman([&](Uman&) { ++all; }, true);
  EXPECT_EQ(visited, 0);
  EXPECT_EQ(all, 3);
  // The lookup by unit ignores the live flag, so a dead hero is still found.
  EXPECT_EQ(r.GetUmanByUnit(r.umanity[1]->unit.get()), r.umanity[1]);
  EXPECT_EQ(r.GetUmanByUnit(nullptr), nullptr);
}

TEST_F(HeroesWorld, ShakeForRoundRebuildsFromTheProfileAndDresses) {
  Start(true);
  Game::user.Make();
  Game::user->profile->um0 = "16760972,hkust,bsht,ljeans,ak,-1,calm,0";
  // The item must be registered before the profile line naming it is read, since an unknown body
  // item falls back to the nude one and the 15 extra hit points would be lost.
  Game::garderob->AddWear(Wear::BODY, "armor", 15, true, false);
  Game::user->profile->um1 = "16760972,hkust,armor,ljeans,ak,-1,calm,0";
  Umanity& r = *Game::uman;
  // Values unlike the starting ones, so that the reset to room "main" and position 0 can be seen.
  r.ch_room = "cellar";
  r.ch_x = 40;
  r.ShakeForRound();
  EXPECT_EQ(r.ch_room, "main");
  EXPECT_EQ(r.ch_x, 0);
  ASSERT_EQ(r.umanity.size(), 3u);
  EXPECT_EQ(r.umanity[0]->body, "bsht");
  EXPECT_EQ(r.umanity[0]->unit->hp_basic, 100);  // free items add nothing
  EXPECT_EQ(r.umanity[1]->unit->hp_basic, 115);
  EXPECT_TRUE(r.umanity[1]->unit->fireproof);
  // Rebuilding the heroes must leave the stored line as it was.
  EXPECT_EQ(Game::user->profile->um0, "16760972,hkust,bsht,ljeans,ak,-1,calm,0");
}

TEST_F(HeroesWorld, FirstRunDressesAndArmsEveryHero) {
  Start(true);
  FinishWeapons();
  Game::user.Make();
  FirstRun();
  ASSERT_EQ(Game::uman->umanity.size(), 3u);
  for (const std::string* line : {&Game::user->profile->um0, &Game::user->profile->um1, &Game::user->profile->um2}) {
    Uman u(0, *line);
    // A fallback would put another item in place of the stored one, so an equal line shows that
    // every field was accepted as written.
    EXPECT_EQ(u.Line(), *line);  // nothing of the stored line needed a fallback
    EXPECT_TRUE(FreeGun(u.weapon)) << *line;
    EXPECT_TRUE(Game::garderob->GetWearByName(u.body)->free);
    EXPECT_EQ(u.skill, -1);
    EXPECT_EQ(u.score, 0);
  }
}
