#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/app/App.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "support/Headless.h"

namespace {
std::shared_ptr<Image> Solid(int w, int h, uint32_t argb) {
  return std::make_shared<Image>(Texture::FromPicture(Picture(w, h, argb)));
}

// A small picture where every pixel differs, so that a wrong sample shows.
Picture Checker(int w, int h) {
  Picture p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.SetPixel32(x, y, 0xFF000000u | uint32_t(x * 40) << 16 | uint32_t(y * 40) << 8 | uint32_t((x + y) * 17));
  return p;
}

int MaxDiff(uint32_t a, uint32_t b) {
  int d = 0;
  for (int s = 0; s < 32; s += 8) d = std::max(d, std::abs(int((a >> s) & 255) - int((b >> s) & 255)));
  return d;
}

// Compares what the headless renderer drew with the CPU draw of the same stage content.
int FrameVsCpu(Headless& h, int* bad_x = nullptr, int* bad_y = nullptr) {
  Stage& st = h.GetStage();
  h.StepFrames(1);
  Picture frame = h.Snapshot();
  PicturePtr cpu = DrawToPicture(st, st.StageWidth(), st.StageHeight(), nullptr, 0xFF000000u | st.Color());
  int worst = 0;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      int d = MaxDiff(frame.GetPixel32(x, y), cpu->GetPixel32(x, y));
      if (d > worst) {
        worst = d;
        if (bad_x) *bad_x = x, *bad_y = y;
      }
    }
  return worst;
}
}  // namespace

TEST(Render, StageColourImagesAndRegions) {
  Headless h(HeadlessOptions{64, 48});
  ASSERT_TRUE(h.Start());
  Stage& st = h.GetStage();
  st.SetColor(0x102030);
  auto atlas = Texture::FromPicture(Checker(6, 6));
  auto part = std::make_shared<Image>(atlas, IntRect{2, 3, 2, 2});  // atlas region
  part->x = 10;
  part->y = 20;
  st.AddChild(part);
  h.StepFrames(1);
  EXPECT_EQ(h.ReadPixel(0, 0), 0xFF102030u);
  EXPECT_EQ(h.ReadPixel(10, 20), atlas->picture->GetPixel32(2, 3));
  EXPECT_EQ(h.ReadPixel(11, 21), atlas->picture->GetPixel32(3, 4));
  EXPECT_EQ(h.ReadPixel(12, 20), 0xFF102030u);
  EXPECT_DOUBLE_EQ(part->Width(), 2);
  part->visible = false;
  h.StepFrames(1);
  EXPECT_EQ(h.ReadPixel(10, 20), 0xFF102030u);
}

TEST(Render, BlendModesTintAndAlphaReadBack) {
  struct Case {
    BlendMode mode;
    uint32_t tint;
    double alpha;
    uint32_t want;
  };
  const uint32_t bg = 0xFF806040, fg = 0xFF40C0FF;
  const Case cases[] = {
      {BlendMode::NORMAL, 0xFFFFFF, 1, 0xFF40C0FF},
      {BlendMode::ADD, 0xFFFFFF, 1, 0xFFC0FFFF},
      {BlendMode::MULTIPLY, 0xFFFFFF, 1, 0xFF204840},  // b * f / 255
      {BlendMode::SCREEN, 0xFFFFFF, 1, 0xFF9FD7FF},    // b + f - b * f / 255
      {BlendMode::NORMAL, 0xFF0000, 1, 0xFF400000},    // tint keeps only red
      {BlendMode::NORMAL, 0xFFFFFF, 0.5, 0xFF608F9F},  // half over the background
      {BlendMode::NORMAL, 0xFFFFFF, 0, 0xFF806040},
  };
  for (const Case& c : cases) {
    Headless h(HeadlessOptions{16, 16});
    ASSERT_TRUE(h.Start());
    Stage& st = h.GetStage();
    st.AddChild(Solid(16, 16, bg));
    auto top = Solid(8, 8, fg);
    top->blend = c.mode;
    top->tint = c.tint;
    top->alpha = c.alpha;
    st.AddChild(top);
    h.StepFrames(1);
    uint32_t got = h.ReadPixel(2, 2);
    EXPECT_LE(MaxDiff(got, c.want), 1) << "mode " << int(c.mode) << std::hex << " got " << got << " want " << c.want;
    EXPECT_EQ(h.ReadPixel(12, 12), bg);
    // SDL's blitters round partial alpha a little differently; opaque pixels match exactly
    EXPECT_LE(FrameVsCpu(h), c.alpha == 1 ? 0 : 2) << "mode " << int(c.mode);
  }
}

