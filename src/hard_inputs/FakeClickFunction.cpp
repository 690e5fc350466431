#include "hard_inputs/FakeClickFunction.h"

#include <cmath>

#include "platform/display/Stage.h"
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
  // A hidden layer hides its controls from the cursor as from the pointer.
  for (const DisplayObject* o = root; o; o = o->Parent())
    if (!o->visible) return;
  double px = std::trunc(x), py = std::trunc(y);
  DisplayObject* hit = root->HitTest(root->GlobalToLocal({px, py}));
  // A click moves the keyboard focus as a press of the pointer does.
  if (Stage* st = root->GetStage()) st->FocusFor(hit);
  for (DisplayObject* o = hit; o && o != root; o = o->Parent())
    if (dynamic_cast<Clickable*>(o)) {
      target = o;
      break;
    }
  if (!target) return;
  auto keep = target->weak_from_this().lock();  // the click may take the control off its page
  DisplayEvent e{EventType::CLICK};
  e.target = e.current_target = target;
  e.stage_x = px;
  e.stage_y = py;
  Point2 l = target->GlobalToLocal({px, py});
  e.local_x = l.x;
  e.local_y = l.y;
  dynamic_cast<Clickable*>(target)->Click(e);
}
