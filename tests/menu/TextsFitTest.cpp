// Every raster text the player reads stays inside the box or button it stands on, in both languages at a
// full-screen 1920 x 1080 and in the 1344 x 756 window of that screen: the menu pages, the settings pages,
// the shops and their pop-ups, a round's HUD and its pop-ups. Bounds are those of the glyphs drawn (the
// glyphs a web view hides are left out), on the stage the frame is drawn from.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "MenuWorld.h"
#include "amap/Unit.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/gui/DaddyGui.h"
#include "game_core/gui/DataBOard.h"
#include "game_core/gui/GuiRound.h"
#include "game_core/gui/HeadLine.h"
#include "game_core/gui/MainBar.h"
#include "game_core/gui/star/Ammory.h"
#include "game_core/gui/swf_pops/BigString.h"
#include "game_core/gui/swf_pops/CallInfoPop.h"
#include "game_core/gui/swf_pops/CallMapPopUpBuilder.h"
#include "game_core/gui/swf_pops/CallweaponShop.h"
#include "game_core/gui/swf_pops/HeaderPopPop.h"
#include "game_core/gui/swf_pops/lockers/LockerPop.h"
#include "game_core/gui/swf_pops/lockers/PinLock.h"
#include "game_core/screen/Field.h"
#include "hard_inputs/AllChars.h"
#include "menu/Page.h"
#include "menu/elements/ButtonX.h"
#include "menu/elements/FilledCornersRect.h"
#include "menu/elements/FilledRect.h"
#include "menu/elements/ValSwitcher.h"
#include "menu/pages/CreditsPage.h"
#include "menu/pages/PlayMenu.h"
#include "menu/pages/UmanSettingPage.h"
#include "menu/pages/setting_pack/SetControls.h"
#include "menu/pages/setting_pack/SetGPad.h"
#include "menu/sw_parts/FaceChoiser.h"
#include "menu/sw_parts/GeneratorCover.h"
#include "menu/sw_parts/PixelFrame.h"
#include "menu/sw_parts/PixelFrameAndDo.h"
#include "menu/sw_parts/SeasonSelectMenu.h"
#include "menu/sw_parts/UmanSetter.h"
#include "menu/sw_parts/WeaponShop.h"
#include "menu/sw_parts/WearShopScreen.h"
#include "menu/sw_parts/pops/MenuWeaponShop.h"
#include "menu/sw_parts/pops/SkillPop.h"
#include "menu/web/WebView.h"
#include "parts/coins/Coiner.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/FieldWeapon.h"
#include "platform/display/Stage.h"
#include "platform/files/FileSystem.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/User.h"
#include "sys/Pixmage.h"
#include "sys/SwfStage.h"
#include "sys/fonts/RastTextField.h"

