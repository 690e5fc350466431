/*
 * Keeps one selected index, `now`, over the list in Game::skill and draws the grid and the panel
 * anew from it. Icon clicks go to SetSkill; clicks on the panel's button go to Action, which
 * checks the state, changes the hero's skill, runs the callback and then closes the pop-up or
 * redraws it. ShakeIcons must run before ShakeDesco, because the panel is placed and sized by the
 * grid's width and height.
 */
#include "menu/sw_parts/pops/SkillPop.h"

#include <cstdlib>

#include "Game.h"
#include "menu/elements/ButtonX.h"
#include "menu/elements/FilledCornersRect.h"
#include "menu/sw_parts/PriceLine.h"
#include "parts/coins/Coiner.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Umanity.h"
#include "platform/files/FileSystem.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/fonts/RastTextField.h"
#include "sys/fonts/TextFit.h"

namespace {
int Total() { return Game::skill ? int(Game::skill->skill_list.size()) : 0; }
// Does not check the range; callers pass an id below Total().
std::string NameOf(int id) { return Game::skill ? Game::skill->skill_list[size_t(id)].name : ""; }

// A skill without an image file of its own gets none.png. The result is null when there is no disk
// or the picture cannot be opened.
DisplayObjectPtr SkillPicture(int id) {
  std::string path = "textures/uman/skills/" + NameOf(id) + ".png";
  if (!Sys::disk || !FileSystem::IsFile(Sys::disk->folder_app + path)) path = "textures/uman/skills/none.png";
  PicturePtr p = Sys::disk ? Sys::disk->OpenPng(Sys::disk->folder_app + path) : nullptr;
  return p ? std::make_shared<Bitmap>(p) : nullptr;
}
}  // namespace

bool SkillPop::Owned(int id) { return Game::skill && id >= 0 && id < Total() && Game::skill->skill_list[size_t(id)].owned; }

int SkillPop::PriceOf(int id) { return Game::skill && id >= 0 && id < Total() ? Game::skill->skill_list[size_t(id)].price : 0; }

SkillPop::SkillPop(UmanPtr hero, std::function<void()> on_change) : uman(std::move(hero)), on(std::move(on_change)) {
  // An index outside the list, such as the -1 of a hero without a skill, selects the first skill.
  now = uman && uman->skill >= 0 && uman->skill < Total() ? uman->skill : 0;
}

void SkillPop::Build() {
  skillg = std::make_shared<DisplayContainer>();
  desco = std::make_shared<DisplayContainer>();
  keep->AddChild(skillg);
  keep->AddChild(desco);
  ShakeIcons();
  ShakeDesco();
}

SkillPop::State SkillPop::StateOf(int id) const {
  if (Owned(id)) {
    // The hero's own skill is tested first, which leaves OTHER_CARRIES for a skill that OnUnit
    // reports while this hero has a different one.
    if (uman && uman->skill == id) return CARRIED;
    if (Game::skill && Game::skill->OnUnit(id)) return OTHER_CARRIES;
    return FREE;
  }
  const int coins = Game::coiner ? Game::coiner->Get() : 0;
  // A price equal to the coins still counts: with 50 coins a skill at 50 is AFFORDABLE and one at
  // 51 TOO_DEAR.
  return PriceOf(id) <= coins ? AFFORDABLE : TOO_DEAR;
}

void SkillPop::ShakeIcons() {
  skillg->RemoveChildren();
  for (int id = 0; id < Total(); ++id) {
    // Later tests override earlier ones, so the selected skill shows SELECTED_FRAME even when the
    // hero carries it.
    uint32_t face = DEFAULT_FACE, frame = 0;
    if (Owned(id)) face = OWNED_FACE;
    if (Game::skill->OnUnit(id)) face = CARRIED_FACE;
    if (uman && uman->skill == id) frame = HERO_FRAME;
    if (id == now) frame = SELECTED_FRAME;
    auto b = std::make_shared<ButtonX>(std::to_string(id), [this](const std::string& n) { SetSkill(n); }, CELL, CELL,
                                       SkillPicture(id), face, 0xFFD400, 0, frame);
    // Cells are CELL + 1 = 23 apart: id 7 falls in column 2 of row 1, at x 46 and y 23.
    b->x = (id % COLUMNS) * (CELL + 1);
    b->y = (id / COLUMNS) * (CELL + 1);
    skillg->AddChild(b);
  }
}

