/*
 * Keeps the coin total as three parts whose sum is the value, and counts the coins of the running
 * round apart from it. Changes to the total pass through Reset, which splits it anew; round coins
 * ask the PartsServices hooks whether they count. Sums are formed in long long and clamped to the
 * int range.
 */
#include "parts/coins/Coiner.h"

#include <climits>
#include <cmath>

#include "Game.h"
#include "parts/PartsServices.h"
#include "parts/skills/Skills.h"
#include "parts/PartsServices.h"
#include "sys/RoundRandom.h"

namespace {
double Unit() { return RoundRandom::Num(); }
}  // namespace

Coiner::Coiner() { Game::coiner.Enter(this); }
Coiner::~Coiner() {
  Game::coiner.Leave(this);
}

int Coiner::Clamp(long long v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

void Coiner::Reset(int v) {
  int c1 = static_cast<int>(std::ceil(static_cast<double>(v) * Unit()));
  long long rest = static_cast<long long>(v) - c1;
  int c2 = static_cast<int>(std::ceil(static_cast<double>(rest) * Unit()));
  cnr_[0] = c1;
  cnr_[1] = c2;
  cnr_[2] = static_cast<int>(rest - c2);
}

int Coiner::Get() const { return Clamp(static_cast<long long>(cnr_[0]) + cnr_[1] + cnr_[2]); }

void Coiner::Add(int value) { Reset(Clamp(static_cast<long long>(Get()) + value)); }

void Coiner::Parts(int* c1, int* c2, int* c3) const {
  *c1 = cnr_[0];
  *c2 = cnr_[1];
  *c3 = cnr_[2];
}

void Coiner::AddToLevelCoins(double val, bool add_fx, double x, double y, bool tunnel) {
  int amount = static_cast<int>(std::trunc(std::isfinite(val) ? val : 0));
  PartsServices& s = PartsServices::services;
  if (!s.native_round()) return;
  if (add_fx) s.coin_fx(amount, x, y);
  level_coins = Clamp(static_cast<long long>(level_coins) + amount);
  // The rich skill adds a fifth, rounded up: 12 coins bring 3 more. Passing false for tunnel stops
  // the bonus from earning a bonus itself.
  if (tunnel && s.hero_skill() == Skills::rich) {
    double lift = 8 + RoundRandom::Int(0, 3);
    AddToLevelCoins(std::ceil(amount * 0.2), add_fx, x, y - lift, false);
  }
}
