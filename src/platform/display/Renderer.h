#pragma once
#include <cstdint>
#include <optional>

#include "platform/display/CpuRenderer.h"
#include "platform/display/DisplayObject.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
class Stage;

// Draws the display tree through SDL_Renderer in one pass: the stage colour, then every visible node
// from the bottom up. Textures are uploaded on first use and again when their version changes. With a
// software target surface (headless), what SDL cannot draw exactly (rotated or skewed quads, the screen,
// alpha and erase blend modes) is drawn by the CPU renderer straight into the surface, so headless
// frames give the same pixels as draw-to-picture.
class Renderer {
 public:
  Renderer(SDL_Renderer* r, SDL_Surface* software_target);
  ~Renderer();  // frees every native texture it made
  // The device lost its textures (a driver reset): forget them all; they are uploaded again on use.
  void ReleaseAll();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void DrawFrame(Stage& stage);
  void DrawTree(DisplayObject& o, const Matrix2& world, const CpuRenderer::State& parent);
  SDL_Texture* Upload(Texture& t);
  int DrawCalls() const { return draw_calls_; }
  SDL_Renderer* Native() const { return r_; }
  void Forget(SDL_Texture* t) {
    if (last_.tex == t) last_ = {};
  }

 private:
  void DrawLeaf(DisplayObject& o, DrawItem& item, const Matrix2& world, const CpuRenderer::State& st);
  void CpuFallback(const DrawItem& item, const Matrix2& world, const CpuRenderer::State& st);
  // A leaf's pixels at the target's resolution (hairlines).
  void DrawScreenPixels(const DisplayObject& o, const Matrix2& world, const CpuRenderer::State& st);
  // A plain rectangle as one fill; false when only its picture can draw it (turned, exotic blend).
  bool FillSolid(const IntRect& cells, uint32_t argb, const Matrix2& world, const CpuRenderer::State& st);
  SDL_Renderer* r_;
  SDL_Surface* surface_;
  int draw_calls_ = 0;
  // What was last set on a native texture. Nothing is known while `tex` is null (no real texture is);
  // `mods` (red, green, blue, alpha packed) is empty while the modulation of `tex` is unknown: every
  // packed value is a real state, 0xFFFFFFFF (opaque, untinted) among them.
  struct Last {
    SDL_Texture* tex = nullptr;
    int version = 0;
    BlendMode blend = BlendMode::NORMAL;
    bool smoothing = false;
    std::optional<uint32_t> mods;
  } last_;
};
