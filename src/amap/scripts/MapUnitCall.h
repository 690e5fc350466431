#pragma once

class OnsScript;

// "unit": the line "this" + the run's words runs on every unit of the current room whose point lies in
// the target's live rectangle (left and top edges in, right and bottom edges out), last unit first.
class MapUnitCall {
 public:
  explicit MapUnitCall(OnsScript& run);
};
