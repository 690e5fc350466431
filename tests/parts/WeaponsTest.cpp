/*
 * Checks the bullet and gun tables and what is derived from them: who can carry a gun, what it
 * costs, the shop list and the sound ids. InitAll builds the tables, and FinishWeapons then
 * completes the guns from the pictures and sound sets present at that moment. The order matters:
 * after InitAll the guns are new objects, so the completion has to run again before prices or the
 * shop are read. Held guns are separate FieldWeapon objects made from the table by name.
 */
#include <cmath>
#include <stdexcept>

#include "parts/PartsWorld.h"
#include "parts/uman/Uman.h"
#include "parts/weapons/Bullet.h"
#include "parts/weapons/FieldWeapon.h"
#include "parts/weapons/FinishWeapons.h"
#include "parts/weapons/GunInitProto.h"
#include "parts/weapons/LoadWeaponSkins.h"
#include "playerdata/User.h"
#include "snd/SounDuck.h"
#include "amap/MapServices.h"

namespace {
struct WeaponsWorld : PartsWorld {};
}  // namespace

TEST_F(WeaponsWorld, BulletIdsFollowCreationOrderAndStayOnRebuild) {
  Start(true);
  WeArePons& wp = *Game::wp;
  ASSERT_EQ(wp.bullets.size(), 18u);
  // Each pair ties the address of a static id to its expected value, so one loop can compare the
  // ids and another can overwrite them.
  const std::pair<int*, int> ids[] = {
      {&Bullet::BR_RIFFLE, 0},  {&Bullet::SP_HAMMER, 1},   {&Bullet::SP_DIG, 2},         {&Bullet::BT_BLOWPART, 3},
      {&Bullet::BR_HUGE, 4},    {&Bullet::BR_BIG, 5},      {&Bullet::BR_DROB, 6},        {&Bullet::BL_REGULAR, 7},
      {&Bullet::BL_DROB, 8},    {&Bullet::BL_MID, 9},      {&Bullet::BL_GRRIF, 10},      {&Bullet::BL_BIG, 11},
      {&Bullet::BL_BIGPINK, 12}, {&Bullet::RAY_RED5, 13},  {&Bullet::RAY_VLT9, 14},      {&Bullet::RK_AIRSTRIKER, 15},
      {&Bullet::TCH_REDPING, 16}, {&Bullet::RK_ARTGUN, 17}};
  // The first round checks the tables made by Start, the second those made by InitAll over the
  // scrambled ids.
  for (int round = 0; round < 2; ++round) {
    for (const auto& [stat, id] : ids) EXPECT_EQ(*stat, id) << "round " << round;
    for (const BulletPtr& b : wp.bullets) EXPECT_TRUE(b->name.empty());
    // Scramble the statics: the rebuild must set every one again.
    for (const auto& [stat, id] : ids) *stat = -7;
    // This also runs at the end of the second round, so the lookups below use restored ids and not
    // -7.
    wp.InitAll();
  }
  const Bullet& rifle = *wp.GetBullet(Bullet::BR_RIFFLE);
  EXPECT_EQ(rifle.sprite, "6x4");
  EXPECT_EQ(rifle.damage, 20);
  EXPECT_DOUBLE_EQ(rifle.life_time, 0.6);
  EXPECT_DOUBLE_EQ(rifle.speed_or_range, 4);
  EXPECT_EQ(rifle.fx_hit, 1);
  EXPECT_DOUBLE_EQ(wp.GetBullet(Bullet::BL_BIGPINK)->speed_or_range, 6);
  EXPECT_EQ(wp.GetBullet(Bullet::RK_ARTGUN)->on_hit_PROTO, Bullet::OND_BLOW_BIG);
  EXPECT_EQ(wp.GetBullet(Bullet::SP_DIG)->mass, 10);
  // With 18 bullets the valid ids are 0 to 17; an id on either side gives null, not an exception.
  EXPECT_EQ(wp.GetBullet(18), nullptr);
  EXPECT_EQ(wp.GetBullet(-1), nullptr);
}

