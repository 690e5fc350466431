#pragma once

class OnsScript;

// A locked run: the PIN pad of the lock's folder and code over the paused round; the right code runs a
// copy of the run. A pad whose pictures are missing is logged and the line dropped before anything is
// paused; an ending round opens no pad.
class LockedScript {
 public:
  bool opened = false;
  explicit LockedScript(OnsScript& run);
};
