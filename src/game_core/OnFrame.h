#pragma once
#include <string>

class OnS;

// Per-frame behaviours of map objects by number: the table of names, one frame of an object's behaviour
// (most of them on a countdown of round time, so they slow down in slow motion and stand still while the
// round is paused), and the action hint shown near the hero for objects with an action script.
class OnFrame {
 public:
  static constexpr int REACTIVE = 101;
  static constexpr int BULLET_SPARK = 102;
  static constexpr int TRAP = 104;
  static constexpr int CHEK_ENEMIES = 106;
  static constexpr int KILL_EM_ALL = 107;
  static constexpr int KILL_BOSS = 1071;
  static constexpr int KILL_EM_ZONE = 1072;
  static constexpr int FLY = 108;
  static constexpr int SHAKE_CAM = 109;
  static constexpr int FLOWUP = 110;
  static constexpr int AIR_STRIKE = 111;
  static constexpr int ARTGUN = 112;
  static constexpr int TRAINARTGUN = 113;
  static constexpr int INFIRE = 114;
  static constexpr int UNDER_WATER = 115;
  static constexpr int FX = 1000;
  static constexpr int FX_SPARKS = 1001;
  static constexpr int FX_LOT_SPARKS = 1002;
  static constexpr int FX_DRIPP = 1003;
  static constexpr int FX_ART = 1004;
  static constexpr int FX_MEAT_SPARK = 1005;

  // How near (field pixels, on each axis) the hero must come for an action hint.
  static constexpr double HINT_REACH = 32;

  // The number of the constant a behaviour name names, in any case; 0 when it names none.
  static int IdOf(const std::string& name);
  // on_frame_ID from the object's on_frame text (the player's own unit keeps its number).
  static void SetOnframe(OnS& o);
  // The object's behaviour for this frame, by its on_frame_ID.
  static void Onsi(OnS& o);
  // Shows or withdraws the object's action hint by the hero's distance.
  static void OnsPop(OnS& o);
  // Withdraws the object's action hint when it shows one.
  static void OnsCleanPop(OnS& o);

 private:
  // One step of the object's countdown: true when the period ran out and the behaviour acts now.
  static bool Countdown(OnS& o, double fixed, double random_part, bool screen_test);
  static bool InView(OnS& o);
};
