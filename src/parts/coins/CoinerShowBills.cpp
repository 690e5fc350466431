/*
 * Builds the price report in the constructor, section by section, and prints it in one go at the
 * end. It reads the skill and weapon tables through Game, so these must exist beforehand for their
 * prices to appear.
 */
#include "parts/coins/CoinerShowBills.h"

#include "Game.h"
#include "parts/skills/Skills.h"
#include "parts/weapons/WeArePons.h"
#include "sys/Sys.h"
#include "sys/dev/DevKit.h"

CoinerShowBills::CoinerShowBills() {
  // With the switch off, report stays empty and nothing is printed.
  if (!DevKit::On("CoinerShowBills")) return;
  Sys::Out("COINER COST CENTER", "CoinerShowBills");
  const std::string rule(37, '-');
  auto line = [this](const std::string& l) { report += l + "\n"; };
  auto headline = [&](const std::string& title) {
    line(std::string(37, '='));
    line(title);
    line(rule);
  };
  headline("Mid season revenu");
  line("One season " + std::to_string(SEASON_REVENUE) + "$");
  // 4 seasons of 36840 make 147360.
  line("All seasons " + std::to_string(SEASONS * SEASON_REVENUE) + "$");
  headline("Skills");
  long long sum = 0;
  if (Game::skill)
    for (size_t id = 1; id < Game::skill->skill_list.size(); ++id) {
      const Skill& s = Game::skill->skill_list[id];
      line(s.name + ": " + std::to_string(s.price) + "$");
      sum += s.price;
    }
  line(rule);
  line("All skills: " + std::to_string(sum) + "$");
  headline("Guns");
  if (Game::wp)
    for (const WeaponPtr& w : Game::wp->shop) line(w->name + " " + std::to_string(w->price));
  Sys::Print(report);
}