TEST(Render, ColourTransformWithOffsetsAndInheritance) {
  Headless h(HeadlessOptions{16, 16});
  ASSERT_TRUE(h.Start());
  Stage& st = h.GetStage();
  auto box = std::make_shared<Sprite>();
  box->tint = 0x808080;  // halves the children's colour
  auto img = Solid(4, 4, 0xFF804020);
  img->color_transform.red_offset = 100;
  img->color_transform.blue_mult = 2;
  box->AddChild(img);
  st.AddChild(box);
  h.StepFrames(1);
  // own transform first: r 0x80+100=228, g 0x40, b 0x40; then the parent's halving
  uint32_t got = h.ReadPixel(1, 1);
  EXPECT_LE(MaxDiff(got, 0xFF722020), 1) << std::hex << got;
  EXPECT_LE(FrameVsCpu(h), 1);
}

TEST(Render, SdlAndCpuAgreeForScaledFlippedAndRotated) {
  Headless h(HeadlessOptions{96, 64});
  ASSERT_TRUE(h.Start());
  Stage& st = h.GetStage();
  st.SetColor(0x000010);
  auto tex = Texture::FromPicture(Checker(5, 4));
  auto a = std::make_shared<Image>(tex);
  a->x = 3;
  a->y = 2;
  a->scale_x = 3;
  a->scale_y = 2;
  auto b = std::make_shared<Image>(tex);
  b->x = 40;
  b->y = 10;
  b->scale_x = -2;  // flipped
  b->scale_y = 3;
  auto holder = std::make_shared<Sprite>();
  holder->x = 50;
  holder->y = 4;
  holder->scale_x = holder->scale_y = 2;
  auto c = std::make_shared<Image>(tex);
  c->x = 5;
  c->y = 3;
  holder->AddChild(c);
  st.AddChild(a);
  st.AddChild(b);
  st.AddChild(holder);
  int bx = 0, by = 0;
  EXPECT_EQ(FrameVsCpu(h, &bx, &by), 0) << bx << "," << by;
  EXPECT_EQ(h.ReadPixel(3 + 2 * 3, 2 + 1 * 2), tex->picture->GetPixel32(2, 1));
  EXPECT_EQ(h.ReadPixel(39, 10), tex->picture->GetPixel32(0, 0));  // flipped: the first column ends at x 39
  // rotation about the pivot
  auto r = std::make_shared<Image>(tex);
  r->pivot_x = 2.5;
  r->pivot_y = 2;
  r->x = 80;
  r->y = 40;
  r->rotation = 0.6;
  r->scale_x = 2;
  r->scale_y = 2;
  st.AddChild(r);
  EXPECT_EQ(FrameVsCpu(h, &bx, &by), 0) << bx << "," << by;
  r->rotation = M_PI / 2;
  h.StepFrames(1);
  // a quarter turn: the texture's top-left corner lands right of the pivot, top
  EXPECT_EQ(h.ReadPixel(80 + 3, 40 - 5), tex->picture->GetPixel32(0, 0));
}

