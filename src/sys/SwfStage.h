#pragma once
#include <memory>

#include "platform/display/DisplayObject.h"

// The flat layer, drawn above the GPU layer: back, content, overlay and loader sub-layers, bottom to top.
// Pages, screens and pop-ups live in content over what back holds; overlay carries what must outlast
// them (the editor's modal windows): clearing back and content leaves it alone, and only the screen
// switch (Display::CleanStages) empties it.
class SwfStage : public DisplayContainer {
 public:
  SpritePtr back;
  SpritePtr content;
  SpritePtr overlay;

  void Build();
  // Empties back and content and resets the scales; the overlay and loader sub-layers stay.
  void Clean();
  void CleanOverlay();
  void AddToLoader(DisplayObjectPtr object);
  // Stacks the object at double scale below the loader's current contents (console lines).
  void Up(DisplayObjectPtr object);
  void CleanLoader();
  DisplayContainer* Loader() const { return loader_.get(); }

 private:
  SpritePtr loader_;
};
