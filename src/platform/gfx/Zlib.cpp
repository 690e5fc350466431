#include "platform/gfx/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

Zlib::Result Zlib::Inflate(const std::vector<Piece>& pieces, uint8_t* out, uint64_t cap, uint64_t* produced) {
  *produced = 0;
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) return Result::CORRUPT;
  constexpr uint64_t kStep = std::numeric_limits<uInt>::max();
  Result result = Result::TRUNCATED;
  bool ended = false;
  for (size_t i = 0; i < pieces.size() && !ended; ++i) {
    const uint8_t* in = pieces[i].data;
    uint64_t in_left = pieces[i].size;
    while (in_left > 0 || zs.avail_in > 0) {
      if (zs.avail_in == 0) {
        uInt take = uInt(std::min<uint64_t>(in_left, kStep));
        zs.next_in = const_cast<Bytef*>(in);
        zs.avail_in = take;
        in += take;
        in_left -= take;
      }
      if (*produced >= cap) {
        result = Result::CAPPED;
        ended = true;
        break;
      }
      uInt room = uInt(std::min<uint64_t>(cap - *produced, kStep));
      zs.next_out = out + *produced;
      zs.avail_out = room;
      int r = inflate(&zs, Z_NO_FLUSH);
      *produced += room - zs.avail_out;
      if (r == Z_STREAM_END) {
        result = Result::DONE;
        ended = true;
        break;
      }
      if (r == Z_BUF_ERROR) {
        // No progress possible: either the output is full (checked above) or this piece is used up.
        if (zs.avail_out == 0) continue;
        break;
      }
      if (r != Z_OK) {
        result = Result::CORRUPT;
        ended = true;
        break;
      }
      if (zs.avail_out == 0 && *produced >= cap) {
        result = Result::CAPPED;
        ended = true;
        break;
      }
    }
  }
  inflateEnd(&zs);
  return result;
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
      done_in += take;
    }
    if (done_out == out.size()) out.resize(out.size() * 2);
    uInt room = uInt(std::min<size_t>(out.size() - done_out, std::numeric_limits<uInt>::max()));
    zs.next_out = reinterpret_cast<Bytef*>(&out[done_out]);
    zs.avail_out = room;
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