TEST(Render, ShapesRasterisedOnTheCpu) {
  Headless h(HeadlessOptions{80, 60});
  ASSERT_TRUE(h.Start());
  Stage& st = h.GetStage();
  auto s = std::make_shared<Shape>();
  s->DrawRect(2, 2, 10, 6, 0xFFFF0000, 0xFF00FF00, 2);
  s->DrawCircle(30, 10, 6, 0xFF0000FF);
  s->DrawEllipse(40, 2, 20, 10, 0xFFFFFF00);
  s->DrawPolygon({{2, 20}, {20, 20}, {2, 38}}, 0xFF00FFFF);
  s->DrawLine(30, 30, 70, 30, 0xFFFFFFFF, 1);
  s->DrawLinearGradientRect(2, 44, 64, 4, {0xFF000000, 0xFFFFFFFF}, {0, 1});
  s->DrawRadialGradient(70, 10, 8, {0xFFFF00FF, 0xFFFF00FF, 0x00FF00FF}, {0, 0.5, 1});
  st.AddChild(s);
  h.StepFrames(1);
  EXPECT_EQ(h.ReadPixel(6, 5), 0xFFFF0000u);   // fill inside
  EXPECT_EQ(h.ReadPixel(2, 5), 0xFF00FF00u);   // the stroke straddles the edge
  EXPECT_EQ(h.ReadPixel(1, 5), 0xFF00FF00u);
  EXPECT_EQ(h.ReadPixel(30, 10), 0xFF0000FFu);
  EXPECT_EQ(h.ReadPixel(30, 17), 0xFF000000u);  // outside the circle
  EXPECT_EQ(h.ReadPixel(50, 7), 0xFFFFFF00u);
  EXPECT_EQ(h.ReadPixel(41, 2), 0xFF000000u);  // ellipse corner left empty
  EXPECT_EQ(h.ReadPixel(4, 22), 0xFF00FFFFu);
  EXPECT_EQ(h.ReadPixel(17, 35), 0xFF000000u);  // beyond the hypotenuse
  EXPECT_EQ(h.ReadPixel(50, 30), 0xFFFFFFFFu);
  uint32_t left = h.ReadPixel(2, 45), right = h.ReadPixel(65, 45), mid = h.ReadPixel(34, 45);
  EXPECT_LT(left & 255, 8u);
  EXPECT_GT(right & 255, 247u);
  EXPECT_NEAR(double(mid & 255), 128, 6);
  EXPECT_EQ(h.ReadPixel(70, 10), 0xFFFF00FFu);  // radial centre
  Rect2 b = s->LocalBounds();
  EXPECT_DOUBLE_EQ(b.x, 1);  // stroke half outside
  EXPECT_LE(FrameVsCpu(h), 2);  // the gradient's partial alpha rounds a little differently in SDL
  s->Clear();
  h.StepFrames(1);
  EXPECT_EQ(h.ReadPixel(6, 5), 0xFF000000u);
}

// A hairline stays one screen pixel wide at every scale, beside a line of width 1 that grows with it;
// the screen and draw-to-picture give the same pixels, and a line far longer than the screen walks only
// what the screen shows.
TEST(Render, HairlinesAreOneScreenPixelWideAtAnyScale) {
  Headless h(HeadlessOptions{120, 90});
  ASSERT_TRUE(h.Start());
  Stage& st = h.GetStage();
  auto s = std::make_shared<Shape>();
  s->DrawLine(2, 2.5, 30, 2.5, 0xFFFF0000, 1);      // scales with the shape
  s->DrawHairline(2, 10, 30, 10, 0xFF00FF00);       // level
  s->DrawHairline(5, 12, 5, 25, 0xFF0000FF);        // upright
  s->DrawHairline(10, 12, 20, 17, 0x8000FFFF);      // shallow, half opaque
  s->DrawHairline(-1e6, 28, 1e6, 28, 0xFFFFFFFF);   // far beyond the screen on both sides
  st.AddChild(s);
  auto column = [&](int x, uint32_t colour) {
    int n = 0;
    for (int y = 0; y < 90; ++y) n += h.ReadPixel(x, y) == colour;
    return n;
  };
  for (double scale : {1.0, 3.0}) {
    s->scale_x = s->scale_y = scale;
    h.StepFrames(1);
    EXPECT_EQ(column(int(15 * scale), 0xFFFF0000u), int(scale)) << scale;  // width 1 grows
    EXPECT_EQ(column(int(15 * scale), 0xFF00FF00u), 1) << scale;           // the hairline does not
    EXPECT_EQ(h.ReadPixel(int(15 * scale), int(10 * scale)), 0xFF00FF00u) << scale;
    int blue = 0;
    for (int x = 0; x < 120; ++x) blue += h.ReadPixel(x, int(18 * scale)) == 0xFF0000FFu;
    EXPECT_EQ(blue, 1) << scale;
    int white = 0;
    for (int x = 0; x < 120; ++x) white += h.ReadPixel(x, int(28 * scale)) == 0xFFFFFFFFu;
    EXPECT_EQ(white, 120) << scale;
    // The shallow line: one half-blended pixel in each column it crosses.
    const uint32_t half = h.ReadPixel(int(15 * scale), int(14.5 * scale));
    EXPECT_NEAR(double((half >> 8) & 255), 128, 2) << scale;
    EXPECT_LE(FrameVsCpu(h), 2) << scale;
  }
  // No picture is made for hairlines: a shape of hairlines alone has none.
  auto only = std::make_shared<Shape>();
  only->DrawHairline(0, 0, 5000, 5000, 0xFFFFFFFF);
  int ox = 0, oy = 0;
  TexturePtr t = only->CachedTexture(&ox, &oy);
  EXPECT_TRUE(!t || !t->picture || t->picture->Empty());
  // The opacity of the shape and its parents reaches them, as it reaches pictures.
  s->alpha = 0.5;
  h.StepFrames(1);
  EXPECT_LE(MaxDiff(h.ReadPixel(45, 30), 0xFF008000u), 1);
}

