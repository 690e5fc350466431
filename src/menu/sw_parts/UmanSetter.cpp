/*
 * Builds the hero page from two heroes: real_u, which is saved, and its clone u, from which the
 * picture, hit points, gun and skill are drawn. Five containers are made once in the constructor;
 * each region's Build method empties its own container and fills it again, so a change redraws
 * just the regions it touches. Clicks land in handlers that change u, or both heroes, and then
 * rebuild. The panel holds one thing at a time: the wear shop of the tab in section, the face
 * chooser or the colour picker, the last two with section empty.
 */
#include "menu/sw_parts/UmanSetter.h"

#include "Game.h"
#include "amap/Unit.h"
#include "menu/elements/BitmapFast.h"
#include "menu/elements/ButtonX.h"
#include "menu/elements/FilledRect.h"
#include "menu/sw_parts/ColorClickerIn.h"
#include "menu/sw_parts/FaceChoiser.h"
#include "menu/sw_parts/IconButton.h"
#include "menu/sw_parts/PriceLine.h"
#include "menu/sw_parts/WearShopScreen.h"
#include "menu/sw_parts/pops/MenuWeaponShop.h"
#include "menu/sw_parts/pops/SkillPop.h"
#include "parts/coins/Coiner.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Garderob.h"
#include "playerdata/User.h"
#include "sys/fonts/RastTextField.h"
#include "sys/fonts/TextFit.h"

namespace {
void Save() {
  if (Game::user) Game::user->Save();
}

// A filled box with an object centred in it.
SpritePtr Box(double w, double h, const DisplayObjectPtr& inside) {
  // Text is fitted first, because the centring below reads its size: an object 30 wide in a box 42
  // wide lands at x 6.
  if (std::dynamic_pointer_cast<RastTextField>(inside)) TextFit::Into(*inside, w - 2, h);
  auto box = std::make_shared<DisplayContainer>();
  box->AddChild(std::make_shared<FilledRect>(w, h, UmanSetter::BOX));
  if (inside) {
    inside->x = (w - inside->Width()) / 2;
    inside->y = (h - inside->Height()) / 2;
    box->AddChild(inside);
  }
  return box;
}

std::shared_ptr<RastTextField> Line(const std::string& text) {
  auto t = RastTextField::Make("");
  t->Text(text);
  return t;
}
}  // namespace

std::string UmanSetter::Worn(const Uman& hero, int type) {
  return type == Wear::HEAD ? hero.head : type == Wear::BODY ? hero.body : hero.legs;
}

// A number outside the skill list, -1 included, gives the picture named none.
std::string UmanSetter::SkillPicture(int skill) {
  const bool known = Game::skill && skill >= 0 && skill < int(Game::skill->skill_list.size());
  return "textures/uman/skills/" + (known ? Game::skill->skill_list[size_t(skill)].name : std::string("none")) + ".png";
}

// Only makes the empty regions; filling them needs weak_from_this(), which is still empty while
// the constructor runs, so Build has to follow once a shared_ptr owns the widget.
UmanSetter::UmanSetter(UmanPtr hero) : real_u(std::move(hero)) {
  if (real_u) {
    // A skill number that names no skill is no skill, and shows as such.
    if (!Game::skill || real_u->skill < -1 || real_u->skill >= int(Game::skill->skill_list.size())) real_u->skill = -1;
    u = real_u->Clone();
  }
  stats = std::make_shared<DisplayContainer>();
  weapon = std::make_shared<DisplayContainer>();
  weapon->x = RIGHT_X;
  tabs = std::make_shared<DisplayContainer>();
  tabs->x = RIGHT_X;
  tabs->y = 34;
  panel = std::make_shared<DisplayContainer>();
  panel->x = RIGHT_X;
  panel->y = PANEL_Y;
  faces = std::make_shared<DisplayContainer>();
  faces->x = FACE_X;
  for (auto& region : {stats, weapon, tabs, panel, faces}) AddChild(region);
}

// The preview's unit holds the preview in its data, as every hero's unit does: let go of that pair, or
// each visit of the page would keep its preview for the rest of the run.
UmanSetter::~UmanSetter() {
  if (u) u->Drop();
}

std::shared_ptr<UmanSetter> UmanSetter::Make(UmanPtr hero) {
  auto setter = std::make_shared<UmanSetter>(std::move(hero));
  setter->Build();
  return setter;
}

