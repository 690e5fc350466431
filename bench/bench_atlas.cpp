// Packing 2,000 pictures of mixed sizes, beside the one sort and the pixel copy it cannot beat.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "sys/AtlasPacker.h"
#include "sys/Sys.h"

namespace {

// The fixed seed gives each benchmark here the same 2,000 pictures, so their times can be
// compared. Sides run from 4 to 128, as rng() % 125 yields 0 to 124.
std::vector<PicturePtr> Pictures() {
  std::mt19937 rng(11);
  std::vector<PicturePtr> v;
  for (int k = 0; k < 2000; ++k) {
    int w = 4 + int(rng() % 125), h = 4 + int(rng() % 125);
    // Both random numbers are drawn before this override, so the tiles don't shift the sizes of
    // the pictures that follow.
    if (k % 10 == 0) w = 16, h = 16;  // many tiles share a height
    v.push_back(std::make_shared<Picture>(w, h, 0xFF000000u | uint32_t(k)));
  }
  return v;
}

// The pictures are built once, outside the timing, while a new packer is filled on each pass;
// making the name strings is part of the measured time.
void BM_AtlasPack2000(benchmark::State& st) {
  auto pics = Pictures();
  for (auto _ : st) {
    AtlasPacker p(2047, 1, 1 << 30);
    for (size_t k = 0; k < pics.size(); ++k) p.DrawBitmapData(pics[k], "p" + std::to_string(k));
    p.Pack();
    benchmark::DoNotOptimize(p.pages.data());
  }
}

void BM_AtlasPackDrawXml2000(benchmark::State& st) {
  auto pics = Pictures();
  Sys::log_sink = nullptr;
  for (auto _ : st) {
    // Cloning 2,000 pictures would otherwise count as packing time.
    st.PauseTiming();
    std::vector<PicturePtr> copies;
    for (auto& p : pics) copies.push_back(p->Clone());  // xml disposes them
    st.ResumeTiming();
    AtlasPacker p(2047, 1, int(st.range(0)));
    for (size_t k = 0; k < copies.size(); ++k) p.DrawBitmapData(copies[k], "p" + std::to_string(k));
    auto pages = p.BitmapPages();
    auto doc = p.xml();
    benchmark::DoNotOptimize(doc.get());
    st.counters["pages"] = double(pages.size());
    st.counters["height0"] = double(pages[0]->height);
    st.counters["width0"] = double(pages[0]->width);
  }
}

// Baselines: sorting the entries by height, and copying every pixel once.
void BM_SortOnly2000(benchmark::State& st) {
  auto pics = Pictures();
  for (auto _ : st) {
    // A fresh copy on each pass keeps the input unsorted; sorting in place would hand later passes
    // an already ordered list. The copy is timed too.
    auto v = pics;
    std::stable_sort(v.begin(), v.end(), [](const PicturePtr& a, const PicturePtr& b) { return a->height > b->height; });
    benchmark::DoNotOptimize(v.data());
  }
}

void BM_MemcpyAllPixels2000(benchmark::State& st) {
  auto pics = Pictures();
  size_t total = 0;
  for (auto& p : pics) total += p->pixels.size();
  std::vector<uint32_t> dst(total);
  for (auto _ : st) {
    size_t at = 0;
    for (auto& p : pics) {
      // Offsets count pixels and memcpy counts bytes: 256 pixels copy 1,024 bytes and move the
      // offset by 256.
      std::memcpy(dst.data() + at, p->pixels.data(), p->pixels.size() * 4);
      at += p->pixels.size();
    }
    benchmark::DoNotOptimize(dst.data());
  }
}

}  // namespace

BENCHMARK(BM_AtlasPack2000)->Unit(benchmark::kMicrosecond);
// Runs twice, passing 1 << 30 as in BM_AtlasPack2000 and then 4096 as the packer's third argument.
BENCHMARK(BM_AtlasPackDrawXml2000)->Arg(1 << 30)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortOnly2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpyAllPixels2000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
