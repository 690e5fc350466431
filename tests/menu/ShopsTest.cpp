#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "PagesWorld.h"
#include "amap/Unit.h"
#include "menu/Page.h"
#include "menu/elements/ButtonBD.h"
#include "menu/pages/UmanSettingPage.h"
#include "menu/sw_parts/BarWeapon.h"
#include "menu/sw_parts/ColorClickerIn.h"
#include "menu/sw_parts/FaceChoiser.h"
#include "menu/sw_parts/PercentBar.h"
#include "menu/sw_parts/PixelBar.h"
#include "menu/sw_parts/PriceLine.h"
#include "menu/sw_parts/UmanSetter.h"
#include "menu/sw_parts/WeaponShop.h"
#include "menu/sw_parts/WearShopScreen.h"
#include "menu/sw_parts/pops/MenuWeaponShop.h"
#include "menu/sw_parts/pops/SkillPop.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Garderob.h"
#include "parts/weapons/WeArePons.h"
#include "sys/GridSprite.h"
#include "sys/fonts/RastTextField.h"

namespace {
// What LeakSanitizer finds unreachable now, in a build with it and leak detection on (.ci/run turns it on
// for the tests that ask); 0 elsewhere.
int LeaksFound() {
#if defined(__SANITIZE_ADDRESS__)
  return __lsan_do_recoverable_leak_check();
#else
  return 0;
#endif
}

struct Shops : PagesWorld {
  UmanSetter* Open(int hero) {
    Game::uman->current_uman = hero;
    Go(Page::UNIT_SET);
    auto* page = dynamic_cast<UmanSettingPage*>(Menu().Current().get());
    return page ? page->setter.get() : nullptr;
  }
  template <class P>
  P* Pop() {
    auto& kids = Swf().content->Children();
    return kids.empty() ? nullptr : dynamic_cast<P*>(kids.back().get());
  }
  WeaponShop* Shop() {
    auto* pop = Pop<MenuWeaponShop>();
    return pop ? pop->shop.get() : nullptr;
  }
  BarWeapon* Row(const std::string& gun) {
    for (auto& r : Shop()->wp_bars->Children())
      if (auto* b = dynamic_cast<BarWeapon*>(r.get()); b && b->wn == gun) return b;
    return nullptr;
  }
  const std::vector<WeaponPtr>& List() { return Game::wp->shop; }
  WearShopScreen* Panel(UmanSetter* s) {
    return s->panel->NumChildren() ? dynamic_cast<WearShopScreen*>(s->panel->GetChildAt(0).get()) : nullptr;
  }
  static std::string Text(DisplayObject* o) {
    auto* t = dynamic_cast<RastTextField*>(o);
    return t ? t->GetText() : "";
  }
  static int Hp(UmanSetter* s) {
    auto* box = static_cast<DisplayContainer*>(s->stats->GetChildByName("hp").get());
    return std::atoi(Text(box->GetChildAt(1).get()).c_str());
  }
};
}  // namespace

TEST(ShopMath, PagingPricesAndBars) {
  struct Paging {
    double menu_hight;
    int guns, bars, pages;
  } paging[] = {{200, 22, 6, 4}, {201.6, 24, 6, 4}, {201.6, 25, 6, 5}, {100, 22, 3, 8}, {20, 3, 1, 3}, {200, 0, 6, 1}};
  for (auto& p : paging) {
    EXPECT_EQ(WeaponShop::NumBars(p.menu_hight), p.bars) << p.menu_hight;
    EXPECT_EQ(WeaponShop::Pages(p.guns, p.bars), p.pages) << p.guns;
  }
  EXPECT_EQ(WeaponShop::FirstPage(13, 6), 2);
  EXPECT_EQ(WeaponShop::FirstPage(-1, 6), 0);  // a gun the shop does not sell opens page 0
  struct Price {
    long long price;
    const char* line;
    const char* button;
  } prices[] = {{1000, "1000", "1000"}, {1, "1", "1"}, {0, "0", "+0"}, {-30, "+30", "+30"}};
  for (auto& p : prices) {
    EXPECT_EQ(PriceLine::Signed(p.price), p.line);
    EXPECT_EQ(PriceLine::OnButton(p.price), p.button);
  }
  struct Cells {
    double perc;
    int filled;
  } cells[] = {{0.99, 9}, {1.0, 10}, {1.5, 10}, {0.09, 0}, {-1, 0}, {std::nan(""), 0}};
  for (auto& c : cells) EXPECT_EQ(PercentBar::Cells(c.perc), c.filled) << c.perc;
}