// Every gun after the completion over the shipped pictures, auto fire off.
TEST_F(WeaponsWorld, GunTableMagazinesDamageRangesPricesAndShopOrder) {
  Start(true);
  FinishWeapons();
  WeArePons& wp = *Game::wp;
  // Magazine and spare are compared with a gun in the hand, the other columns with the table
  // entry. A gun can be carried without being sold, as lgun is, and its price then stays 0.
  struct Row {
    const char* name;
    int magazine, spare, damage;
    double range;
    int price;
    bool for_man, shop;
  };
  const Row rows[] = {
      {"ak", 30, -1, 20, 96, 5710, true, true},
      {"akblack", 30, -1, 20, 144, 7270, true, true},
      {"hugo1987", 8, -1, 30, 150, 2650, true, true},
      {"hugo1987sg", 8, -1, 40, 96, 3850, true, true},
      {"hugo1992", 12, -1, 60, 90, 7050, true, true},
      {"rick", 6, -1, 45, 300, 3050, true, true},
      {"makar", 8, -1, 20, 72, 1680, true, true},
      {"redrick", 6, -1, 65, 300, 5130, true, true},
      {"mimigun", 100, -1, 35, 360, 18700, true, true},
      {"hvd", 10, -1, 23, 187.2, 2090, true, true},
      {"svd", 10, -1, 85, 420, 9310, true, true},
      {"hugo1987mg", 10, -1, 80, 60, 5650, true, true},
      {"bfgz", 50, -1, 60, 165, 17800, true, true},
      {"hammer", 5, -1, 50, 1500, 5140, true, true},
      {"gaus", 50, -1, 100, 180, 25410, true, true},
      {"digger", 1, -1, 40, 240, 2000, true, true},
      {"lasrick", 8, -1, 80, 108, 7480, true, true},
      {"lak90", 45, -1, 50, 264, 17420, true, true},
      {"rak2000", 45, -1, 45, 128, 14950, true, true},
      {"fantom_sb", 80, -1, 100, 106, 25600, true, true},
      {"lsvd", 4, -1, 200, 540, 13420, true, true},
      {"hugo2k", 10, -1, 80, 84, 9410, true, true},
      {"zhit", 9, -1, 30, 4, 0, false, false},
      {"bigdaddy", 100, -1, 30, 150, 0, false, false},
      {"avigun", 500, -1, 25, 600, 0, false, false},
      {"slowdaddy", 10, -1, 30, 150, 0, false, false},
      {"lgun", 15, 15, 100, 386.4, 0, true, false},
      {"dunne", 100, 0, 75, 360, 0, true, false},
      {"rapider", 5, 0, 0, 450, 0, true, false},
      {"fantom_tr", 120, 0, 230, 246, 0, true, false},
  };
  // The loop finds a row without a gun; this count finds a gun without a row.
  EXPECT_EQ(wp.weapons.size(), std::size(rows));
  for (const Row& r : rows) {
    WeaponPtr w = wp.Gun(r.name);
    ASSERT_TRUE(w) << r.name;
    FieldWeapon held(r.name);
    EXPECT_EQ(held.bullets_count, r.magazine) << r.name;
    EXPECT_EQ(held.bullets_balance, r.spare) << r.name;
    EXPECT_EQ(WeArePons::OneShootDamage(*w), r.damage) << r.name;
    // Ranges such as 187.2 or 386.4 have no exact double, so they are compared with a small
    // tolerance.
    EXPECT_NEAR(w->range, r.range, 1e-9) << r.name;
    EXPECT_EQ(w->price, r.price) << r.name;
    EXPECT_EQ(w->for_man, r.for_man) << r.name;
    EXPECT_EQ(w->shop, r.shop) << r.name;
    ASSERT_TRUE(w->barrel) << r.name;
    EXPECT_DOUBLE_EQ(w->barrel->x, w->barrel_x_add) << r.name;
  }
  std::vector<std::string> order;
  // The shop runs by rising price, not by table order: redrick at 5130 comes just before hammer at
  // 5140. A changed price can therefore move a gun in the list below.
  for (const WeaponPtr& w : wp.shop) order.push_back(w->name);
  const std::vector<std::string> expected = {"makar",  "digger", "hvd",     "hugo1987", "rick",      "hugo1987sg",
                                             "redrick", "hammer", "hugo1987mg", "ak",    "hugo1992",  "akblack",
                                             "lasrick", "svd",    "hugo2k",  "lsvd",     "rak2000",   "lak90",
                                             "bfgz",    "mimigun", "gaus",   "fantom_sb"};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(wp.MAX_DAMAGE, 400);
  EXPECT_DOUBLE_EQ(wp.MAX_RELOAD, 4);
  EXPECT_DOUBLE_EQ(wp.MIN_RELOAD, 0.6);
  EXPECT_DOUBLE_EQ(wp.MAX_RATE, 0.4);
  // Spreads, offsets and kinds that the tables set in other ways than Quick.
  EXPECT_NEAR(wp.Gun("rak2000")->scatter, 6 * M_PI / 180, 1e-12);
  EXPECT_NEAR(wp.Gun("bigdaddy")->scatter, M_PI / 8, 1e-12);
  EXPECT_EQ(wp.Gun("fantom_tr")->type, Weapon::TYPE_RAY);
  EXPECT_EQ(wp.Gun("zhit")->type, Weapon::TYPE_COLD);
  EXPECT_DOUBLE_EQ(wp.Gun("zhit")->shoor_reload, 0.25);
  EXPECT_DOUBLE_EQ(wp.Gun("avigun")->shoor_reload, 0.02);
  EXPECT_DOUBLE_EQ(wp.Gun("ak")->pic_off_x, 1 - 6.5);
  EXPECT_DOUBLE_EQ(wp.Gun("ak")->barrel_y_add, 13 - 12);
  EXPECT_DOUBLE_EQ(wp.Gun("digger")->shoor_reload, 0.2);  // Quick's default rate, 300 a minute
  // The hand pictures of every gun a hero can carry, and of no other.
  auto small = LoadWeaponSkins::GetAllWeaponSmall();
  // These are the 22 guns of the shop and the four that are carried but not sold: lgun, dunne,
  // rapider and fantom_tr.
  EXPECT_EQ(small.size(), 26u);
  EXPECT_FALSE(small.count("zhit"));
  EXPECT_TRUE(small.count("fantom_tr"));
}

