#pragma once
#include <string>
#include <vector>

// The weather names a room may carry.
class WeatherPresets {
 public:
  static std::vector<std::string> AllPresets() {
    return {"wthr_clean", "wthr_fog", "wthr_rain", "wthr_storm", "wthr_snow"};
  }
};