TEST_F(Shops, PageStripReportsTheBlockUnderThePointerAndLightsOnePixel) {
  std::vector<int> got;
  auto bar = std::make_shared<PixelBar>([&](int p) { got.push_back(p); }, 5, 90, 4);
  Swf().content->AddChild(bar);
  bar->GoToPage(1);
  bar->GoToPage(3);
  EXPECT_EQ(Drawn(bar.get(), 3.5, 0.5), 0xFFFFD400u);
  EXPECT_EQ(Drawn(bar.get(), 1.5, 0.5), 0xFF3D0300u);
  Point2 third = bar->LocalToGlobal({2.5, 0.5});  // 36 to 54 menu pixels across
  run->h.Click(third.x, third.y);
  EXPECT_EQ(got, std::vector<int>{2});
  bar->GoToPage(5);  // outside the strip: nothing lit
  EXPECT_EQ(bar->lit, -1);
  for (uint32_t p : bar->Strip()->picture->pixels) EXPECT_EQ(p, 0xFF3D0300u);
}

TEST_F(Shops, WeaponShopPagesWrapAndOpenAtTheCarriedGun) {
  auto* setter = Open(0);
  const int bars = WeaponShop::NumBars(Game::screen->menu_hight);
  const int n = int(List().size());
  ASSERT_GT(n, bars) << "the shop needs more than one page here";
  Hero(0)->weapon = List()[size_t(n - 1)]->name;  // the dearest gun, on the last page
  setter = Open(0);
  ClickOn(setter->weapon->GetChildAt(0).get());
  WeaponShop* shop = Shop();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->pages, WeaponShop::Pages(n, bars));
  EXPECT_EQ(shop->cur, shop->pages - 1);
  EXPECT_EQ(shop->wp_bars->NumChildren(), n - (shop->pages - 1) * bars);
  EXPECT_EQ(Row(Hero(0)->weapon)->state, BarWeapon::OWN);
  ClickOn(In(shop, "1"));  // down from the last page
  EXPECT_EQ(shop->cur, 0);
  EXPECT_EQ(shop->wp_bars->NumChildren(), bars);
  ClickOn(In(shop, "-1"));
  EXPECT_EQ(shop->cur, shop->pages - 1);
  // The upright strip: page 0 at the top, a click picks the page under the pointer.
  Point2 second = shop->pix->LocalToGlobal({1.5, 0.5});
  run->h.Click(second.x, second.y);
  EXPECT_EQ(shop->cur, 1);
  EXPECT_EQ(shop->pix->lit, 1);
  run->h.KeyPress(27);  // back closes the pop-up, not the page
  EXPECT_EQ(Shop(), nullptr);
  EXPECT_EQ(Menu().now, Page::UNIT_SET);
}

TEST_F(Shops, RowsFollowTheWalletAndATradeInCanPayBack) {
  Hero(0)->weapon = List().back()->name;
  WeaponPtr cheap = List().front();
  const int refund = WeArePons::GetRealPrice(*cheap, List().back().get());
  ASSERT_LT(refund, 0);
  SetCoins(0);
  ClickOn(Open(0)->weapon->GetChildAt(0).get());
  Shop()->ShowPage(0);
  BarWeapon* row = Row(cheap->name);
  EXPECT_EQ(row->state, BarWeapon::AFFORDABLE);  // any wallet buys a refund
  EXPECT_EQ(Drawn(row, 3.5, 3.5), 0xFF998C7Cu);
  ASSERT_TRUE(row->buy);
  ClickOn(row->buy.get());
  EXPECT_EQ(Coins(), -refund);
  EXPECT_EQ(Hero(0)->weapon, cheap->name);
  // Speed bars: single-shot guns read full in their own colour while auto fire is off.
  for (auto& gun : List()) {
    BarWeapon probe(*gun, cheap.get(), nullptr, 0);
    EXPECT_EQ(probe.speed_full_single_shot, !gun->automatic) << gun->name;
  }
}

