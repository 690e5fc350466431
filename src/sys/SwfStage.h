#pragma once
#include <memory>

#include "platform/display/DisplayObject.h"

// The flat layer, drawn above the GPU layer: back, content and loader sub-layers, bottom to top.
class SwfStage : public DisplayContainer {
 public:
  SpritePtr back;
  SpritePtr content;

  void Build();
  // Empties back and content and resets the scales; the loader sub-layer stays.
  void Clean();
  void AddToLoader(DisplayObjectPtr object);
  // Stacks the object at double scale below the loader's current contents (console lines).
  void Up(DisplayObjectPtr object);
  void CleanLoader();
  DisplayContainer* Loader() const { return loader_.get(); }

 private:
  SpritePtr loader_;
};