TEST_F(WeaponsWorld, AutoFireDecidesSingleShotRatesButNotPrices) {
  Start(true);
  Game::user.Make();
  for (bool auto_fire : {false, true}) {
    Game::user->settings.auto_fire = auto_fire;
    // The setting takes effect while the guns are being built, so changing it needs a rebuild,
    // followed by the completion for the new guns.
    Game::wp->InitAll();
    FinishWeapons();
    const Weapon& hvd = *Game::wp->Gun("hvd");
    EXPECT_EQ(hvd.automatic, auto_fire);
    // With auto fire on, hvd gets a fixed 0.24 between shots. With it off, the rate of 450 a
    // minute counts: 60 / 450, about 0.133.
    EXPECT_DOUBLE_EQ(hvd.shoor_reload, auto_fire ? 0.24 : 60.0 / 450);
    // The price stays the same although the reload differs, so a player's setting cannot make a
    // gun cheaper.
    EXPECT_EQ(hvd.price, 2090);
    EXPECT_EQ(Game::wp->shop.size(), 22u);
    EXPECT_DOUBLE_EQ(Game::wp->Gun("ak")->shoor_reload, 0.1);  // automatic guns keep their own rate
  }
}

TEST_F(WeaponsWorld, PicturesDecideWhoCarriesAndWhoSells) {
  // The managers are made while the folder has no pictures yet. That works because the pictures
  // are looked up by FinishWeapons, after they have been written below.
  Start(false);
  Picture p(4, 3, 0xFF808080);
  AppPng("textures/weapon/ak.png", p);
  AppPng("textures/weapon_ui/ak.png", p);
  AppPng("textures/weapon/hvd.png", p);  // no shop picture
  AppPng("textures/weapon_ui/svd.png", p);  // no hand picture
  AppPng("textures/weapon/lgun.png", p);
  FinishWeapons();
  const WeArePons& wp = *Game::wp;
  // A gun needs its picture in textures/weapon to be carried, and also the one in
  // textures/weapon_ui to be sold.
  EXPECT_TRUE(wp.Gun("ak")->for_man && wp.Gun("ak")->shop);
  EXPECT_TRUE(wp.Gun("hvd")->for_man);
  EXPECT_FALSE(wp.Gun("hvd")->shop);
  EXPECT_FALSE(wp.Gun("svd")->for_man);  // and so not in the shop list below
  EXPECT_TRUE(wp.Gun("lgun")->for_man);
  EXPECT_FALSE(wp.Gun("makar")->for_man);
  ASSERT_EQ(wp.shop.size(), 1u);
  EXPECT_EQ(wp.shop[0]->name, "ak");
  EXPECT_EQ(wp.Gun("hvd")->price, 0);  // only sold guns are priced
  // This is ak's damage, the only gun sold. hvd with 23 and lgun with 100 hit harder and are
  // carried, but do not count.
  EXPECT_EQ(wp.MAX_DAMAGE, 20);
  // The three are ak, hvd and lgun; svd has only its shop picture.
  EXPECT_EQ(LoadWeaponSkins::GetAllWeaponSmall().size(), 3u);
}