TEST_F(Shops, GunWithExactlyEnoughOneCoinShortAndTwiceFast) {
  auto* setter = Open(0);
  Hero(0)->weapon = List().front()->name;
  WeaponPtr want;
  const int bars = WeaponShop::NumBars(Game::screen->menu_hight);
  for (int i = 1; i < bars && !want; ++i)
    if (WeArePons::GetRealPrice(*List()[size_t(i)], List().front().get()) > 0) want = List()[size_t(i)];
  ASSERT_TRUE(want);
  const int price = WeArePons::GetRealPrice(*want, List().front().get());

  // One coin short: a red row without a button, and a purchase asked for anyway buys nothing.
  SetCoins(price - 1);
  setter = Open(0);
  ClickOn(setter->weapon->GetChildAt(0).get());
  EXPECT_EQ(Row(want->name)->state, BarWeapon::TOO_DEAR);
  EXPECT_EQ(Drawn(Row(want->name), 3.5, 3.5), 0xFFD21E1Eu);
  EXPECT_FALSE(Row(want->name)->buy);
  EXPECT_FALSE(Shop()->BuyWeapon(want->name));
  EXPECT_EQ(Coins(), price - 1);
  run->h.KeyPress(27);

  // Enough when the row was drawn, but the wallet shrank before the click: nothing is bought.
  SetCoins(price);
  ClickOn(setter->weapon->GetChildAt(0).get());
  ASSERT_TRUE(Row(want->name)->buy);
  SetCoins(price - 1);
  ClickOn(Row(want->name)->buy.get());
  EXPECT_EQ(Coins(), price - 1);
  EXPECT_NE(Hero(0)->weapon, want->name);
  EXPECT_FALSE(Row(want->name)->buy);  // the rows follow the wallet again

  // Exactly enough: paid to 0, the hero carries the gun, the pop-up closes, the page shows the gun.
  SetCoins(price);
  Shop()->ShowPage(0);
  const int uploads = Uploads();
  ClickOn(Row(want->name)->buy.get());
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Hero(0)->weapon, want->name);
  EXPECT_EQ(setter->u->weapon, want->name);
  EXPECT_EQ(Shop(), nullptr);
  EXPECT_EQ(Uploads(), uploads + 1);

  // Twice fast: the second purchase of the same gun finds it carried and takes nothing.
  SetCoins(10 * price);
  auto shop = std::make_shared<WeaponShop>(Hero(0), nullptr);
  Hero(0)->weapon = List().front()->name;
  EXPECT_TRUE(shop->BuyWeapon(want->name));
  EXPECT_FALSE(shop->BuyWeapon(want->name));
  EXPECT_EQ(Coins(), 9 * price);
}