TEST(Render, PlainRectanglesAreFilledAsTheirPicturesWouldBe) {
  Headless h(HeadlessOptions{96, 64});
  ASSERT_TRUE(h.Start());
  Stage& st = h.GetStage();
  st.SetColor(0x203040);
  auto rect = [&](double x, double y, double w, double hh, uint32_t argb) {
    auto s = std::make_shared<Shape>();
    s->DrawRect(x, y, w, hh, argb);
    st.AddChild(s);
    return s;
  };
  auto opaque = rect(1.4, 2.6, 9.3, 5.5, 0xFFFF0000);  // fractional edges: the cells whose centres lie inside
  auto scaled = rect(0, 0, 3, 2, 0xFF00FF00);
  scaled->x = 20.25;
  scaled->y = 3.5;
  scaled->scale_x = -2.5;  // flipped
  scaled->scale_y = 3;
  auto faded = rect(30, 10, 20, 10, 0xFF0000FF);
  faded->alpha = 0.5;
  faded->tint = 0x80FF80;
  auto offset = rect(55, 10, 10, 10, 0x80FFFFFF);
  offset->color_transform.red_offset = -100;
  auto added = rect(30, 30, 20, 10, 0xFF404040);
  added->blend = BlendMode::ADD;
  auto turned = rect(70, 30, 10, 10, 0xFFFFFF00);  // turned: drawn from its picture
  turned->rotation = 0.3;
  auto huge = rect(-5000, 50, 12000, 4, 0xFF00FFFF);  // cut at 4096 as its picture is
  huge->x = 4000;
  // The pixels are those of the CPU drawing of the same pictures (blends within SDL's rounding).
  int bx = -1, by = -1;
  EXPECT_LE(FrameVsCpu(h, &bx, &by), 2) << bx << "," << by;
  EXPECT_EQ(h.ReadPixel(2, 3), 0xFFFF0000u);
  EXPECT_EQ(h.ReadPixel(0, 3), 0xFF203040u);  // the centre of column 0 lies left of 1.4
  EXPECT_EQ(h.ReadPixel(2, 2), 0xFF203040u);  // and that of row 2 above 2.6
  // Hits follow the same cells as the picture.
  for (double px = 0; px < 12; px += 0.25)
    for (double py = 1; py < 9; py += 0.25) {
      int ox = 0, oy = 0;
      TexturePtr t = opaque->CachedTexture(&ox, &oy);
      bool drawn = (t->picture->GetPixel32(int(std::floor(px)) - ox, int(std::floor(py)) - oy) >> 24) != 0;
      EXPECT_EQ(opaque->HitTest({px, py}) != nullptr, drawn) << px << "," << py;
    }
}

TEST(Render, RenderTexturesAndBitmapsUpdate) {
  Headless h(HeadlessOptions{32, 32});
  ASSERT_TRUE(h.Start());
  Stage& st = h.GetStage();
  auto rt = RenderTexture::Create(16, 16, 0x00000000);
  auto stamp = Solid(4, 4, 0xFF00FF00);
  stamp->x = 2;
  stamp->y = 2;
  rt->Draw(*stamp);
  Matrix2 shift;
  shift.tx = 8;
  rt->Draw(*stamp, &shift, 0.5);
  auto view = std::make_shared<Image>(rt);
  st.AddChild(view);
  h.StepFrames(1);
  EXPECT_EQ(h.ReadPixel(3, 3), 0xFF00FF00u);
  EXPECT_LE(MaxDiff(h.ReadPixel(11, 3), 0xFF008000u), 2);
  EXPECT_EQ(h.ReadPixel(7, 3), 0xFF000000u);
  // erase punches a hole in the render texture
  auto eraser = Solid(2, 2, 0xFFFFFFFF);
  eraser->blend = BlendMode::ERASE;
  eraser->x = 3;
  eraser->y = 3;
  rt->Draw(*eraser);
  EXPECT_EQ(rt->picture->GetPixel32(3, 3) >> 24, 0u);
  EXPECT_EQ(rt->picture->GetPixel32(2, 2), 0xFF00FF00u);
  h.StepFrames(1);
  EXPECT_EQ(h.ReadPixel(3, 3), 0xFF000000u);
  // a bitmap shows its picture's changes once told
  auto pic = std::make_shared<Picture>(4, 4, 0xFFFF0000);
  auto bmp = std::make_shared<Bitmap>(pic);
  bmp->x = 20;
  st.AddChild(bmp);
  h.StepFrames(1);
  EXPECT_EQ(h.ReadPixel(21, 1), 0xFFFF0000u);
  pic->SetPixel32(1, 1, 0xFF0000FF);
  bmp->Changed();
  h.StepFrames(1);
  EXPECT_EQ(h.ReadPixel(21, 1), 0xFF0000FFu);
}

