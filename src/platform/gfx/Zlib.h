#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The platform's zlib service: streaming inflate with a hard output cap, and deflate.
class Zlib {
 public:
  enum class Result {
    DONE,       // the stream ended properly
    CAPPED,     // the output reached the cap before the stream ended (the rest is not inflated)
    TRUNCATED,  // the input ran out before the end of the stream
    CORRUPT,    // not a valid zlib stream
  };

  // Inflates one zlib stream whose bytes are split over several pieces (the IDAT chunks of a PNG) into
  // out[0..cap). `produced` gets the number of bytes written. Never writes past cap.
  struct Piece {
    const uint8_t* data;
    size_t size;
  };
  static Result Inflate(const std::vector<Piece>& pieces, uint8_t* out, uint64_t cap, uint64_t* produced);

  // A complete zlib stream of the bytes (level 0 to 9, -1 for zlib's default).
  static std::string Deflate(const uint8_t* data, size_t size, int level = -1);
};