TEST_F(Shops, WearPanelPricesStatesAndBrowsing) {
  Garderob& g = *Game::garderob;
  Hero(0)->head = g.heads[1]->name;  // a 60-coin item
  SetCoins(29);
  auto* setter = Open(0);
  WearShopScreen* panel = Panel(setter);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->now->name, g.heads[1]->name);
  EXPECT_EQ(panel->state, WearShopScreen::WORN);
  EXPECT_EQ(Text(panel->price_line.get()), "30\u2022");  // its own price less half of it
  EXPECT_EQ(Text(panel->comment.get()), "Equipped");
  ClickOn(panel->buy_icon.get());  // grey: only blinks
  EXPECT_LT(panel->comment->alpha, 1);

  struct Case {
    int index;
    WearShopScreen::State state;
    const char* line;
    const char* comment;
  } cases[] = {{2, WearShopScreen::TOO_DEAR, "30\u2022", "Not enough bits"},  // 60 - 30, with 29 coins
               {0, WearShopScreen::AFFORDABLE, "+30\u2022", ""}};             // the bare head pays back 30
  for (auto& c : cases) {
    panel->BuildFromCur(c.index);
    EXPECT_EQ(panel->state, c.state) << c.index;
    EXPECT_EQ(Text(panel->price_line.get()), c.line);
    EXPECT_EQ(Text(panel->comment.get()), c.comment);
    EXPECT_EQ(setter->u->head, g.heads[size_t(c.index)]->name);  // the preview wears what is shown
    EXPECT_EQ(Hero(0)->head, g.heads[1]->name);
  }
  run->h.PointerMove(0, 0);
  EXPECT_EQ(Drawn(panel->buy_icon.get(), 1.5, 2.5), 0xFFFFFFFFu);  // affordable: white
  // Stepping down from the first item shows the last one.
  ClickOn(In(panel, "-1"));
  EXPECT_EQ(panel->cur, panel->max);
  ClickOn(In(panel, "1"));
  EXPECT_EQ(panel->cur, 0);

  // The body tab keeps the browsed head on the preview; buying a body changes only the saved body.
  ClickOn(In(setter->tabs.get(), "body"));
  EXPECT_EQ(setter->u->head, g.heads[0]->name);
  panel = Panel(setter);
  SetCoins(100);
  // The first-run dressing is random: buy a body the hero does not wear yet.
  size_t pick = 1;
  while (pick + 1 < g.bodys.size() && g.bodys[pick]->name == Hero(0)->body) ++pick;
  const std::string body = g.bodys[pick]->name;
  panel->BuildFromCur(int(pick));
  const int price = g.GetNewWearPrice(Hero(0)->body, body);
  const int uploads = Uploads();
  ClickOn(Panel(setter)->buy_icon.get());
  EXPECT_EQ(Coins(), 100 - price);
  EXPECT_EQ(Hero(0)->body, body);
  EXPECT_EQ(Hero(0)->head, g.heads[1]->name);
  EXPECT_EQ(Panel(setter)->basic->name, body);  // the panel was built anew on the bought item
  EXPECT_EQ(Uploads(), uploads + 1);
  // A second purchase request of the same item takes nothing.
  setter->WearSwitchClick(g.GetWearByName(body), true);
  EXPECT_EQ(Coins(), 100 - price);
  // Back on the head tab: the panel starts at the preview's head, priced from the worn one.
  ClickOn(In(setter->tabs.get(), "head"));
  EXPECT_EQ(Panel(setter)->now->name, g.heads[0]->name);
  EXPECT_EQ(Panel(setter)->basic->name, g.heads[1]->name);
  // Leaving without buying the head: the next visit starts from the saved look.
  ClickOn("back");
  EXPECT_EQ(Hero(0)->head, g.heads[1]->name);
  setter = Open(0);
  EXPECT_EQ(setter->u->head, g.heads[1]->name);
}

