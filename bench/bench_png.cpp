// The system's PNG decoder beside libpng decoding the same files in the same run: the reference decoder,
// with the same zlib inflate underneath, which takes most of the time on both sides.
#include <benchmark/benchmark.h>

#include <random>

#include "platform/gfx/PngEncoder.h"
#include "support/PngOracle.h"
#include "sys/ReadPng.h"

namespace {

// Pixel-art-like content: flat 16-pixel tiles, gradients, transparent holes and some noise.
Picture Art(int w, int h, uint32_t seed) {
  std::mt19937 rng(seed);
  Picture p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int tile = ((x / 16) * 7 + (y / 16) * 13) % 11;
      uint32_t c;
      if (tile < 3) c = 0;
      else if (tile < 7) c = 0xFF000000u | uint32_t(tile * 0x151515);
      else c = 0xFF000000u | (uint32_t(x & 0xFF) << 16) | (uint32_t(y & 0xFF) << 8) | uint32_t((x ^ y) & 0xFF);
      if (rng() % 8 == 0) c ^= rng() & 0x000F0F0Fu;
      p.pixels[size_t(y) * w + x] = c;
    }
  return p;
}

// Written by libpng (level 6, adaptive filters), as an image tool would write them.
std::string LibpngFile(const Picture& p) {
  png_oracle::ImageInfo s;
  s.width = p.width, s.height = p.height;
  std::vector<uint8_t> rows(size_t(p.width) * p.height * 4);
  for (size_t i = 0; i < p.pixels.size(); ++i) {
    uint32_t c = p.pixels[i];
    rows[4 * i] = uint8_t(c >> 16), rows[4 * i + 1] = uint8_t(c >> 8), rows[4 * i + 2] = uint8_t(c),
               rows[4 * i + 3] = uint8_t(c >> 24);
  }
  return png_oracle::Write(s, rows);
}

const std::string& Big() {
  static std::string f = LibpngFile(Art(2048, 2048, 1));
  return f;
}

const std::vector<std::string>& Tiles() {
  static std::vector<std::string> files = [] {
    std::vector<std::string> v;
    std::mt19937 rng(2);
    for (int k = 0; k < 400; ++k) {
      int w = 16 << (rng() % 3), h = 16 << (rng() % 3);
      v.push_back(LibpngFile(Art(w, h, uint32_t(k))));
    }
    return v;
  }();
  return files;
}

void BM_ReadPng_2048(benchmark::State& st) {
  Big();  // made outside the timing
  for (auto _ : st) benchmark::DoNotOptimize(ReadPng::decodeImage(Big()));
  st.SetBytesProcessed(int64_t(st.iterations()) * 2048 * 2048 * 4);
}
void BM_Libpng_2048(benchmark::State& st) {
  Big();
  std::vector<uint8_t> out;
  for (auto _ : st) benchmark::DoNotOptimize(png_oracle::ReadRgba(Big(), out));
  st.SetBytesProcessed(int64_t(st.iterations()) * 2048 * 2048 * 4);
}
void BM_ReadPng_400Tiles(benchmark::State& st) {
  Tiles();
  for (auto _ : st)
    for (const auto& f : Tiles()) benchmark::DoNotOptimize(ReadPng::decodeImage(f));
}
void BM_Libpng_400Tiles(benchmark::State& st) {
  Tiles();
  std::vector<uint8_t> out;
  for (auto _ : st)
    for (const auto& f : Tiles()) benchmark::DoNotOptimize(png_oracle::ReadRgba(f, out));
}
// The encoder of SavePng on the same picture.
void BM_PngEncoder_2048(benchmark::State& st) {
  static Picture p = Art(2048, 2048, 1);
  st.counters["bytes_out"] = double(PngEncoder::Encode(p).size());
  for (auto _ : st) benchmark::DoNotOptimize(PngEncoder::Encode(p));
}

// libpng writing the same picture at the same level with its adaptive filters.
void BM_LibpngWrite_2048(benchmark::State& st) {
  static Picture p = Art(2048, 2048, 1);
  for (auto _ : st) benchmark::DoNotOptimize(LibpngFile(p));
}

}  // namespace

BENCHMARK(BM_ReadPng_2048)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Libpng_2048)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPng_400Tiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Libpng_400Tiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngEncoder_2048)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibpngWrite_2048)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
