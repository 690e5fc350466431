#pragma once
#include <string>

// The price report for the developer: the coins a player is expected to earn, every skill's price and
// their sum, every shop gun's price, printed as one block.
class CoinerShowBills {
 public:
  static constexpr int SEASON_REVENUE = 36840;
  static constexpr int SEASONS = 4;
  CoinerShowBills();
  std::string report;
};
