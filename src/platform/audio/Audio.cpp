/*
 * Passes the public static calls on to the single AudioCore, whose level sums are filled on the
 * mixer's thread and read here.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioCore.h"

bool Audio::Open() { return AudioCore::Get().Open(); }
bool Audio::Ready() { return AudioCore::Get().open; }
void Audio::Close() { AudioCore::Get().Close(); }
int Audio::Pump() { return AudioCore::Get().Pump(); }

void Audio::SetWake(std::function<void()> wake) {
  AudioCore::Get().SetWake(std::move(wake));
}

void Audio::ResetMeter() {
  AudioCore& c = AudioCore::Get();
  c.meter_l = 0;
  c.meter_r = 0;
  c.meter_frames = 0;
}

void Audio::Meter(double& left, double& right, long long& frames) {
  AudioCore& c = AudioCore::Get();
  frames = c.meter_frames.load();
  // With no frames mixed since the reset both means are 0, which avoids dividing by zero.
  left = frames > 0 ? c.meter_l.load() / double(frames) : 0;
  right = frames > 0 ? c.meter_r.load() / double(frames) : 0;
}