void UmanSetter::Build() {
  if (!u) return;
  BuildIcons();
  BuildWeapon();
  BuildClickers();
  BuildSection();
  BuildFaceColumn();
}

// The four boxes stack with a pixel between them: 0 to 11, 12 to 54, 55 to 66, and the rank from
// 67.
void UmanSetter::BuildIcons() {
  stats->RemoveChildren();
  PicturePtr pic = u->MenuIcon();  // first: a new look remakes the preview's unit
  auto bitmap = std::make_shared<Bitmap>(pic);
  bitmap->scale_x = bitmap->scale_y = 2;
  icon = bitmap;
  const int hp = u->unit ? int(u->unit->hp_basic) : 0;
  auto hp_box = Box(STATS_W, 11, Line(std::to_string(hp) + PriceLine::HEART));
  hp_box->name = "hp";
  auto icon_box = Box(STATS_W, 42, bitmap);
  icon_box->y = 12;
  auto coins_box = Box(STATS_W, 11, Line(std::to_string(Game::coiner ? Game::coiner->Get() : 0) + PriceLine::COIN));
  coins_box->name = "coins";
  coins_box->y = 55;
  auto stripe = std::make_shared<BitmapFast>(RankPicture(u->GetRank()));
  auto rank_box = Box(STATS_W, 30, stripe->picture ? stripe : nullptr);
  rank_box->name = "rank";
  rank_box->y = 67;
  for (auto& b : {hp_box, icon_box, coins_box, rank_box}) stats->AddChild(b);
}

void UmanSetter::BuildWeapon() {
  weapon->RemoveChildren();
  auto b = std::make_shared<ButtonX>("weapon", [this](const std::string& n) { OnClick(n); }, 87, 33,
                                     std::make_shared<BitmapFast>("textures/weapon_ui/" + u->weapon + ".png"));
  weapon->AddChild(b);
}

// Buttons are 20 wide and 21 apart, so the three default tabs sit at 0, 21 and 42 and the skill
// button follows at 63. The tabs are remade to move the highlight.
void UmanSetter::BuildClickers() {
  tabs->RemoveChildren();
  double x = 0;
  for (const std::string& tab : sections) {
    auto b = std::make_shared<ButtonX>(tab, [this](const std::string& n) { SectionClick(n); }, 20, 20,
                                       std::make_shared<BitmapFast>("gui/icons/" + tab + ".png"),
                                       tab == section ? 0xFFD400 : 0xFFFFFF);
    b->x = x;
    x += 21;
    tabs->AddChild(b);
  }
  auto skill = std::make_shared<ButtonX>("skill", [this](const std::string& n) { OnClick(n); }, 20, 20,
                                         std::make_shared<BitmapFast>(SkillPicture(u->skill)));
  skill->x = x;
  tabs->AddChild(skill);
}

void UmanSetter::BuildSection() {
  panel->RemoveChildren();
  // Slot types count from 1 in the order of sections: "legs" at place 2 gives type 3. An empty
  // section matches nothing, stays 0 and leaves the panel bare.
  int type = 0;
  for (size_t i = 0; i < sections.size(); ++i)
    if (sections[i] == section) type = int(i) + 1;
  if (!type) return;
  std::weak_ptr<DisplayObject> self = weak_from_this();
  // The shop calls back from its own constructor with the item it shows, buy false, so making it
  // already dresses the preview and rebuilds the icons.
  auto shop = std::make_shared<WearShopScreen>(Worn(*u, type), Worn(*real_u, type), [self](const WearPtr& w, bool buy) {
    if (auto hold = self.lock()) static_cast<UmanSetter*>(hold.get())->WearSwitchClick(w, buy);
  });
  panel->AddChild(shop);
}

void UmanSetter::BuildFaceColumn() {
  faces->RemoveChildren();
  const uint32_t skin = u->skin & 0xFFFFFFu;
  auto face = std::make_shared<IconButton>("face", [this] { FaceClick(); }, skin, 0xFFD400, 16, 16);
  faces->AddChild(face);
  auto skin_b = std::make_shared<ButtonX>("skin", [this] { SkinColorClick(); }, 16, 16,
                                          std::make_shared<FilledRect>(8, 8, skin), skin, 0xFFD400);
  skin_b->y = 17;
  faces->AddChild(skin_b);
}

