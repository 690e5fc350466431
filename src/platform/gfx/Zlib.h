#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The platform's zlib service: streaming inflate that never writes more than it is asked for, and deflate.
class Zlib {
 public:
  enum class Result {
    MORE,       // the stream goes on
    DONE,       // the stream ended properly
    TRUNCATED,  // the input ran out before the end of the stream
    CORRUPT,    // not a valid zlib stream
  };

  struct Piece {
    const uint8_t* data;
    size_t size;
  };

  // Inflates one zlib stream whose bytes are split over several pieces (the IDAT chunks of a PNG),
  // handing out as many bytes as the caller asks for at a time.
  class Inflater {
   public:
    explicit Inflater(std::vector<Piece> pieces);
    ~Inflater();
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    // Fills out[0..n) as far as the stream goes; the number of bytes written.
    size_t Read(uint8_t* out, size_t n);
    // Reads on into a scratch buffer, at most `limit` bytes, to learn how the stream ends.
    Result Finish(size_t limit);
    Result State() const { return state_; }

   private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<Piece> pieces_;
    size_t next_piece_ = 0;
    Result state_ = Result::MORE;
  };

  // A complete zlib stream of the bytes (level 0 to 9, -1 for zlib's default).
  static std::string Deflate(const uint8_t* data, size_t size, int level = -1);
};
