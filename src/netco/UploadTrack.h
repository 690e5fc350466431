#pragma once
#include <cstdint>
#include <string>

#include "netco/UploaderBasic.h"

// The track upload ("satr"): sends the track file when it is long enough and, once the service confirms
// it, removes exactly the sent text from the front of the file. One runs at a time.
class UploadTrack : public UploaderBasic {
 public:
  static constexpr size_t MIN_LENGTH = 100;  // sent only when longer than this
  static constexpr std::uintmax_t MAX_TRACK_BYTES = 16u << 20;
  // What the file keeps while nothing sends it (no web service): its newest records up to this size.
  static constexpr size_t MAX_UNSENT_BYTES = 256u << 10;

  void SetVars(PostMan& postman) override;
  void ReadAnswer(const nlohmann::json& result) override;
  void Finished() override;

  static bool InFlight() { return in_flight_; }
  static std::string TrackPath();
  static size_t Utf16Length(const std::string& utf8);
  // The newest whole records of a track text that fit in `cap` bytes; the newest record is kept whole
  // even when it alone is longer.
  static std::string Newest(const std::string& text, size_t cap);
  // Cuts the track file to its newest records (MAX_UNSENT_BYTES) when no request would ever send it.
  static void CapUnsent();

 private:
  std::string sent_;
  static bool in_flight_;
};
