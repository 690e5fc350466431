#pragma once

class OnS;

// Per-frame behaviours of map objects by number, and the action hints of objects with an action script.
class OnFrame {
 public:
  static constexpr int FX_LOT_SPARKS = 1002;
  static constexpr int FX_MEAT_SPARK = 1005;

  // The object's behaviour for this frame, by its on_frame_ID.
  static void Onsi(OnS& o);
  // Shows or hides the object's action hint.
  static void OnsPop(OnS& o);
  // Hides the object's action hint when it shows one.
  static void OnsCleanPop(OnS& o);
};