void SkillPop::ShakeDesco() {
  desco->RemoveChildren();
  if (now < 0 || now >= Total()) return;
  // The panel shrinks as the grid grows and its bottom edge stays put: a grid 68 high gives a
  // panel 39 high at y 69, ending at 108.
  const double w = skillg->Width(), h = PANEL_BOTTOM - skillg->Height();
  desco->y = skillg->Height() + 1;
  state = StateOf(now);
  uint32_t colour = 0xFFFFFF;
  if (Game::skill->OnUnit(now)) colour = 0xC6FFAE;
  if (uman && uman->skill == now) colour = 0xFFD400;
  desco->AddChild(std::make_shared<FilledCornersRect>(colour, w, h));
  const std::string name = NameOf(now);
  auto header = RastTextField::Make("skill_" + name, 0, 0, RastFontStyle("", 0x3D0300));
  header->name = "header";
  header->x = 2;
  header->y = 1;
  TextFit::Into(*header, w - 4, 12);
  desco->AddChild(header);
  std::string line = "skill_desc_" + name;
  // For a carried skill a status phrase takes the place of the description.
  if (state == CARRIED) line = "yours_wear";
  if (state == OTHER_CARRIES) line = "eqp_other";
  auto body = RastTextField::Make(line, 0, 0, RastFontStyle("", 0));
  body->name = "body";
  TextFit::Into(*body, w - 4, 0, 0.75);
  body->x = 2;
  body->y = 13;
  desco->AddChild(body);

  // The button's name is its command: the click hands it to Action, which chooses by it what to
  // do.
  auto button = [&](const std::string& bname, const DisplayObjectPtr& face) {
    auto b = std::make_shared<ButtonX>(bname, [this](const std::string& n) { Action(n); }, int(w - 4), 15, face);
    b->x = 2;
    b->y = h - 2 - 15;
    desco->AddChild(b);
  };
  auto phrase = [](const std::string& key) { return RastTextField::Make(key, 0, 0, RastFontStyle("", 0)); };
  switch (state) {
    case CARRIED: button("take_off", phrase("take_off")); break;
    case OTHER_CARRIES: button("switch_it", phrase("switch_it")); break;
    case FREE: button("take_on", phrase("take_on")); break;
    case AFFORDABLE:
      button("x_" + std::to_string(now), std::make_shared<PriceLine>(PriceOf(now), 0, "buy_for"));
      break;
    case TOO_DEAR: {
      // This state gets a price and no button, so the panel offers no action.
      auto price = std::make_shared<PriceLine>(PriceOf(now), 0xF15738);
      price->name = "price";
      price->x = (w - price->Width()) / 2;
      price->y = h - 4 - price->Height();
      desco->AddChild(price);
      break;
    }
  }
}

void SkillPop::SetSkill(const std::string& id) {
  auto hold = weak_from_this().lock();
  // The number is read before ShakeIcons removes the button whose click is being handled.
  int pick = std::atoi(id.c_str());
  if (pick == now || pick < 0 || pick >= Total()) return;
  now = pick;
  ShakeIcons();
  ShakeDesco();
}

bool SkillPop::Buy() {
  // All conditions are tested before the first change, so a refusal leaves coins, ownership and
  // hero as they were. A bought skill goes straight onto the hero in place of the one he carried.
  if (!Game::skill || !Game::coiner || !uman || Owned(now)) return false;
  const int price = PriceOf(now);
  if (price > Game::coiner->Get()) return false;
  Game::skill->skill_list[size_t(now)].owned = true;
  Game::coiner->Add(-price);
  uman->skill = now;
  return true;
}

void SkillPop::Action(const std::string& name) {
  auto hold = weak_from_this().lock();  // closing takes the pop-up off the page
  if (!uman || !Game::skill) return;
  const State at = StateOf(now);
  bool close = true;
  // Only the prefix matters here: Buy takes the skill in `now`, not the number after "x_".
  if (name.rfind("x_", 0) == 0) {
    // The state is looked at again: a second click, or coins that changed meanwhile, buy nothing.
    if (at != AFFORDABLE || !Buy()) {
      ShakeIcons();
      ShakeDesco();
      return;
    }
  } else if (name == "take_off" && at == CARRIED) {
    uman->skill = -1;
    close = false;
  } else if (name == "take_on" && at == FREE) {
    uman->skill = now;
  } else if (name == "switch_it" && at == OTHER_CARRIES) {
    int other = Game::skill->GetUnitBySkill(now);
    // The two heroes trade. If this hero has skill 2 and takes 5, the other ends with 2; if this
    // hero had -1, the other is left without one. This must come before uman->skill is
    // overwritten.
    if (UmanPtr o = Game::uman ? Game::uman->Hero(other) : nullptr) {
      if (o->id != uman->id) o->skill = uman->skill;
    }
    uman->skill = now;
  } else {
    // A name that does not fit the present state changes nothing and runs no callback.
    return;
  }
  if (on) on();
  // Taking a skill off leaves the pop-up open and redrawn, so another can be chosen.
  if (close) {
    Close();
  } else {
    ShakeIcons();
    ShakeDesco();
  }
}
