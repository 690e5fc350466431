/*
 * Builds the four sub-layers and empties or fills them. Build comes first, since until then the
 * sub-layer pointers are null and the other methods skip them.
 */
#include "sys/SwfStage.h"

void SwfStage::Build() {
  back = std::make_shared<DisplayContainer>();
  content = std::make_shared<DisplayContainer>();
  overlay = std::make_shared<DisplayContainer>();
  loader_ = std::make_shared<DisplayContainer>();
  back->name = "back";
  content->name = "content";
  overlay->name = "overlay";
  loader_->name = "loader";
  AddChild(back);
  AddChild(content);
  AddChild(overlay);
  AddChild(loader_);
}

void SwfStage::Clean() {
  if (back) {
    back->RemoveChildren();
    back->scale_x = back->scale_y = 1;
  }
  if (content) {
    content->RemoveChildren();
    content->scale_x = content->scale_y = 1;
  }
  // The stage's own scale also applies to overlay and loader, so this reset changes how they are
  // drawn although their contents stay.
  scale_x = scale_y = 1;
}

void SwfStage::CleanOverlay() {
  if (!overlay) return;
  overlay->RemoveChildren();
  overlay->scale_x = overlay->scale_y = 1;
}

void SwfStage::AddToLoader(DisplayObjectPtr object) {
  if (loader_ && object) loader_->AddChild(std::move(object));
}

void SwfStage::Up(DisplayObjectPtr object) {
  if (!loader_ || !object) return;
  object->scale_x = object->scale_y = 2;
  // Measured before the object is added, so its own height does not count: with contents 40 high
  // it lands at y 40.
  object->y = loader_->NumChildren() ? loader_->Height() : 0;
  loader_->AddChild(std::move(object));
}

void SwfStage::CleanLoader() {
  if (loader_) loader_->RemoveChildren();
}
