#pragma once
#include <functional>

// The sound device: opened on first use (SDL's dummy driver in headless runs), closed at exit. The mixer
// runs on its own thread; what it reports (a sound or a stream reached its end) waits in a queue until the
// main thread delivers it, between frames, through Pump. Nothing of the game runs on the mixer's thread.
class Audio {
 public:
  static bool Open();   // true when the device is (already) open
  static bool Ready();  // open and usable
  static void Close();  // stops everything; end events of what was playing are dropped

  // Delivers the queued end events on the calling (main) thread. Returns how many were delivered.
  static int Pump();
  // Called on the mixer's thread right after an end event was queued, so the main loop can be woken
  // (e.g. by posting a Pump to it). Must not touch the game.
  static void SetWake(std::function<void()> wake);

  // Output level meter over everything the device mixes (mean absolute sample value of each side,
  // 0..1, since the last reset); used to check panning and silence.
  static void ResetMeter();
  static void Meter(double& left, double& right, long long& frames);
};