TEST_F(Shops, SkillShopBuysPutsOnTakesOffAndSwitches) {
  Skills& sk = *Game::skill;
  for (int h = 0; h < 3; ++h) Hero(h)->skill = -1;
  for (Skill& s : sk.skill_list) s.owned = false;
  SetCoins(999);
  auto* setter = Open(0);
  const int hp_before = int(setter->u->unit->hp_basic);
  ClickOn(In(setter->tabs.get(), "skill"));
  auto* pop = Pop<SkillPop>();
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(pop->now, 0);  // no skill: the first one is selected
  // Skill 1 costs 1000: its price in red and no button.
  ClickOn(In(pop->skillg.get(), "1"));
  EXPECT_EQ(pop->state, SkillPop::TOO_DEAR);
  EXPECT_EQ(In(pop->desco.get(), "x_1"), nullptr);
  EXPECT_NE(In(pop->desco.get(), "price"), nullptr);
  EXPECT_FALSE(pop->Buy());

  // Critical costs 500 + 500 x 4 = 2500; with exactly that much it is bought and put on the hero.
  const int critical = Skills::critical;
  SetCoins(sk.skill_list[size_t(critical)].price);
  ClickOn(In(pop->skillg.get(), std::to_string(critical)));
  ASSERT_EQ(pop->state, SkillPop::AFFORDABLE);
  const int uploads = Uploads();
  ClickOn(In(pop->desco.get(), "x_" + std::to_string(critical)));
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(sk.skill_list[size_t(critical)].owned);
  EXPECT_EQ(Hero(0)->skill, critical);
  EXPECT_EQ(Pop<SkillPop>(), nullptr);  // closed
  EXPECT_EQ(Uploads(), uploads + 1);
  // The hit points follow the skill at once: +20%.
  EXPECT_EQ(Hp(setter), int(std::floor(hp_before * 1.2 + 0.5)));

  // Take off: the pop-up stays, the panel offers to put it on again.
  ClickOn(In(setter->tabs.get(), "skill"));
  pop = Pop<SkillPop>();
  EXPECT_EQ(pop->now, critical);
  EXPECT_EQ(Drawn(In(pop->skillg.get(), std::to_string(critical)), 0.5, 5.5), 0xFFD21E1Eu);  // selected frame
  ClickOn(In(pop->desco.get(), "take_off"));
  EXPECT_EQ(Hero(0)->skill, -1);
  ASSERT_EQ(Pop<SkillPop>(), pop);
  EXPECT_NE(In(pop->desco.get(), "take_on"), nullptr);
  ClickOn(In(pop->desco.get(), "take_on"));
  EXPECT_EQ(Hero(0)->skill, critical);

  // Another hero takes it over and gives its own present skill (none) in exchange.
  Hero(0)->skill = -1;
  Hero(2)->skill = critical;
  setter = Open(0);
  ClickOn(In(setter->tabs.get(), "skill"));
  pop = Pop<SkillPop>();
  ClickOn(In(pop->skillg.get(), std::to_string(critical)));
  EXPECT_EQ(pop->state, SkillPop::OTHER_CARRIES);
  ClickOn(In(pop->desco.get(), "switch_it"));
  EXPECT_EQ(Hero(0)->skill, critical);
  EXPECT_EQ(Hero(2)->skill, -1);
}

TEST_F(Shops, FaceAndSkinChoicesApplyAtOnceAndSave) {
  auto* setter = Open(0);
  const int uploads = Uploads();
  ClickOn(In(setter->faces.get(), "face"));
  auto* chooser = dynamic_cast<FaceChoiser*>(setter->panel->GetChildAt(0).get());
  ASSERT_NE(chooser, nullptr);
  for (auto& tab : setter->tabs->Children())
    if (tab->name != "skill") {
      EXPECT_EQ(Drawn(tab.get(), 2.5, 2.5), 0xFFFFFFFFu) << tab->name;  // none lit
    }
  const std::string face = Uman::faces.back();
  ClickOn(In(chooser, face));
  EXPECT_EQ(Hero(0)->face, face);
  EXPECT_EQ(setter->u->face, face);
  EXPECT_EQ(setter->panel->GetChildAt(0).get(), chooser);  // the chooser stays
  EXPECT_EQ(Uploads(), uploads + 1);

  ClickOn(In(setter->faces.get(), "skin"));
  auto* palette = dynamic_cast<ColorClickerIn*>(setter->panel->GetChildAt(0).get());
  ASSERT_NE(palette, nullptr);
  Point2 at = palette->LocalToGlobal({10, 20});
  Point2 pic = palette->GetChildAt(0)->GlobalToLocal(at);
  const uint32_t colour = palette->picture->GetPixel32(int(pic.x), int(pic.y));
  run->h.Click(at.x, at.y);
  run->h.Click(at.x, at.y);  // the same pixel twice: applied and saved twice
  EXPECT_EQ(Hero(0)->skin, colour);
  EXPECT_EQ(colour >> 24, 0xFFu);
  EXPECT_EQ(Uploads(), uploads + 3);
  // The face and skin buttons are rebuilt in the new colour.
  EXPECT_EQ(Drawn(In(setter->faces.get(), "skin"), 2.5, 2.5), colour | 0xFF000000u);
  // Any tab brings its panel back.
  ClickOn(In(setter->tabs.get(), "legs"));
  EXPECT_NE(Panel(setter), nullptr);
}

