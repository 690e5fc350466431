/*
 * Builds the skill table from a fixed list and publishes each skill's index through a static int,
 * so other code can write Skills::rich instead of a number. Ownership is saved and restored as a
 * string of 0 and 1 in table order. Which hero carries a skill is asked of Game::uman.
 */
#include "parts/skills/Skills.h"

#include "Game.h"
#include "parts/coins/Coiner.h"
#include "parts/uman/Umanity.h"

int Skills::shine = 0, Skills::deathex = 0, Skills::lucky = 0, Skills::reload = 0, Skills::critical = 0,
    Skills::jet_pack = 0, Skills::doctor = 0, Skills::chekgun = 0, Skills::double_gun = 0, Skills::fire = 0,
    Skills::field = 0, Skills::nobro = 0, Skills::rich = 0, Skills::gunman = 0, Skills::reborn = 0;
int Skills::TOTAL_SKILLS = 0;
bool Skills::REBORN_USED = false;
int Skills::COUNTER = 0;

namespace {
struct Def {
  const char* name;
  int tier;
  int* id;
};
// The position becomes the id, enters the price and fixes the skill's place in the ownership
// string. Reordering rows would therefore change prices and give saved strings another meaning.
const Def defs[] = {{"shine", 0, &Skills::shine},     {"deathex", 1, &Skills::deathex},
                    {"lucky", 1, &Skills::lucky},     {"reload", 1, &Skills::reload},
                    {"critical", 1, &Skills::critical}, {"jet_pack", 2, &Skills::jet_pack},
                    {"doctor", 2, &Skills::doctor},   {"chekgun", 2, &Skills::chekgun},
                    {"double_gun", 2, &Skills::double_gun}, {"fire", 2, &Skills::fire},
                    {"field", 3, &Skills::field},     {"nobro", 3, &Skills::nobro},
                    {"rich", 3, &Skills::rich},       {"gunman", 3, &Skills::gunman},
                    {"reborn", 6, &Skills::reborn}};
}  // namespace

Skills::Skills() {
  Game::skill.Enter(this);
  for (const Def& d : defs) skill_list.emplace_back(d.name, d.tier);
  TOTAL_SKILLS = static_cast<int>(skill_list.size());
  for (int i = 0; i < TOTAL_SKILLS; ++i) {
    *defs[i].id = i;
    // The base price plus a share growing with tier and id: shine costs 500, lucky (tier 1, id 2)
    // 500 + 500 * 1 * 2 = 1500, reborn (tier 6, id 14) 42500.
    skill_list[i].price = Coiner::BP_SKILL + Coiner::BP_SKILL * skill_list[i].tier * i;
  }
}

Skills::~Skills() {
  // The ids are 0 until a table is built: so they are again once it is gone.
  for (const Def& d : defs) *d.id = 0;
  TOTAL_SKILLS = 0;
  Game::skill.Leave(this);
}

int Skills::GetUnitBySkill(int id) const {
  int found = -1;
  if (!Game::uman) return found;
  for (int h = 0; h < 3; ++h)
    if (Game::uman->SkillOf(h) == id) found = h;
  return found;
}

bool Skills::OnUnit(int id) const { return GetUnitBySkill(id) >= 0; }

std::string Skills::GetPlayerSkillsX() const {
  std::string s;
  for (const Skill& k : skill_list) s += k.owned ? '1' : '0';
  return s;
}

void Skills::ReadPlayerSkills(const std::string& s) {
  // A skill beyond the end of a short string becomes not owned, and extra characters are ignored.
  for (size_t i = 0; i < skill_list.size(); ++i) skill_list[i].owned = i < s.size() && s[i] == '1';
}