TEST(Render, DrawToPictureReplacesTheRootTransform) {
  auto box = std::make_shared<Sprite>();
  box->x = 1000;  // ignored
  box->alpha = 0.1;  // ignored too: the root's own colour is replaced
  auto img = std::make_shared<Image>(Texture::FromPicture(Checker(3, 3)));
  img->x = 1;
  box->AddChild(img);
  Matrix2 m;
  m.a = m.d = 2;
  PicturePtr p = DrawToPicture(*box, 8, 8, &m);
  EXPECT_EQ(p->GetPixel32(0, 0), 0u);
  EXPECT_EQ(p->GetPixel32(2, 0), img->texture->picture->GetPixel32(0, 0));
  EXPECT_EQ(p->GetPixel32(7, 5), img->texture->picture->GetPixel32(2, 2));
  // the same draw twice gives the same pixels
  EXPECT_EQ(DrawToPicture(*box, 8, 8, &m)->pixels, p->pixels);
}

TEST(Render, TexturesSurviveARestart) {
  auto tex = Texture::FromPicture(Picture(2, 2, 0xFF123456));
  for (int run = 0; run < 2; ++run) {
    Headless h(HeadlessOptions{8, 8});
    ASSERT_TRUE(h.Start());
    h.GetStage().AddChild(std::make_shared<Image>(tex));
    h.StepFrames(1);
    EXPECT_EQ(h.ReadPixel(1, 1), 0xFF123456u);
    h.Stop();
    EXPECT_EQ(tex->native, nullptr);
  }
}

TEST(Render, DegenerateTransformsDrawNothingAndDoNotCrash) {
  Headless h(HeadlessOptions{16, 16});
  ASSERT_TRUE(h.Start());
  Stage& st = h.GetStage();
  const double odd[] = {0.0, 1e300, -1e300, std::nan(""), INFINITY, 1e-300};
  for (double v : odd) {
    auto img = std::make_shared<Image>(Texture::FromPicture(Picture(4, 4, 0xFFFFFFFF)));
    img->scale_x = v;
    img->x = v;
    img->rotation = (v == 0 ? 0.3 : v);
    st.AddChild(img);
  }
  h.StepFrames(1);
  PicturePtr p = DrawToPicture(st, 16, 16);
  EXPECT_EQ(p->width, 16);
  EXPECT_EQ(h.ReadPixel(8, 8), 0xFF000000u);
  EXPECT_EQ(st.ObjectAt(1, 1), &st);
}

#include "platform/display/TiledImage.h"

TEST(Render, TiledFillRepeatsFromItsOffset) {
  Headless h(HeadlessOptions{20, 10});
  ASSERT_TRUE(h.Start());
  Picture tile(4, 2);
  for (int x = 0; x < 4; ++x) tile.FillRect({x, 0, 1, 2}, 0xFF000000u | uint32_t(x + 1) * 0x202020u);
  auto t = std::make_shared<TiledImage>(Texture::FromPicture(tile), 10, 3);
  t->x = 2;
  h.GetStage().AddChild(t);
  h.StepFrames(1);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(h.ReadPixel(2 + x, 2), tile.GetPixel32(x % 4, 0)) << x;
  EXPECT_EQ(h.ReadPixel(12, 0), 0xFF000000u);  // the area ends at 10
  t->offset_x = 1;  // the fill moves one pixel right
  t->offset_y = -7.5;
  h.StepFrames(1);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(h.ReadPixel(2 + x, 0), tile.GetPixel32((x + 3) % 4, 0)) << x;
  EXPECT_EQ(FrameVsCpu(h), 0);
  t->color_transform.red_offset = 60;  // every piece goes through the colour-transformed copies
  EXPECT_LE(FrameVsCpu(h), 1);
  EXPECT_EQ(h.ReadPixel(2, 0) >> 16 & 255, (tile.GetPixel32(3, 0) >> 16 & 255) + 60);
}