TEST_F(Shops, FaceChooserPagesOfEight) {
  const std::vector<std::string> shipped = Uman::faces;
  Uman::faces.clear();
  for (int i = 1; i <= 20; ++i) Uman::faces.push_back("f" + std::to_string(i));
  std::vector<std::string> picked;
  auto chooser = std::make_shared<FaceChoiser>([&](const std::string& f) { picked.push_back(f); }, 0xFF0000, "f9");
  Swf().content->AddChild(chooser);
  EXPECT_EQ(chooser->pages, 3);
  EXPECT_EQ(chooser->cur, 1);  // face 9 (index 8) opens page 1
  ClickOn(In(chooser.get(), "1"));
  EXPECT_EQ(chooser->cur, 2);
  EXPECT_EQ(chooser->keep->NumChildren(), 4);
  ClickOn(In(chooser.get(), "1"));  // up on the last page shows the first
  EXPECT_EQ(chooser->cur, 0);
  ClickOn(In(chooser.get(), "f3"));
  EXPECT_EQ(picked, std::vector<std::string>{"f3"});
  EXPECT_EQ(chooser->cur, 0);
  // The head is drawn in the skin colour, keeping its own opacity.
  for (uint32_t p : chooser->back->pixels) EXPECT_TRUE((p >> 24) == 0 || (p & 0xFFFFFFu) == 0xFF0000u);
  Uman::faces = shipped;
}

TEST_F(Shops, UnknownItemsOfTheRecordsShowAsTheDefaults) {
  Uman odd(0, ",hnothing,bnothing,lnothing,nogun,99,noface,0");
  EXPECT_EQ(odd.skin, Uman::DEFAULT_SKIN);  // a skin without a number
  EXPECT_EQ(odd.head, Wear::NUDE_HEAD);
  EXPECT_NE(std::find(Uman::faces.begin(), Uman::faces.end(), odd.face), Uman::faces.end());
  Hero(1)->skill = 99;
  Hero(1)->head = "hnothing";  // changed under the roster, as a broken record would
  auto* setter = Open(1);
  EXPECT_EQ(Hero(1)->skill, -1);  // shown and kept as no skill
  EXPECT_EQ(UmanSetter::SkillPicture(Hero(1)->skill), "textures/uman/skills/none.png");
  WearShopScreen* panel = Panel(setter);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->now->name, Wear::NUDE_HEAD);
  EXPECT_EQ(panel->basic->name, Wear::NUDE_HEAD);
}

TEST_F(Shops, PurchasesAndChoicesSurviveARestart) {
  Garderob& g = *Game::garderob;
  Hero(2)->weapon = List().front()->name;
  SetCoins(100000);
  auto* setter = Open(2);
  ClickOn(setter->weapon->GetChildAt(0).get());
  const std::string gun = List()[1]->name;
  ClickOn(Row(gun)->buy.get());
  Panel(setter)->BuildFromCur(3);
  ClickOn(Panel(setter)->buy_icon.get());
  setter->SwitchFace(Uman::faces.front());
  setter->ColorClick(0xFF123456u);
  const int coins = Coins();
  const std::string head = g.heads[3]->name;
  EXPECT_EQ(Hero(2)->head, head);

  Restart();
  EXPECT_EQ(Hero(2)->weapon, gun);
  EXPECT_EQ(Hero(2)->head, head);
  EXPECT_EQ(Hero(2)->face, Uman::faces.front());
  EXPECT_EQ(Hero(2)->skin, 0xFF123456u);
  EXPECT_EQ(Coins(), coins);
}

