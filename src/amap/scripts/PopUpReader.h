#pragma once
#include <memory>

class OnsScript;
class OnS;

// "pop": word 1 "bigstring" (or "bs") pauses the round under the long text of the key in word 2 (in
// lower case); "game" (or "g") pauses it with nothing shown, for the back function to resume. With "dae"
// after word 1 a trigger area target is removed at once.
class PopUpReader {
 public:
  PopUpReader(OnsScript& run, const std::shared_ptr<OnS>& target);
};
