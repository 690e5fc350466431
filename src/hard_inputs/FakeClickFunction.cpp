#include "hard_inputs/FakeClickFunction.h"

#include <cmath>

#include "sys/Clickable.h"
#include "sys/Display.h"
#include "sys/Sys.h"
#include "sys/SwfStage.h"

FakeClickFunction::FakeClickFunction(double x, double y) {
  DisplayContainer* root = Sys::screen && Sys::screen->swf ? Sys::screen->swf->content.get() : nullptr;
  Run(root, x, y);
}

FakeClickFunction::FakeClickFunction(DisplayContainer* root, double x, double y) { Run(root, x, y); }

void FakeClickFunction::Run(DisplayContainer* root, double x, double y) {
  if (!root) return;
  double px = std::trunc(x), py = std::trunc(y);
  target = Find(root, px, py);
  if (!target) return;
  auto keep = target->shared_from_this();  // the click may take the control off its page
  DisplayEvent e{EventType::CLICK};
  e.target = e.current_target = target;
  e.stage_x = px;
  e.stage_y = py;
  Point2 l = target->GlobalToLocal({px, py});
  e.local_x = l.x;
  e.local_y = l.y;
  dynamic_cast<Clickable*>(target)->Click(e);
}

DisplayObject* FakeClickFunction::Find(DisplayContainer* c, double x, double y) {
  // Copy: a child's bounds never change the list, but stay safe against odd overrides.
  std::vector<DisplayObjectPtr> kids = c->Children();
  for (const DisplayObjectPtr& child : kids) {
    if (!child->GetBounds(nullptr).Contains(x, y)) continue;
    if (dynamic_cast<Clickable*>(child.get())) return child.get();
    if (child->IsContainer())
      if (DisplayObject* t = Find(static_cast<DisplayContainer*>(child.get()), x, y)) return t;
  }
  return nullptr;
}
