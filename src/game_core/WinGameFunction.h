#pragma once

// The bookkeeping of a won round: completion and its coins for an episode of a built-in season, the
// victory pop-up, the round's coins into the total, and the save.
class WinGameFunction {
 public:
  WinGameFunction();
};

// The developer's win key: the round is won.
class F12Function {
 public:
  F12Function();
};