namespace {

struct Screen {
  const char* language;
  bool full;  // full screen 1920 x 1080; else the window of 70% of it
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.language << (s.full ? " 1920 x 1080" : " 1344 x 756"); }

std::string Show(const Rect2& r) {
  std::ostringstream s;
  s << "(" << r.x << ", " << r.y << " " << r.width << " x " << r.height << ")";
  return s.str();
}

bool Inside(const Rect2& in, const Rect2& room) {
  const double e = 1e-6;
  return in.x >= room.x - e && in.y >= room.y - e && in.x + in.width <= room.x + room.width + e &&
         in.y + in.height <= room.y + room.height + e;
}

bool Overlap(const Rect2& a, const Rect2& b) {
  const double e = 1e-6;
  return a.x + e < b.x + b.width && b.x + e < a.x + a.width && a.y + e < b.y + b.height && b.y + e < a.y + a.height;
}

Rect2 Union(const Rect2& a, const Rect2& b) {
  if (a.width <= 0 || a.height <= 0) return b;
  const double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const double x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

// A local rectangle of an object in stage space (the objects here are never rotated).
Rect2 OnStage(const DisplayObject& o, double x, double y, double w, double h) {
  Point2 a = o.LocalToGlobal({x, y}), b = o.LocalToGlobal({x + w, y + h});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// What is drawn, in drawing order: the boxes texts stand on (each with the room it leaves a text) and
// the texts.
class Drawn {
 public:
  struct Box {
    Rect2 bounds, room;
    std::string kind;
    int layer, sheet;
  };
  struct Text {
    Rect2 bounds;
    std::string text;
    size_t boxes_before;  // the boxes drawn before it
    int layer, sheet;
    std::vector<Rect2> beside;  // the pictures and buttons beside it in its widget (a text on no box)
  };
  std::vector<Box> boxes;
  std::vector<Text> texts;
  double screen_w = 0, screen_h = 0;

  // A text stands on the boxes of its own layer: the flat layer's backdrop, page and loader sub-layers and
  // the GPU layer are apart.
  void Walk(DisplayObject& o, const ButtonX* button = nullptr) {
    if (!o.visible || o.alpha <= 0) return;
    if (o.Parent() && (o.Parent()->AsStage() || dynamic_cast<SwfStage*>(o.Parent()))) ++layer_;
    if (auto* t = dynamic_cast<RastTextField*>(&o)) return AddText(*t);
    if (auto* b = dynamic_cast<ButtonX*>(&o)) button = b;
    const Rect2 lb = o.LocalBounds();
    const double w = lb.x + lb.width, h = lb.y + lb.height;
    if (dynamic_cast<PixelFrame*>(&o)) {
      // Inside the border (one pixel at the top and the sides, two at the bottom), a pixel clear at the sides.
      AddBox(o, w, h, {2, 1, w - 4, h - 3}, "button");
    } else if (dynamic_cast<FilledCornersRect*>(&o)) {
      AddBox(o, w, h, {2, 0, w - 4, h}, "box with cut corners");  // the cut corner and a pixel clear
    } else if (dynamic_cast<FilledRect*>(&o)) {
      AddBox(o, w, h, {1, 0, w - 2, h}, "box");
    } else if (auto* v = dynamic_cast<WebView*>(&o)) {
      AddBox(o, v->ViewWidth(), v->ViewHeight(), {0, 0, v->ViewWidth(), v->ViewHeight()}, "web view");
    }
    if (auto* f = dynamic_cast<PixelFrameAndDo*>(&o); f && button && button->text_face && f->face) {
      for (auto& c : f->Children())
        if (c != f->face) Walk(*c, button);
      if (f->face->visible && f->face->alpha > 0)
        texts.push_back(
            {f->face->GetBounds(), "the face of button \"" + button->name + "\"", boxes.size(), layer_, sheet_, {}});
      return;
    }
    if (o.IsContainer())
      for (auto& c : static_cast<DisplayContainer&>(o).Children()) Walk(*c, button);
  }

  // Every text outside its box or (standing on no box) off the screen or over a picture beside it, and
  // every two texts that run into each other.
  std::vector<std::string> Faults() const {
    std::vector<std::string> out;
    const Rect2 screen{0, 0, screen_w, screen_h};
    for (const Text& t : texts) {
      const Point2 c{t.bounds.x + t.bounds.width / 2, t.bounds.y + t.bounds.height / 2};
      const Box* on = nullptr;
      for (size_t i = t.boxes_before; i-- > 0;) {
        const Rect2& b = boxes[i].bounds;
        if (boxes[i].layer != t.layer || boxes[i].sheet != t.sheet) continue;
        if (c.x >= b.x && c.x <= b.x + b.width && c.y >= b.y && c.y <= b.y + b.height) {
          on = &boxes[i];
          break;
        }
      }
      if (on) {
        if (!Inside(t.bounds, on->room))
          out.push_back("\"" + t.text + "\" " + Show(t.bounds) + " leaves its " + on->kind + " " + Show(on->bounds));
        continue;
      }
      if (!Inside(t.bounds, screen)) out.push_back("\"" + t.text + "\" " + Show(t.bounds) + " leaves the screen");
      for (const Rect2& b : t.beside)
        if (Overlap(b, t.bounds)) out.push_back("\"" + t.text + "\" " + Show(t.bounds) + " runs under " + Show(b));
    }
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t j = 0; j < i; ++j)
        if (texts[i].layer == texts[j].layer && texts[i].sheet == texts[j].sheet &&
            Overlap(texts[i].bounds, texts[j].bounds))
          out.push_back("\"" + texts[i].text + "\" " + Show(texts[i].bounds) + " runs into \"" + texts[j].text + "\" " +
                        Show(texts[j].bounds));
    return out;
  }

 private:
  void AddBox(DisplayObject& o, double w, double h, Rect2 room, const std::string& kind) {
    Rect2 b = OnStage(o, 0, 0, w, h);
    if (b.width >= screen_w && b.height >= screen_h) {  // a pop-up's backdrop over what lies beneath
      ++sheet_;
      return;
    }
    boxes.push_back({b, OnStage(o, room.x, room.y, room.width, room.height), kind, layer_, sheet_});
  }
  void AddText(RastTextField& t) {
    Rect2 b{0, 0, 0, 0};
    for (auto& g : t.Children())
      if (g->visible) b = Union(b, g->GetBounds());
    if (b.width <= 0 || b.height <= 0) return;
    texts.push_back({b, t.GetText(), boxes.size(), layer_, sheet_, {}});
    if (!t.Parent()) return;
    for (auto& c : t.Parent()->Children())
      if (c.get() != &t && c->visible && c->alpha > 0 &&
          (dynamic_cast<Bitmap*>(c.get()) || dynamic_cast<SimpleButton*>(c.get())))
        texts.back().beside.push_back(c->GetBounds());
  }
  int layer_ = 0;
  int sheet_ = 0;  // backdrops drawn so far: what lies under one is hidden
};

struct TextsFit : MenuWorld, ::testing::WithParamInterface<Screen> {
  std::vector<std::string> faults;
  int checks = 0;

  void Configure(HeadlessOptions& o) override {
    o.language = GetParam().language;
    o.touchscreen = "finger";  // the controls page shows its touch rows too
    if (GetParam().full) FileSystem::WriteAtomic(run->User() + "settings.dat", R"({"screen_fullscreen":true})");
  }

  // Notes every text that does not fit, under the name of what is shown.
  void Check(const std::string& what) {
    ++checks;
    Drawn d;
    d.screen_w = Sys::screen->width;
    d.screen_h = Sys::screen->hight;
    d.Walk(*run->GetStage());
    for (const std::string& f : d.Faults()) faults.push_back(what + ": " + f);
  }
  void Page(int page, const std::string& what) {
    Go(page);
    Check(what);
  }
  template <class T>
  T* Current() {
    return dynamic_cast<T*>(Menu().Current().get());
  }
  template <class P>
  P* Pop() {
    auto& kids = Swf().content->Children();
    return kids.empty() ? nullptr : dynamic_cast<P*>(kids.back().get());
  }
  static DisplayObject* In(DisplayObject* root, const std::string& name) { return Find(root, name); }

  void MenuPages();
  void PlayPage();
  void HeroPage();
  void SettingsPages();
  void Round();
  void CheckHud(const std::string& what);
};

void TextsFit::MenuPages() {
  Check("the start notice");
  Page(Page::LOGOS, "the logo page");
  Page(Page::MAIN_MENU, "the main page");
  ClickOn("open");
  Check("the main page's open language flags");
  Page(Page::INFO, "the info page");
  Page(Page::CHEAT, "the keypad page");
  for (const char* key : {"_1", "_2", "_3", "_4", "_5", "_6"}) ClickOn(key);
  Check("the keypad page with digits typed");
  Page(Page::WIKI, "the wiki page");
  Page(Page::MP_TEST, "the network test page");
  Page(Page::CREDITS, "the credits");
  auto* credits = Current<CreditsPage>();
  ASSERT_NE(credits, nullptr);
  for (int slide = 0; slide < 40 && !credits->Finished(); ++slide) {
    Check("the credits, slide " + std::to_string(slide));
    const double ms = credits->SlideMs();
    for (int i = 0; i < int(ms / (1000.0 / 60)) + 2 && !credits->Finished(); ++i) Steps();
  }
  EXPECT_TRUE(credits->Finished());
  Check("the credits' last slide");
}

void TextsFit::PlayPage() {
  Page(Page::PLAY, "the play page");
  SeasonSelectMenu& carousel = *Current<PlayMenu>()->carousel;
  for (size_t i = 0; i < carousel.covers.size(); ++i) {
    const std::string what = "the play page's cover " + std::to_string(i);
    Check(what);
    if (auto* gen = dynamic_cast<GeneratorCover*>(carousel.Current())) {
      gen->OnClick("opn");
      Check(what + ", its description");
    } else if (In(carousel.Current(), "opn")) {
      ClickOn(In(carousel.Current(), "opn"));
      Check(what + ", its episodes");
    }
    carousel.Step(1);
  }
}

void TextsFit::HeroPage() {
  Skills& skills = *Game::skill;
  for (int coins : {0, 1000000}) {
    Game::coiner->Reset(coins);
    const std::string money = coins ? " with coins to spare" : " without coins";
    Game::uman->current_uman = 0;
    Page(Page::UNIT_SET, "the hero page" + money);
    UmanSetter& setter = *Current<UmanSettingPage>()->setter;
    for (const char* tab : {"head", "body", "legs"}) {
      setter.SectionClick(tab);
      auto* panel = dynamic_cast<WearShopScreen*>(setter.panel->GetChildAt(0).get());
      ASSERT_NE(panel, nullptr);
      for (int i = 0; i <= panel->max; ++i) {
        Check("the hero page's " + std::string(tab) + " " + std::to_string(i) + money);
        panel->SideClick("1");
      }
    }
    setter.FaceClick();
    auto* faces = dynamic_cast<FaceChoiser*>(setter.panel->GetChildAt(0).get());
    ASSERT_NE(faces, nullptr);
    for (int p = 0; p < faces->pages; ++p) {
      faces->BuildFrom(p);
      Check("the hero page's faces, page " + std::to_string(p));
    }
    setter.SkinColorClick();
    Check("the hero page's skin colours");

    setter.OnClick("weapon");
    WeaponShop& shop = *Pop<MenuWeaponShop>()->shop;
    for (int p = 0; p < shop.pages; ++p) {
      shop.ShowPage(p);
      Check("the weapon shop, page " + std::to_string(p) + money);
    }
    Pop<MenuWeaponShop>()->Close();

    // Every skill in every state: bought or not, carried by this hero, by another, by none.
    for (int owned = 0; owned < 2; ++owned) {
      for (Skill& k : skills.skill_list) k.owned = owned;
      for (int h = 0; h < 3; ++h) Game::uman->Hero(h)->skill = -1;
      for (int carrier : {-1, 0, 1}) {
        setter.OnClick("skill");
        auto* pop = Pop<SkillPop>();
        ASSERT_NE(pop, nullptr);
        for (size_t k = 0; k < skills.skill_list.size(); ++k) {
          if (carrier >= 0) Game::uman->Hero(carrier)->skill = int(k);
          if (carrier == 0) pop->uman->skill = int(k);
          pop->SetSkill(std::to_string(k));
          pop->ShakeIcons();
          pop->ShakeDesco();
          Check("the skill shop, skill " + std::to_string(k) + (owned ? " owned" : "") +
                (carrier < 0    ? ""
                 : carrier == 0 ? " on this hero"
                                : " on another hero") +
                money);
        }
        pop->Close();
        for (int h = 0; h < 3; ++h) Game::uman->Hero(h)->skill = -1;
        setter.u->skill = -1;
      }
    }
  }
}

void TextsFit::SettingsPages() {
  Page(Page::SETTINGS, "the settings list");
  Page(Page::SETTING_SOUND, "the sound page");
  Page(Page::SETTING_VIDEO, "the video page");
  for (const char* row : {"res", "qlt_light"}) {
    auto* r = dynamic_cast<ValSwitcher*>(Find(row));
    if (!r) continue;  // no window sizes in full screen
    for (size_t i = 0; i < r->values.size(); ++i) {
      Check("the video page's " + std::string(row) + " row at " + r->Shown());
      r->Step(1);
    }
  }
  Page(Page::SETTING_GAME, "the in-game page");
  // Every key name the rows can show.
  KCControls& keys = Game::user->keyboard;
  const KCControls kept = keys;
  std::vector<int> codes;
  for (const auto& [code, name] : AllChars().keys) codes.push_back(code);
  codes.push_back(0xFFFF);  // no name: "•"
  for (size_t at = 0; at < codes.size(); at += 9) {
    for (size_t i = 0; i < 9; ++i)
      *SetControls::Field(keys, SetControls::ACTIONS[i]) = unsigned(codes[(at + i) % codes.size()]);
    Page(Page::SETTING_CONTROL, "the controls page");
  }
  keys = kept;
  Game::user->settings.touch_input = true;
  Page(Page::SETTING_CONTROL, "the controls page with touch input");
  Page(Page::SETTING_CONTROL_PAD, "the touch-pad layout page");
  Page(Page::SETTING_CONTROL_CONTROLLER, "the game-pad page");
  auto* pads = Current<SetGPad>();
  ASSERT_NE(pads, nullptr);
  pads->Reset();
  for (int step = 1; step <= 12; ++step) {
    Check("the game-pad page at step " + std::to_string(step));
    if (step < 12) pads->StepPep();
  }
  Game::user->settings.touch_input = false;
}

// The HUD draws no raster text: its digits are pictures, which stay inside the main bar's back, and the
// bar and the heads row stay on the screen.
void TextsFit::CheckHud(const std::string& what) {
  Steps();  // the bar shows the counts of the frame
  ++checks;
  DataBOard& board = *Game::g->gui->dataBoard;
  const Rect2 screen{0, 0, double(Sys::screen->width), double(Sys::screen->hight)};
  ASSERT_TRUE(board.mainBar->HERE) << what;
  const Rect2 back = board.mainBar->back->GetBounds();
  for (const auto* cells : {&board.mainBar->ammory->clip, &board.mainBar->ammory->spare})
    for (const auto& c : *cells)
      if (!Inside(c->GetBounds(), back))
        faults.push_back(what + ": a digit " + Show(c->GetBounds()) + " leaves the bar " + Show(back));
  for (const DisplayObject* o :
       {static_cast<DisplayObject*>(board.mainBar.get()), static_cast<DisplayObject*>(board.headline.get())})
    if (!Inside(o->GetBounds(), screen)) faults.push_back(what + ": " + Show(o->GetBounds()) + " leaves the screen");
}

void TextsFit::Round() {
  Go(Page::PLAY);
  SeasonSelectMenu& carousel = *Current<PlayMenu>()->carousel;
  ClickOn(In(carousel.Current(), "opn"));
  ClickOn(In(carousel.Current(), "e1"));
  Check("the loading screen");
  for (int i = 0; i < 200 && !(Game::g && Game::g->logic && Game::g->gui && Game::g->gui->dataBoard); ++i) Steps();
  ASSERT_NE(Game::g, nullptr);
  GrubwickTheGame& g = *Game::g;
  Logic& l = *g.logic;
  Unit* hero = l.player_logic->mainunit.get();
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(hero->w, nullptr);
  // The digits of every count the cells show: blanks, short and long clips, thousands of spare rounds.
  for (auto [clip, spare] : {std::pair{0, -1}, std::pair{7, 45}, std::pair{100, 999}, std::pair{30, 1500}}) {
    hero->w->bullets_count = clip;
    hero->w->bullets_balance = spare;
    CheckHud("the HUD showing " + std::to_string(clip) + " and " + std::to_string(spare));
  }
  Check("the round");
  // From here on only the flat layer's texts are looked at: the field under the pop-ups, the slow part of
  // a frame, is left undrawn.
  g.field->visible = false;

  l.BackButton();
  Check("the pause pop-up");
  l.BackButton();
  const auto starter = g.roundStarter;
  g.roundStarter = std::make_shared<RoundStarter>(40, nullptr, 1);  // a generated map's "Next"
  g.roundStarter->back_to_editor = true;
  l.BackButton();
  Check("the pause pop-up of a generated map, back to the editor");
  l.BackButton();
  g.roundStarter = starter;

  CallMapPopUpBuilder mini(hero);
  Check("the mini map");
  l.BackButton();
  for (const auto& name : FileSystem::List(std::string(GW_SOURCE_DATA_DIR) + "textures/infos/")) {
    CallInfoPop(name.substr(0, name.size() - 4));
    Check("the info picture " + name);
    l.BackButton();
  }
  for (int coins : {0, 1000000}) {
    Game::coiner->Reset(coins);
    auto shop = std::make_shared<CallweaponShop>();
    ASSERT_TRUE(IngamePopMenu::Show(shop));
    for (int p = 0; p < shop->shop->pages; ++p) {
      shop->shop->ShowPage(p);
      Check("the round's weapon shop, page " + std::to_string(p) + (coins ? " with coins" : " without coins"));
    }
    l.BackButton();
  }
  for (const char* key : {"ed_cln_wrn", "door_note", "zt_vault_note", "zt_crash"}) {
    l.Pause(true);
    IngamePopMenu::Show(std::make_shared<BigString>(key));
    Check(std::string("the long text ") + key);
    l.BackButton();
  }
  l.Pause(true);
  IngamePopMenu::Show(LockerPop::Make(std::make_shared<PinLock>("pin_1", "1907"), nullptr));
  Check("the PIN lock");
  l.BackButton();
  for (const char* header : {HeaderPopPop::FAIL, HeaderPopPop::REBORN}) {
    HeaderPopPop::Make(header);
    Check(std::string("the header ") + header);
  }
  l.EndRound();
  Check("the death pop-up");
  g.RunRound();
  Steps(5);
  Game::coiner->AddToLevelCoins(540);
  Game::g->logic->WinGame();
  Steps(70);  // the count reaches the round's coins
  Check("the victory pop-up");
}

TEST_P(TextsFit, EveryTextStaysInItsBox) {
  const int w = GetParam().full ? 1920 : 1344, h = GetParam().full ? 1080 : 756;
  ASSERT_EQ(Sys::screen->width, w);
  ASSERT_EQ(Sys::screen->hight, h);
  MenuPages();
  PlayPage();
  HeroPage();
  SettingsPages();
  Round();
  EXPECT_GT(checks, 100);
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Screens, TextsFit,
                         ::testing::Values(Screen{"en", true}, Screen{"ru", true}, Screen{"en", false},
                                           Screen{"ru", false}),
                         [](const auto& i) {
                           return std::string(i.param.language) + (i.param.full ? "_1920x1080" : "_1344x756");
                         });
}  // namespace