TEST_F(WeaponsWorld, TradeInPrices) {
  Start(true);
  FinishWeapons();
  const WeArePons& wp = *Game::wp;
  // The price is the new gun's less 0.7 of the old one's, rounded up. A negative result is paid to
  // the player, and without an old gun the full price is due.
  struct Case {
    const char* new_gun;
    const char* old_gun;
    int price;
  };
  // In doubles, as the shop has always reckoned: 0.7 x 5710 is 3996.9999999999995, so one coin more.
  const Case cases[] = {{"akblack", "ak", 3274},        // 7270 - 3997, rounded up from 3273.0000000000005
                        {"ak", "ak", 1714},             // 5710 - 3997
                        {"makar", "fantom_sb", -16240},  // a gain: 1680 - 17920
                        {"hvd", "makar", 914},          // 2090 - 1176
                        {"rick", nullptr, 3050}};
  for (const Case& c : cases)
    EXPECT_EQ(WeArePons::GetRealPrice(*wp.Gun(c.new_gun), c.old_gun ? wp.Gun(c.old_gun).get() : nullptr), c.price)
        << c.new_gun << " for " << (c.old_gun ? c.old_gun : "none");
  // Guns made by hand allow prices that the table does not have, to test the rounding at its
  // edges.
  Weapon odd("odd"), old("old");
  odd.price = 100;
  old.price = 15;  // 100 - 10.5 = 89.5, rounded up
  EXPECT_EQ(WeArePons::GetRealPrice(odd, &old), 90);
  odd.price = 490;
  old.price = 700;  // 490 - 489.99999999999994
  EXPECT_EQ(WeArePons::GetRealPrice(odd, &old), 1);
  // Here 0.7 x 1000 is exactly 700 in doubles, so no remainder is rounded up. The pair before
  // leaves a tiny remainder and costs 1; whole-number arithmetic would change that result.
  odd.price = 700;
  old.price = 1000;
  EXPECT_EQ(WeArePons::GetRealPrice(odd, &old), 0);
}

