#pragma once
#include <functional>

// The coin wallet: the total only as three parts drawn afresh at every change, and the round's coins.
class Coiner {
 public:
  static constexpr int BP_STARTING_VAL = 500;
  static constexpr int BP_WEAPON = 300;
  static constexpr int BP_WEAR = 250;
  static constexpr int BP_SKILL = 500;
  static constexpr int BP_COIN_BONUS = 100;
  static constexpr int BP_CHEKPOINT = 25;
  static constexpr int BP_COMPLETE_NEW_LEVEL = 500;
  static constexpr int BP_COMPLETE_OLD_LEVEL = 100;
  static constexpr int BP_COMPLETE_SEASON = 1000;

  int level_coins = 0;

  Coiner();
  virtual ~Coiner();

  void Reset(int new_value);
  int Get() const;
  void Add(int value);
  void AddToLevelCoins(double val, bool add_fx = false, double x = 0, double y = 0, bool tunnel = true);
  void ResetLovelCoins() { level_coins = 0; }
  int LevelCoint() const { return level_coins; }
  void ShakePoints() { Reset(Get()); }
  void Parts(int* c1, int* c2, int* c3) const;

  // What the round tells the wallet (the current hero's skill, the rising coin text) comes through
  // PartsServices.

  static int Clamp(long long v);

 private:
  int cnr_[3] = {0, 0, 0};
};
