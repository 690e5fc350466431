/*
 * Wraps zlib for inflating input held in pieces and for deflating one buffer. The inflater keeps
 * its z_stream and its place in the pieces between calls, so Read can be called repeatedly with
 * any output size. Once its state leaves MORE it stays there, and later reads return 0.
 */
#include "platform/gfx/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

struct Zlib::Inflater::Impl {
  z_stream zs{};
  // Records whether inflateInit succeeded, so the destructor ends only a stream that was set up.
  bool ok = false;
};

Zlib::Inflater::Inflater(std::vector<Piece> pieces) : impl_(std::make_unique<Impl>()), pieces_(std::move(pieces)) {
  impl_->ok = inflateInit(&impl_->zs) == Z_OK;
  if (!impl_->ok) state_ = Result::CORRUPT;
}

Zlib::Inflater::~Inflater() {
  if (impl_->ok) inflateEnd(&impl_->zs);
}

size_t Zlib::Inflater::Read(uint8_t* out, size_t n) {
  z_stream& zs = impl_->zs;
  size_t done = 0;
  while (done < n && state_ == Result::MORE) {
    if (zs.avail_in == 0) {
      // Skip empty pieces; pieces over 4 GB are fed in parts.
      while (next_piece_ < pieces_.size() && pieces_[next_piece_].size == 0) ++next_piece_;
      if (next_piece_ == pieces_.size()) {
        state_ = Result::TRUNCATED;
        break;
      }
      Piece& p = pieces_[next_piece_];
      uInt take = uInt(std::min<size_t>(p.size, std::numeric_limits<uInt>::max()));
      // inflate does not write to its input, so the cast only satisfies the zlib signature. The
      // piece itself is advanced, which lets a later pass take the rest of an oversized one.
      zs.next_in = const_cast<Bytef*>(p.data);
      zs.avail_in = take;
      p.data += take;
      p.size -= take;
    }
    uInt room = uInt(std::min<size_t>(n - done, std::numeric_limits<uInt>::max()));
    zs.next_out = out + done;
    zs.avail_out = room;
    int r = inflate(&zs, Z_NO_FLUSH);
    // Counted before the result is examined, so bytes written ahead of an error or the stream's
    // end are still reported.
    done += room - zs.avail_out;
    if (r == Z_STREAM_END) {
      state_ = Result::DONE;
    } else if (r == Z_BUF_ERROR) {
      // No progress with input left and room to write cannot happen; with no input, the loop refills.
      if (zs.avail_in != 0 && zs.avail_out != 0) state_ = Result::CORRUPT;
    } else if (r != Z_OK) {
      state_ = Result::CORRUPT;
    }
  }
  return done;
}

Zlib::Result Zlib::Inflater::Finish(size_t limit) {
  uint8_t scratch[4096];
  size_t seen = 0;
  while (state_ == Result::MORE && seen < limit) {
    size_t got = Read(scratch, std::min(sizeof scratch, limit - seen));
    if (got == 0 && state_ == Result::MORE) break;
    seen += got;
  }
  // MORE here means the end was not seen within the limit.
  return state_;
}

std::string Zlib::Deflate(const uint8_t* data, size_t size, int level) {
  z_stream zs{};
  if (deflateInit(&zs, level) != Z_OK) return {};
  std::string out;
  out.resize(size_t(deflateBound(&zs, uLong(std::min<size_t>(size, std::numeric_limits<uLong>::max())))) + 64);
  size_t done_in = 0, done_out = 0;
  int r = Z_OK;
  while (r != Z_STREAM_END) {
    if (zs.avail_in == 0 && done_in < size) {
      uInt take = uInt(std::min<size_t>(size - done_in, std::numeric_limits<uInt>::max()));
      zs.next_in = const_cast<Bytef*>(data + done_in);
      zs.avail_in = take;
      // Counts bytes handed to zlib, not bytes it has consumed; avail_in tracks the remainder.
      done_in += take;
    }
    // deflate cannot progress without output room, so a full buffer doubles before the call.
    if (done_out == out.size()) out.resize(out.size() * 2);
    uInt room = uInt(std::min<size_t>(out.size() - done_out, std::numeric_limits<uInt>::max()));
    zs.next_out = reinterpret_cast<Bytef*>(&out[done_out]);
    zs.avail_out = room;
    // Z_FINISH starts once the last slice is handed over and repeats until the stream ends. An
    // empty input starts with it at once and still yields a complete stream.
    r = deflate(&zs, done_in == size ? Z_FINISH : Z_NO_FLUSH);
    done_out += room - zs.avail_out;
    if (r == Z_STREAM_ERROR) {
      deflateEnd(&zs);
      return {};
    }
  }
  deflateEnd(&zs);
  out.resize(done_out);
  return out;
}