TEST(Render, EraseAndAlphaOnScreenAndInPictures) {
  Headless h(HeadlessOptions{8, 8});
  ASSERT_TRUE(h.Start());
  Stage& st = h.GetStage();
  auto box = std::make_shared<Sprite>();
  box->AddChild(Solid(8, 8, 0xFF80C040));
  auto eraser = Solid(2, 2, 0xFFFFFFFF);
  eraser->blend = BlendMode::ERASE;
  auto mask = Solid(2, 2, 0x80FFFFFF);
  mask->blend = BlendMode::ALPHA;
  mask->x = 4;
  box->AddChild(eraser);
  box->AddChild(mask);
  st.AddChild(box);
  h.StepFrames(1);
  // on the (opaque) screen they darken, as a display shows them
  EXPECT_EQ(h.ReadPixel(0, 0), 0xFF000000u);
  EXPECT_LE(MaxDiff(h.ReadPixel(4, 0), 0xFF406020u), 1);
  EXPECT_EQ(h.ReadPixel(7, 7), 0xFF80C040u);
  // in a picture they lower the alpha and keep the colour
  PicturePtr p = DrawToPicture(*box, 8, 8);
  EXPECT_EQ(p->GetPixel32(0, 0), 0x0080C040u);
  EXPECT_EQ(p->GetPixel32(4, 0), 0x8080C040u);
}

// The CPU path is the same on every machine: a scene of every node kind and blend mode has one hash.
TEST(Render, DrawToPictureGoldenHash) {
  auto root = std::make_shared<Sprite>();
  auto bg = std::make_shared<Shape>();
  bg->DrawLinearGradientRect(0, 0, 64, 48, {0xFF102040, 0xFFC08020, 0xFF20C0A0}, {0, 0.4, 1}, 0.5);
  bg->DrawRadialGradient(40, 20, 18, {0xC0FFFFFF, 0x00FFFFFF}, {0, 1});
  root->AddChild(bg);
  auto shapes = std::make_shared<Shape>();
  shapes->DrawCircle(12, 12, 7, 0xFFE02020, 0xFF000000, 2);
  shapes->DrawEllipse(30, 30, 20, 10, 0x8020E020);
  shapes->DrawPolygon({{50, 5}, {62, 20}, {44, 22}}, 0xFF2020E0, 0xFFFFFFFF, 1);
  shapes->DrawLine(2, 46, 60, 30, 0xFFFFFF00, 3);
  root->AddChild(shapes);
  auto img = std::make_shared<Image>(Texture::FromPicture(Checker(5, 4)));
  img->pivot_x = 2.5;
  img->pivot_y = 2;
  img->x = 20;
  img->y = 34;
  img->rotation = 0.7;
  img->scale_x = 3;
  img->scale_y = 2;
  img->tint = 0xFFC080;
  root->AddChild(img);
  const BlendMode modes[] = {BlendMode::ADD, BlendMode::MULTIPLY, BlendMode::SCREEN, BlendMode::ALPHA, BlendMode::ERASE};
  for (int i = 0; i < 5; ++i) {
    auto b = Solid(6, 6, 0xC08040C0u + uint32_t(i) * 0x101010u);
    b->blend = modes[i];
    b->x = 4 + i * 11;
    b->y = 24;
    b->alpha = 0.8;
    root->AddChild(b);
  }
  PicturePtr p = DrawToPicture(*root, 64, 48, nullptr, 0xFF000000);
  uint64_t h = 1469598103934665603ull;
  for (uint32_t px : p->pixels)
    for (int s = 0; s < 32; s += 8) h = (h ^ ((px >> s) & 255)) * 1099511628211ull;
  if (const char* dump = std::getenv("GW_DUMP_GOLDEN")) {
    FILE* f = std::fopen(dump, "wb");
    if (f) {
      std::fwrite(p->pixels.data(), 4, p->pixels.size(), f);
      std::fclose(f);
    }
  }
  EXPECT_EQ(h, 0xea91be8e754ed220ull);
}

