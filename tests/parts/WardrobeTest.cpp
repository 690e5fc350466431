/*
 * Checks how the wardrobe builds its three lists from fixed items, the list file and the pictures
 * on disk, and how heroes are then priced, dressed and given their effects. Garderob reads the
 * application folder when it is made, so a test with its own files must write them first. Items
 * are known by name: a hero holds only the names, and the wardrobe resolves them when it dresses
 * him or works out his effects.
 */
#include <set>

#include "parts/PartsWorld.h"

namespace {
struct WardrobeWorld : PartsWorld {
  static std::vector<std::string> Names(const std::vector<WearPtr>& list) {
    std::vector<std::string> out;
    for (const WearPtr& w : list) out.push_back(w->name);
    return out;
  }
};
}  // namespace

TEST_F(WardrobeWorld, ShippedItemsArePricedSortedAndTraded) {
  Start(true);
  Garderob& g = *Game::garderob;
  for (auto* list : {&g.heads, &g.bodys, &g.legs}) {
    ASSERT_GE(list->size(), 11u);
    EXPECT_TRUE((*list)[0]->Nude());
    for (size_t i = 0; i < list->size(); ++i) {
      const Wear& w = *(*list)[i];
      // Ids count within one slot, so the same id occurs in heads, bodys and legs.
      EXPECT_EQ(w.id, int(i)) << w.name;
      EXPECT_EQ(w.price, w.Nude() ? 0 : 60) << w.name;
      EXPECT_TRUE(w.free) << w.name;
      EXPECT_EQ(w.hp, 0);
    }
  }
  // Every fixed item has its picture in the shipped data, and the list file adds its own.
  for (const char* n : {"balk", "bf4", "hkust", "hf4", "laero", "lf4", "hcap", "bvest", "lshort"})
    EXPECT_TRUE(g.GetWearByName(n)) << n;
  EXPECT_EQ(g.GetWearByName("hcap")->type, Wear::HEAD);
  EXPECT_EQ(g.GetWearByName("bvest")->type, Wear::BODY);
  EXPECT_EQ(g.GetWearByName("lshort")->type, Wear::LEG);
  struct Case {
    const char *from, *to;
    int price;
  };
  // Half the old item's price is taken off the new one: 60 - 30 = 30 for bsht to walk. Going nude
  // gives 0 - 30 = -30, coins back, and an unknown old item is worth nothing.
  for (const Case& c : {Case{"bsht", "walk", 30}, Case{"nudebody", "walk", 60}, Case{"walk", "nudebody", -30},
                        Case{"unknown", "walk", 60}})
    EXPECT_EQ(g.GetNewWearPrice(c.from, c.to), c.price) << c.from << " -> " << c.to;
}

TEST_F(WardrobeWorld, ListFilePicturesAndPriceRule) {
  // The managers are left out here and made further down, once the list file and the pictures
  // exist.
  Start(false, false);
  Picture p(13, 13, 0xFF336699);
  // The list mixes cases: tags in either letter case, a blank name, a name without picture, an
  // unknown tag and a name with a path in it.
  App("wiki/clothes.xml",
      "<suits><head>hcap</head><HEAD>hbig</HEAD><head> </head><head>hnopic</head><Legs>lshort</Legs>"
      "<hat>hcap2</hat><body>../evil</body></suits>");
  for (const char* n : {"hcap", "hbig", "lshort", "hkust", "evil"}) AppPng("textures/uman/wear/" + std::string(n) + ".png", p);
  Game::coiner.Make();
  Game::wp.Make();
  Garderob& g = *Game::garderob.Make();
  Game::skill.Make();
  Game::uman.Make();
  EXPECT_EQ(Names(g.heads).front(), "nudehead");
  std::set<std::string> heads;
  for (const WearPtr& w : g.heads) heads.insert(w->name);
  // hkust is not in the list file; it is a fixed item that appears because its picture exists.
  EXPECT_EQ(heads, (std::set<std::string>{"nudehead", "hcap", "hbig", "hkust"}));
  EXPECT_EQ(Names(g.legs), (std::vector<std::string>{"nudelegs", "lshort"}));
  EXPECT_EQ(Names(g.bodys), (std::vector<std::string>{"nudebody"}));
  EXPECT_FALSE(g.GetWearByName("hnopic"));
  EXPECT_FALSE(g.GetWearByName("hcap2"));
  EXPECT_FALSE(g.GetWearByName("../evil"));
  // A hero line naming an item without picture wears the nude item of that slot.
  Uman u(0, "1,hnopic,bsht,lshort,ak,-1,,0");
  // bsht is known in the shipped data but has no picture in this folder, so the body falls back as
  // well.
  EXPECT_EQ(u.head, "nudehead");
  EXPECT_EQ(u.body, "nudebody");
  EXPECT_EQ(u.legs, "lshort");

  // The tier rule: a full-price item costs 250, a free one 60.
  WearPtr full = g.AddWear(Wear::HEAD, "crown", 20, true, false);
  WearPtr cheap = g.AddWear(Wear::HEAD, "rag", 20, true, true);
  EXPECT_EQ(full->hp, 20);
  EXPECT_TRUE(full->fire_proof);
  EXPECT_EQ(cheap->hp, 0);  // a free item never adds hit points or fire proofing
  EXPECT_FALSE(cheap->fire_proof);
}

TEST_F(WardrobeWorld, DressingFirstClothesAndEffects) {
  Start(true);
  Garderob& g = *Game::garderob;
  Uman u(0, "1,hkust,bsht,ljeans,ak,-1,calm,0");
  WearPtr before = g.WearDressToUman(u, *g.GetWearByName("walk"));
  ASSERT_TRUE(before);
  EXPECT_EQ(before->name, "bsht");
  EXPECT_EQ(u.body, "walk");
  u.head = "gone";
  // No item called gone exists, so there is nothing to hand back, yet the new head is still put
  // on.
  EXPECT_EQ(g.WearDressToUman(u, *g.GetWearByName("hcap")), nullptr);
  EXPECT_EQ(u.head, "hcap");

  int nude_heads = 0;
  for (int i = 0; i < 300; ++i) {
    g.FirstTimeWear(u);
    for (const std::string* n : {&u.head, &u.body, &u.legs}) {
      WearPtr w = g.GetWearByName(*n);
      ASSERT_TRUE(w && w->free) << *n;
    }
    EXPECT_EQ(g.GetWearByName(u.body)->type, Wear::BODY);
    EXPECT_EQ(g.GetWearByName(u.legs)->type, Wear::LEG);
    nude_heads += u.head == "nudehead";
  }
  // 0.3 plus the nude item's own share of the draw: about a third of the heads.
  EXPECT_GT(nude_heads, 60);
  // About 100 of the 300 heads are expected, with a spread of about 8, so these bounds leave ample
  // room for chance.
  EXPECT_LT(nude_heads, 160);

  g.AddWear(Wear::BODY, "armor", 15, true, false);
  g.AddWear(Wear::LEG, "greaves", 5, false, false);
  u.body = "armor";
  u.legs = "greaves";
  u.head = "unknown";
  // The unit must exist before WearUman, which puts the effects of the clothes on it.
  u.MakeUnit();
  g.WearUman(u);
  // The armor's 15 and the greaves' 5 come on top of 100; the unknown head adds nothing. The armor
  // alone is enough to make the unit fireproof.
  EXPECT_EQ(u.unit->hp_basic, 120);
  EXPECT_TRUE(u.unit->fireproof);
}