TEST_F(WeaponsWorld, HeldGunsRebuildsAndRedefinitions) {
  Start(true);
  WeArePons& wp = *Game::wp;
  EXPECT_THROW(FieldWeapon("nogun"), std::invalid_argument);
  EXPECT_EQ(WeArePons::OneShootDamage(*wp.Gun("hugo1987")), 30);
  int old_id = wp.Gun("ak")->id;
  // Taking the highest id of the old table shows that a rebuild reuses none: each new gun must lie
  // above it.
  int max_before = 0;
  for (auto& [n, w] : wp.weapons) max_before = std::max(max_before, w->id);
  wp.InitAll();
  EXPECT_GT(wp.Gun("ak")->id, old_id);
  for (auto& [n, w] : wp.weapons) EXPECT_GT(w->id, max_before) << n;
  // Units made with a gun name hold it; an unknown name leaves them unarmed, with a logged error.
  Unit armed("x", 0, 0, 0, 1, false);
  armed.weapon = "lgun";
  Unit::GetUnitCopy(armed);
  auto held = MapServices::services.MakeWeapon("lgun", armed);
  ASSERT_TRUE(held);
  EXPECT_EQ(held->bullets_balance, 15);
  // The service answers null for the name that makes the FieldWeapon constructor throw.
  EXPECT_EQ(MapServices::services.MakeWeapon("nogun", armed), nullptr);
  // The gun sound sets by name; an unknown set leaves the gun silent.
  Game::sound.Make();
  // The sets are replaced with a known list because a gun's sound_id is the position of its set
  // there: heavy 0, laser 1, lite 2, middle 3.
  Game::sound->wepons.clear();
  for (const char* n : {"heavy", "laser", "lite", "middle"}) Game::sound->wepons.push_back(WeaponDuck{n, {}, {}, 0, 0});
  // The model is changed before the completion, which turns the names into ids.
  wp.Gun("bigdaddy")->sound_model = "thunder";
  FinishWeapons();
  EXPECT_EQ(wp.Gun("hvd")->sound_id, 0);
  EXPECT_EQ(wp.Gun("gaus")->sound_id, 1);
  EXPECT_EQ(wp.Gun("makar")->sound_id, 2);
  EXPECT_EQ(wp.Gun("ak")->sound_id, 3);
  EXPECT_EQ(wp.Gun("bigdaddy")->sound_id, -1);
}

TEST_F(WeaponsWorld, DefiningAGunTwiceKeepsOneAndSaysSo) {
  Start(true);
  // Quick defines a gun and leaves it in gun, from where it is kept for the comparison below.
  struct Twice : GunInitProto {
    explicit Twice(WeArePons& wp) : GunInitProto(wp) {
      Quick("ak", Bullet::BR_BIG, 0, 0, 0, 0, 0, 7);
      first = gun;
    }
    WeaponPtr first;
  };
  WeaponPtr before = Game::wp->Gun("ak");
  Twice t(*Game::wp);
  // The second definition changes the existing object, so a pointer taken earlier sees the new
  // values: the magazine goes from 30 to 7 and the reload from 0.1 to 0.2.
  EXPECT_EQ(t.first, before);
  EXPECT_EQ(before->bullets_in_case, 7);
  EXPECT_DOUBLE_EQ(before->shoor_reload, 0.2);
  EXPECT_EQ(Game::wp->weapons.size(), 30u);
  EXPECT_EQ(Count("Gun ak exist!"), 1);
}

TEST_F(WeaponsWorld, HeroesWithoutACarriableGunGetAFreeOne) {
  Start(true);
  // The completion decides which guns a hero can carry, so it must come before the heroes are
  // read.
  FinishWeapons();
  // zhit and bigdaddy are in the table but cannot be carried, nogun is unknown, and the last kind
  // is an empty field. All of them end in the same replacement.
  for (const char* stored : {"zhit", "nogun", "", "bigdaddy"}) {
    Uman u(0, "16760972,nudehead,nudebody,nudelegs," + std::string(stored) + ",-1,calm,0");
    EXPECT_TRUE(u.weapon == "ak" || u.weapon == "hugo1987" || u.weapon == "hvd") << stored << " -> " << u.weapon;
  }
  Uman keeps(0, "16760972,nudehead,nudebody,nudelegs,lgun,-1,calm,0");
  // Being carriable is enough to keep a gun: lgun is not sold, yet it stays.
  EXPECT_EQ(keeps.weapon, "lgun");
}
