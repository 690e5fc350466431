#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/display/CpuRenderer.h"
#include "platform/display/DisplayObject.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;
class Stage;

// Draws the display tree through SDL_Renderer in one pass: the stage colour, then every visible node
// from the bottom up. Textures are uploaded on first use and again when their version changes. With a
// software target surface (headless), what SDL cannot draw exactly (rotated or skewed quads, the screen,
// alpha and erase blend modes) is drawn by the CPU renderer straight into the surface, so headless
// frames give the same pixels as draw-to-picture.
//
// Copies that cross the window's edge are cut to what the window shows before they reach SDL: SDL's
// software renderer would scale such a copy whole into a temporary surface first. On the software
// target the visible part is scaled exactly as SDL samples it and blended by SDL, so the pixels do not
// change; on other targets the source is cut at whole texels and the destination by the same fraction.
class Renderer {
 public:
  // One texture copy handed to SDL, as SDL got it (texture state included), for benchmarks that replay
  // what the tree drew and tests that look at what a frame cost.
  struct CopyRecord {
    enum Kind { COPY, FILL, QUAD } kind = COPY;  // a texture copy, a filled rectangle, a textured quad
    const Texture* source = nullptr;
    SDL_Texture* texture = nullptr;
    int src_x = 0, src_y = 0, src_w = 0, src_h = 0;
    float dst_x = 0, dst_y = 0, dst_w = 0, dst_h = 0;  // whole numbers on the software target
    int sdl_blend = 0;                                  // SDL_BlendMode
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool smoothing = false;
    bool flipped = false;
    bool edge = false;  // crossed the window's edge and was cut to what shows (software target)
    uint32_t color = 0;  // FILL: 0xAARRGGBB
    float quad[4][4] = {};  // QUAD: x, y, u, v of each corner (colour r, g, b, a above)
  };

  Renderer(SDL_Renderer* r, SDL_Surface* software_target);
  ~Renderer();  // frees every native texture it made
  // The device lost its textures (a driver reset): forget them all; they are uploaded again on use.
  void ReleaseAll();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void DrawFrame(Stage& stage);
  void DrawTree(DisplayObject& o, const Matrix2& world, const CpuRenderer::State& parent);
  SDL_Texture* Upload(Texture& t);
  // Uploads what the visible part of the tree draws.
  void Preload(DisplayObject& root);
  int DrawCalls() const { return draw_calls_; }
  SDL_Renderer* Native() const { return r_; }
  void Forget(SDL_Texture* t) {
    if (last_.tex == t) last_ = {};
  }
  // While set, every texture copy of the frames drawn is appended to `out` (nullptr stops it).
  void LogCopies(std::vector<CopyRecord>* out) { log_ = out; }
  // Off: copies that cross the window's edge go to SDL whole, as the plain calls do (tests compare).
  void SetEdgeCuts(bool on) { edge_cuts_ = on; }

 private:
  void DrawLeaf(DisplayObject& o, DrawItem& item, const Matrix2& world, const CpuRenderer::State& st);
  void CpuFallback(const DrawItem& item, const Matrix2& world, const CpuRenderer::State& st);
  // A plain rectangle as one fill; false when only its picture can draw it (turned, exotic blend).
  bool FillSolid(const IntRect& cells, uint32_t argb, const Matrix2& world, const CpuRenderer::State& st);
  // A scaled copy across the software target's edge: the visible part only (see the class comment).
  bool EdgeCopy(const Texture& tex, const SDL_Rect& s, const SDL_Rect& d);
  // An unmodulated, blended, nearest copy on the software target written straight into the surface:
  // clear texels leave the pixel, opaque ones replace it, and half-transparent ones are blended by SDL's
  // own formula for scaled copies. False (SDL draws it) where that formula would not be SDL's: a copy
  // with half-transparent texels that is not scaled or crosses the edge.
  bool DirectCopy(const Texture& tex, const SDL_Rect& s, const SDL_Rect& d, bool crosses);
  bool HasHalfAlpha(const Texture& tex, const SDL_Rect& s);
  void LogShown(const Texture& tex, const SDL_Rect& s, const SDL_Rect& d, const SDL_Rect& v, uint32_t step_y);
  void Log(const Texture& tex, SDL_Texture* t, const SDL_Rect& s, float x, float y, float w, float h, bool flipped, bool edge);
  SDL_Renderer* r_;
  SDL_Surface* surface_;
  SDL_Surface* edge_tmp_ = nullptr;  // the edge path's scaled pixels, kept between copies
  std::vector<int> edge_cols_;       // the texel column of each visible column
  struct RegionKey {
    uint64_t serial;
    int version, x, y, w, h;
    bool operator==(const RegionKey& o) const {
      return serial == o.serial && version == o.version && x == o.x && y == o.y && w == o.w && h == o.h;
    }
  };
  struct RegionHash {
    size_t operator()(const RegionKey& k) const {
      uint64_t h = k.serial * 0x9E3779B97F4A7C15ull;
      for (int v : {k.version, k.x, k.y, k.w, k.h}) h = (h ^ uint64_t(uint32_t(v))) * 0x100000001B3ull;
      return size_t(h);
    }
  };
  std::unordered_map<RegionKey, bool, RegionHash> half_alpha_;  // regions with half-transparent texels
  int out_w_ = 0, out_h_ = 0;        // the target's size, read at each frame
  bool edge_cuts_ = true;
  std::vector<CopyRecord>* log_ = nullptr;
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
