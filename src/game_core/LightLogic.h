#pragma once

class Light;

// The behaviours of the current room's lights, once a frame. The constant names are the behaviour
// words of the data (a light names its behaviour by one of them in any case).
class LightLogic {
 public:
  // Quick flash presets (QuickFx).
  static constexpr int FX_BLOW = 1;
  static constexpr int FX_FIRE = 2;
  static constexpr int FX_TINSHOOT = 3;
  static constexpr int FX_BIGBLINK = 5;
  // Behaviours.
  static constexpr int SCALE_DOWN = 1;
  static constexpr int FAST_SCALE_DOWN = 2;
  static constexpr int ALPHA_DOWN = 3;
  static constexpr int FAST_ALPHA_DOWN = 4;
  static constexpr int BLINKDIE = 5;
  static constexpr int ROTATION = 6;
  static constexpr int TRAIN = 7;
  static constexpr int BLINK = 8;
  static constexpr int ALPHA_DOWN_SCALE_UP = 9;

  // One step of every light of the current room, from the last to the first; lights that have faded or
  // shrunk to nothing, and ray lights whose line is gone, leave the room.
  void Frame();

 private:
  static void Step(Light& l);
};
