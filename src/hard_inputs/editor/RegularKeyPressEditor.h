#pragma once

// One editor key without Ctrl: 1 to 6 choose the sections "open", "bits", "units", "lights", "triggers",
// "settings"; = and - (and the number pad's + and -) zoom by 0.5 (1 with Shift); Q, E, R choose the tools
// "add", "set", "remove"; W A S D and the arrows pan by 2 tiles (10 with Shift); any other key turns the
// selected object (OnsKep). The whole work is in the constructor.
class RegularKeyPressEditor {
 public:
  RegularKeyPressEditor(int key_code, bool shift);
};