TEST_F(Shops, HeroPageSavesWithUploadAtEveryChoiceAndWhenLeft) {
  auto* setter = Open(0);
  int uploads = Uploads();
  Panel(setter)->BuildFromCur(2);  // browsing saves nothing
  ClickOn(In(setter->tabs.get(), "body"));
  EXPECT_EQ(Uploads(), uploads);
  run->h.KeyPress(27);  // back to the play page
  EXPECT_EQ(Menu().now, Page::PLAY);
  EXPECT_EQ(Uploads(), uploads + 1);
}

TEST_F(Shops, HeroPageVisitsLeaveNothingBehind) {
  auto visit = [&](int hero, std::vector<std::weak_ptr<void>>* left) {
    auto* setter = Open(hero);
    ASSERT_NE(setter, nullptr);
    ASSERT_TRUE(setter->u && setter->u->unit);
    if (left) {
      left->push_back(setter->weak_from_this());
      left->push_back(setter->u);  // the preview and the unit its icon made
      left->push_back(setter->u->unit);
    }
    ClickOn(In(setter->tabs.get(), "body"));
    run->h.KeyPress(27);  // back to the play page
    ASSERT_EQ(Menu().now, Page::PLAY);
    Steps(2);
  };
  // Ten visits that keep nothing of the page, then what LeakSanitizer finds unreachable (a weak handle
  // would still point into the block of what it watches, so none is kept meanwhile).
  for (int i = 0; i < 10; ++i) visit(i % 3, nullptr);
  EXPECT_EQ(LeaksFound(), 0) << "LeakSanitizer found unreachable memory (it says what above)";
  // And in every build: once the page has gone, so have the widget, the preview and the preview's unit.
  std::vector<std::weak_ptr<void>> left;
  for (int i = 0; i < 3; ++i) visit(i, &left);
  for (size_t i = 0; i < left.size(); ++i) EXPECT_TRUE(left[i].expired()) << "visit " << i / 3 << ", object " << i % 3;
}

namespace {
// The server's copy of the profile arrives late, while the hero page is open.
struct LateServerProfile : Shops {
  void Configure(HeadlessOptions& o) override {
    Shops::Configure(o);
    service.Answer([](const StandInService::Form& f) {
      if (f.count("sender") && f.at("sender") == "synkask") {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        nlohmann::json p = {{"myid", "611262013581"}, {"data_version", 913}, {"time_qv", 2000000000},
                            {"cnr_1", 4321},          {"cnr_2", 0},          {"cnr_3", 0},
                            {"appruns", 9},           {"um0", "255,nudehead,nudebody,nudelegs,ak,-1,calm,0"}};
        return nlohmann::json{{"api", "grubwick"}, {"last_screen", p.dump()}}.dump();
      }
      return std::string(R"({"api":"grubwick"})");
    });
  }
  void SetUp() override { MenuWorld::SetUp(); }
};
}  // namespace

TEST_F(LateServerProfile, LandsOnlyOnceTheShopsAndThePlayPageAreLeft) {
  Open(0);
  ASSERT_FALSE(Game::user->SYNC);
  for (int i = 0; i < 3000 && !Game::user->HasPendingServerProfile(); ++i) Steps();
  ASSERT_TRUE(Game::user->HasPendingServerProfile());
  const int coins = Coins();
  EXPECT_NE(coins, 4321);
  Open(1);
  ClickOn("back");  // to the play page: still held back
  EXPECT_TRUE(Game::user->HasPendingServerProfile());
  EXPECT_EQ(Coins(), coins);
  ClickOn("back");  // to the main page: the server's copy lands, heroes included
  EXPECT_FALSE(Game::user->HasPendingServerProfile());
  EXPECT_EQ(Coins(), 4321);
  EXPECT_EQ(Hero(0)->skin, 255u);
  EXPECT_TRUE(Game::user->SYNC);
}
