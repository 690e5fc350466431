#pragma once
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"

// The play page's carousel: the current cover between dimmed previews of its neighbours, which step
// the carousel when clicked. One cover per season of the player's list, then the generator's.
class SeasonSelectMenu : public DisplayContainer {
 public:
  static constexpr double RIGHT_X = 182, COVER_X = 90, PREVIEW_Y = 1.5;

  SeasonSelectMenu();

  std::vector<DisplayObjectPtr> covers;
  int index = 0;
  std::shared_ptr<Bitmap> left, right;
  SpritePtr holder;

  void Step(int by);
  // Shows cover i (the first when there is none of that number), opened when asked and it is a season's.
  void Show(int i, bool open);
  // Whether the current cover shows its episode grid.
  bool Opened() const;
  DisplayObject* Current() const { return covers.empty() ? nullptr : covers[size_t(index)].get(); }

 private:
  void Previews();
};