// The SDL pass sets a texture's colour and alpha modulation only when it differs from what it last set;
// a state that returns to normal (opaque, untinted) must still be set.
TEST(Render, ModulationReturnsToNormalAcrossFramesAndWithinOne) {
  Headless h(HeadlessOptions{32, 16});
  ASSERT_TRUE(h.Start());
  Stage& st = h.GetStage();
  st.SetColor(0x000000);
  auto white = Texture::FromPicture(Picture(4, 4, 0xFFFFFFFFu));
  auto a = std::make_shared<Image>(white);
  st.AddChild(a);
  struct Step {
    double alpha;
    uint32_t tint;
    uint32_t want;
  };
  const Step steps[] = {
      {0.5, 0xFFFFFF, 0xFF808080}, {1, 0xFFFFFF, 0xFFFFFFFF}, {1, 0x00FF00, 0xFF00FF00},
      {1, 0xFFFFFF, 0xFFFFFFFF},   {0.5, 0xFF0000, 0xFF800000}, {1, 0xFFFFFF, 0xFFFFFFFF},
  };
  for (const Step& s : steps) {  // one state a frame
    a->alpha = s.alpha;
    a->tint = s.tint;
    h.StepFrames(1);
    EXPECT_LE(MaxDiff(h.ReadPixel(1, 1), s.want), 1) << "alpha " << s.alpha << std::hex << " tint " << s.tint << " got "
                                                     << h.ReadPixel(1, 1);
  }
  // Within one frame: two images of one texture, with and without another texture drawn between them.
  auto other = Solid(4, 4, 0xFF102030);
  other->x = 8;
  auto b = std::make_shared<Image>(white);
  b->x = 16;
  auto c = std::make_shared<Image>(white);
  c->x = 24;
  st.AddChild(other);
  st.AddChild(c);  // normal right after another texture
  st.AddChild(b);
  a->alpha = 0.5;
  a->tint = 0xFFFFFF;
  b->tint = 0xFF0000;
  for (int frame = 0; frame < 2; ++frame) {
    h.StepFrames(1);
    EXPECT_LE(MaxDiff(h.ReadPixel(1, 1), 0xFF808080), 1);
    EXPECT_EQ(h.ReadPixel(9, 1), 0xFF102030u);
    EXPECT_EQ(h.ReadPixel(17, 1), 0xFFFF0000u) << std::hex << h.ReadPixel(17, 1);
    EXPECT_EQ(h.ReadPixel(25, 1), 0xFFFFFFFFu) << std::hex << h.ReadPixel(25, 1);
    EXPECT_LE(FrameVsCpu(h), 2);
  }
  st.RemoveChild(other.get());  // now a (half) is followed directly by c (normal) and b (red)
  h.StepFrames(1);
  EXPECT_EQ(h.ReadPixel(17, 1), 0xFFFF0000u);
  EXPECT_EQ(h.ReadPixel(25, 1), 0xFFFFFFFFu) << std::hex << h.ReadPixel(25, 1);
}

// A colour-transformed copy is kept per object; a new texture in the old one's place (same address, same
// version) must not reuse the copy made of the old pixels.
TEST(Render, TransformedCopyFollowsANewTextureAtTheSameAddress) {
  Headless h(HeadlessOptions{8, 8});
  ASSERT_TRUE(h.Start());
  Stage& st = h.GetStage();
  auto img = std::make_shared<Image>(Texture::FromPicture(Picture(4, 4, 0xFF000000u)));
  img->color_transform.red_offset = 64;  // not expressible as modulation: drawn from a copy
  st.AddChild(img);
  h.StepFrames(1);
  EXPECT_LE(MaxDiff(h.ReadPixel(1, 1), 0xFF400000), 1);
  const Texture* old_address = img->texture.get();
  bool same_address = false;
  for (int tries = 0; tries < 8 && !same_address; ++tries) {
    img->texture.reset();
    img->SetTexture(Texture::FromPicture(Picture(4, 4, 0xFF0000FFu)));
    same_address = img->texture.get() == old_address;
  }
  h.StepFrames(1);
  EXPECT_LE(MaxDiff(h.ReadPixel(1, 1), 0xFF4000FF), 1) << std::hex << h.ReadPixel(1, 1) << " same address "
                                                       << same_address;
}
