/*
 * Maps the pad bindings to named text entries and keeps them all-or-nothing: ChekMe calls Reset
 * once it meets an empty one.
 */
#include "playerdata/PadControls.h"

#include "parts/PartsServices.h"
#include "sys/Sys.h"

void PadControls::Describe(RecordFields& t) {
  t.Text("pad_id", &pad_id);
  t.Text("up", &up);
  t.Text("down", &down);
  t.Text("left", &left);
  t.Text("right", &right);
  t.Text("jump", &jump);
  t.Text("fire", &fire);
  t.Text("q", &q);
  t.Text("r", &r);
  t.Text("e", &e);
  t.Text("back", &back);
}

void PadControls::ChekMe() {
  // A half-made binding would drive the game with some actions missing.
  for (const std::string* s : {&pad_id, &up, &down, &left, &right, &jump, &fire, &q, &r, &e, &back})
    if (s->empty()) {
      // Reset empties every string in this list, so going on would reset again for each remaining
      // one.
      Reset();
      return;
    }
}

void PadControls::Reset() {
  Sys::Out("Full pad reset!", "PadControls");
  PartsServices::services.release_controllers();
  for (std::string* s : {&pad_id, &up, &down, &left, &right, &jump, &fire, &q, &r, &e, &back}) s->clear();
}