void UmanSetter::WearSwitchClick(const WearPtr& wear, bool buy) {
  // The reference held here keeps the widget alive until the handler returns, whatever the calls
  // below release.
  auto hold = weak_from_this().lock();
  Garderob* g = Game::garderob;
  if (!wear || !g || !u) return;
  if (!buy) {
    g->WearDressToUman(*u, *wear);
    BuildIcons();
    return;
  }
  // The price is reckoned again from what the saved hero wears now: a second click, or coins that
  // changed meanwhile, buy nothing.
  const std::string worn = Worn(*real_u, wear->type);
  const int price = g->GetNewWearPrice(worn, wear->name);
  const int coins = Game::coiner ? Game::coiner->Get() : 0;
  // The item already worn is refused whatever its price. With 50 coins and a price of 60 the
  // difference is -10 and nothing changes; at exactly 60 coins the purchase goes through and
  // leaves 0.
  if (worn != wear->name && Game::coiner && coins - price >= 0) {
    Game::coiner->Add(-price);
    g->WearDressToUman(*u, *wear);
    g->WearDressToUman(*real_u, *wear);
    Save();
  }
  BuildSection();
  BuildIcons();
}

void UmanSetter::SwitchFace(const std::string& face) {
  auto hold = weak_from_this().lock();
  real_u->face = face;
  u->face = face;
  Save();
  BuildIcons();
}

void UmanSetter::ColorClick(uint32_t colour) {
  auto hold = weak_from_this().lock();
  real_u->skin = colour;
  u->skin = colour;
  Save();
  BuildFaceColumn();
  BuildIcons();
}

// The weapon pop-up was given real_u, so the gun travels from the saved hero to the preview; the
// skill pop-up gets u, and SkillBuy copies the other way.
void UmanSetter::WeaponBuy() {
  auto hold = weak_from_this().lock();
  u->weapon = real_u->weapon;
  u->MakeUnit();  // the preview's unit carries the new gun
  BuildWeapon();
  // After MakeUnit, because the hit points box reads u->unit.
  BuildIcons();
}

void UmanSetter::SkillBuy() {
  auto hold = weak_from_this().lock();
  real_u->skill = u->skill;
  Save();
  // The hit points follow the skill at once (a skill such as "critical" changes them).
  u->MakeUnit();
  BuildIcons();
  BuildClickers();
}

void UmanSetter::SectionClick(const std::string& name) {
  auto hold = weak_from_this().lock();
  // A click on the open tab keeps the shop and its place in the list. After the face or colour
  // panel section is empty, so the same tab opens again.
  if (name == section) return;
  section = name;
  BuildClickers();
  BuildSection();
}

void UmanSetter::OnClick(const std::string& name) {
  auto hold = weak_from_this().lock();
  std::weak_ptr<DisplayObject> self = weak_from_this();
  if (name == "weapon") {
    MenuPop::Make<MenuWeaponShop>(real_u, [self] {
      if (auto h = self.lock()) static_cast<UmanSetter*>(h.get())->WeaponBuy();
    });
  } else if (name == "skill") {
    MenuPop::Make<SkillPop>(u, [self] {
      if (auto h = self.lock()) static_cast<UmanSetter*>(h.get())->SkillBuy();
    });
  }
}

void UmanSetter::FaceClick() {
  auto hold = weak_from_this().lock();
  // Cleared before BuildClickers, so that no tab is highlighted while the faces are shown;
  // choosing a face leaves this panel open.
  section = "";
  panel->RemoveChildren();
  BuildClickers();
  std::weak_ptr<DisplayObject> self = weak_from_this();
  panel->AddChild(std::make_shared<FaceChoiser>(
      [self](const std::string& f) {
        if (auto h = self.lock()) static_cast<UmanSetter*>(h.get())->SwitchFace(f);
      },
      u->skin, u->face));
}

void UmanSetter::SkinColorClick() {
  auto hold = weak_from_this().lock();
  section = "";
  panel->RemoveChildren();
  BuildClickers();
  std::weak_ptr<DisplayObject> self = weak_from_this();
  panel->AddChild(std::make_shared<ColorClickerIn>([self](uint32_t c) {
    if (auto h = self.lock()) static_cast<UmanSetter*>(h.get())->ColorClick(c);
  }));
}
