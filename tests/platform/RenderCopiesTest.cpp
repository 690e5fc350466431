// The software target's own copies (scaled copies written straight into the surface, and copies across
// the window's edge cut to what shows) give the pixels SDL's software renderer gives for the whole copy.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/app/App.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "support/Headless.h"

namespace {
// Every texel differs; clear, opaque and half-transparent ones mixed, as in tiles, sheets and sprites.
Picture Sheet(int w, int h, uint32_t seed) {
  std::mt19937 rng(seed);
  Picture p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t kind = rng() % 4;
      const uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : 1 + rng() % 254;
      p.SetPixel32(x, y, a << 24 | (rng() & 0xFFFFFF));
    }
  return p;
}

Picture Opaque(int w, int h, uint32_t seed) {
  Picture p = Sheet(w, h, seed);
  for (uint32_t& c : p.pixels) c |= 0xFF000000u;
  return p;
}

// Draws the stage with the software target's own copies and again with every copy handed to SDL whole.
void TwoFrames(Headless& h, Picture* own, Picture* sdl, std::vector<Renderer::CopyRecord>* log) {
  Renderer& r = *App::Get().GetRenderer();
  r.LogCopies(log);
  h.StepFrames(1);
  r.LogCopies(nullptr);
  *own = h.Snapshot();
  r.SetEdgeCuts(false);
  h.StepFrames(1);
  r.SetEdgeCuts(true);
  *sdl = h.Snapshot();
}

int Differing(const Picture& a, const Picture& b, int* x, int* y) {
  int n = 0;
  for (int j = 0; j < a.height; ++j)
    for (int i = 0; i < a.width; ++i)
      if (a.GetPixel32(i, j) != b.GetPixel32(i, j) && n++ == 0) *x = i, *y = j;
  return n;
}
}  // namespace

TEST(RenderCopies, OwnAndEdgeCopiesGiveSdlsPixels) {
  Headless h(HeadlessOptions{160, 120});
  ASSERT_TRUE(h.Start());
  Stage& st = h.GetStage();
  st.SetColor(0x203040);
  // Something to blend over, half-transparent pixels of the surface included.
  auto ground = std::make_shared<Image>(Texture::FromPicture(Opaque(40, 30, 1)));
  ground->scale_x = ground->scale_y = 4;
  st.AddChild(ground);
  auto sheet = Texture::FromPicture(Sheet(24, 20, 2));
  auto solid = Texture::FromPicture(Opaque(13, 7, 3));
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> pos(-70, 200), unit(0, 1);
  const double scales[] = {1, 2, 3, 4.5, 4.725, 6.75, 0.5, 0.7, 1.3, 17};
  for (int i = 0; i < 300; ++i) {
    auto img = std::make_shared<Image>(i % 3 == 0 ? solid : sheet);
    if (i % 4 == 1) img->region = {int(rng() % 10), int(rng() % 8), 3 + int(rng() % 11), 2 + int(rng() % 11)};
    img->x = std::floor(pos(rng));
    img->y = std::floor(pos(rng)) * 0.75;
    img->scale_x = scales[rng() % 10];
    img->scale_y = i % 5 == 0 ? img->scale_x : scales[rng() % 10];
    if (i % 7 == 0) img->alpha = 0.5;          // modulated: SDL's own path
    if (i % 11 == 0) img->tint = 0x80FF40;     // tinted: SDL's own path
    if (i % 13 == 0) img->blend = BlendMode::ADD;
    if (i % 17 == 0) img->scale_x = -img->scale_x;  // flipped
    st.AddChild(img);
  }
  Picture own, sdl;
  std::vector<Renderer::CopyRecord> log;
  TwoFrames(h, &own, &sdl, &log);
  int x = -1, y = -1;
  EXPECT_EQ(Differing(own, sdl, &x, &y), 0) << "first at " << x << ", " << y;
  int edge = 0;
  for (const Renderer::CopyRecord& c : log) {
    edge += c.edge;
    if (c.edge) {  // cut to the window before SDL saw it
      EXPECT_GE(c.dst_x, 0);
      EXPECT_GE(c.dst_y, 0);
      EXPECT_LE(c.dst_x + c.dst_w, 160);
      EXPECT_LE(c.dst_y + c.dst_h, 120);
    }
  }
  EXPECT_GT(edge, 20) << "copies across the edge took the cut path";
}

TEST(RenderCopies, CopiesWhollyOutsideTheWindowAreNotMade) {
  Headless h(HeadlessOptions{64, 48});
  ASSERT_TRUE(h.Start());
  auto tex = Texture::FromPicture(Opaque(8, 8, 4));
  for (Point2 at : {Point2{-40, 0}, Point2{64, 10}, Point2{0, -40}, Point2{10, 48}, Point2{20, 10}}) {
    auto img = std::make_shared<Image>(tex);
    img->x = at.x, img->y = at.y;
    img->scale_x = img->scale_y = 4;
    h.GetStage().AddChild(img);
  }
  std::vector<Renderer::CopyRecord> log;
  App::Get().GetRenderer()->LogCopies(&log);
  h.StepFrames(1);
  App::Get().GetRenderer()->LogCopies(nullptr);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].dst_x, 20);
  EXPECT_EQ(h.ReadPixel(30, 20), tex->picture->GetPixel32(2, 2));
}
