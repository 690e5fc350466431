/*
 * Applies a picked-up bonus at once, in the constructor, to the heroes, the controlled unit and
 * the level's coins. Simple kinds play a sound and call one helper, while QV combines healing,
 * score, coins and a gun. Missing parts of the game, such as sound, coins or the board, are
 * skipped and the rest still applies.
 */
#include "game_core/Bonus.h"

#include <string>
#include <vector>

#include "Game.h"
#include "amap/Data.h"
#include "amap/Unit.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/PlayerLogic.h"
#include "game_core/gui/DaddyGui.h"
#include "game_core/gui/DataBOard.h"
#include "parts/coins/Coiner.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Uman.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/FieldWeapon.h"
#include "playerdata/User.h"
#include "snd/SounDuck.h"
#include "sys/RoundRandom.h"
#include "sys/Sys.h"

namespace {
void PickUpSound(const std::string& name, const std::optional<MapPoint>& at) {
  if (at && Game::sound) Game::sound->GameSound(name, at->x, at->y);
}

// With a position the coins are added together with the point they came from; without one only the
// amount is passed.
void Coins(int amount, const std::optional<MapPoint>& at) {
  if (!Game::coiner) return;
  if (at)
    Game::coiner->AddToLevelCoins(amount, true, at->x, at->y);
  else
    Game::coiner->AddToLevelCoins(amount);
}

// Full health also puts out the fire, which would otherwise go on burning the healed unit.
void Heal(Unit& u) {
  u.hp = u.hp_basic;
  u.infire = 0;
}
}  // namespace

Bonus::Bonus(int kind, std::optional<MapPoint> position, std::shared_ptr<Uman> hero) {
  if (!PlayerLogic::Controlled()) return;  // the hero is dead and not back yet: the bonus is lost
  switch (kind) {
    case GUN:
      PickUpSound("gun", position);
      GetBonusGun(hero, false);
      break;
    case HEALTH:
      PickUpSound("hp", position);
      Health();
      break;
    case COINS:
      PickUpSound("gold", position);
      Coins(100, position);
      break;
    case QV:
      PickUpSound("chekpoint", position);
      QvBonus(position);
      break;
    default: break;
  }
}

// The doctor skill heals the unit of every hero, any other skill just the current hero's.
void Bonus::Health() {
  if (Game::uman) {
    if (Gh::CurrentUmanSkill() == Skills::doctor) {
      Game::uman->ForEachUman([](Uman& h) {
        if (h.unit) Heal(*h.unit);
      });
    } else if (UmanPtr h = Gh::CurrentUman(); h && h->unit) {
      Heal(*h->unit);
    }
  }
  // While driving, the controlled unit is the vehicle and not the hero's own unit, so it is healed
  // separately. On foot this may set the same values twice, which changes nothing.
  if (Unit* u = PlayerLogic::Controlled()) Heal(*u);
  if (Game::g && Game::g->gui && Game::g->gui->dataBoard) Game::g->gui->dataBoard->ShakeAll();
}

// Draws a gun and puts it in place of the one the hero's unit holds. Without the lucky skill it is
// "lgun"; lucky gives three even choices, or four when qv is set. With double_gun, 30 spare rounds
// become 60.
void Bonus::GetBonusGun(const std::shared_ptr<Uman>& hero, bool qv) {
  UmanPtr to = hero ? hero : Gh::CurrentUman();
  // The skills are always the current hero's, also when the gun goes to another hero.
  const int skill = Gh::CurrentUmanSkill();
  std::vector<std::string> guns = {"lgun"};
  if (skill == Skills::lucky) {
    guns.push_back("dunne");
    guns.push_back("rapider");
    if (qv) guns.push_back("fantom_tr");
  }
  const std::string& name = guns[size_t(RoundRandom::Int(0, int(guns.size()) - 1))];
  std::shared_ptr<FieldWeapon> w;
  // A weapon that cannot be built is logged and the hero keeps the old one, so a bad definition
  // does not end the round.
  try {
    w = std::make_shared<FieldWeapon>(name);
  } catch (const std::exception& e) {
    Sys::ErrorCatcher(SysError::Of(e), "Bonus gun " + name, "Bonus");
    return;
  }
  // Endless spare rounds stay endless.
  if (skill == Skills::double_gun && w->bullets_balance > 0) w->bullets_balance *= 2;
  if (to && to->unit) to->unit->w = w;
}

// Gives the whole package in one go and saves last, once the score, coins and gun have been handed
// out.
void Bonus::QvBonus(std::optional<MapPoint> at) {
  Health();
  Unit* u = PlayerLogic::Controlled();
  UmanPtr hero = u ? u->data.Get(Data::UMAN).UmanRef() : nullptr;
  if (!hero) hero = Gh::CurrentUman();  // driving: the vehicle holds no hero
  if (hero) hero->score += Uman::RANK_STEP;
  Coins(200, at);
  // With no hero passed, the gun goes to the current hero; true adds "fantom_tr" to a lucky hero's
  // choices.
  GetBonusGun(nullptr, true);
  if (Game::user) Game::user->Save(true);
}
