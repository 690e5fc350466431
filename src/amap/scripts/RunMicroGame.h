#pragma once
#include <string>

// "game": the landing micro-game over the paused round (every game name starts it). Its end resumes the
// round with its input, clears the flat layer, ends the game and calls the areas of the win or the lose
// number. An ending round starts nothing.
class RunMicroGame {
 public:
  RunMicroGame(const std::string& game, int win, int lose);
  // What either end of the game does with its number.
  static void BackToRound(int number);
};
