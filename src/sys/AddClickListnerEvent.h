#pragma once
#include "platform/display/DisplayObject.h"
#include "sys/ArgFunction.h"

// Calls the callback at every click on the sprite, with the click event when it takes one. When the
// sprite leaves the stage the helper lets go of the callback and stops listening.
class AddClickListnerEvent {
 public:
  AddClickListnerEvent(const DisplayObjectPtr& sprite, ArgFunction<DisplayEvent&> callback);
};
