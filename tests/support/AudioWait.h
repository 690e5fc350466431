#pragma once
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <cmath>

#include "platform/audio/Audio.h"

// Pumps the audio's end events on this (main) thread until cond holds or ms pass. Named apart from the
// network tests' PumpUntil: two inline functions of one signature in one test binary are one to the linker.
inline bool PumpAudioUntil(const std::function<bool()>& cond, int ms = 4000) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < until) {
    Audio::Pump();
    if (cond()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  Audio::Pump();
  return cond();
}

inline void PumpAudioFor(int ms) {
  PumpAudioUntil([] { return false; }, ms);
}

// A mono 16-bit WAV file with a sine of the given length and amplitude.
inline void WriteSineWav(const std::string& path, int ms, double amp = 0.5, double hz = 440, int rate = 22050) {
  auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  std::uint32_t n = std::uint32_t(std::int64_t(rate) * ms / 1000), bytes = n * 2;
  std::ofstream o(path, std::ios::binary);
  o.write("RIFF", 4);
  u32(o, 36 + bytes);
  o.write("WAVEfmt ", 8);
  u32(o, 16);
  u16(o, 1);
  u16(o, 1);
  u32(o, std::uint32_t(rate));
  u32(o, std::uint32_t(rate * 2));
  u16(o, 2);
  u16(o, 16);
  o.write("data", 4);
  u32(o, bytes);
  for (std::uint32_t i = 0; i < n; ++i) {
    auto s = std::int16_t(std::lround(amp * 32767 * std::sin(2 * M_PI * hz * i / rate)));
    o.write(reinterpret_cast<const char*>(&s), 2);
  }
}
