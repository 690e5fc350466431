#include "platform/display/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/display/Stage.h"

namespace {
Renderer* g_renderer = nullptr;
std::unordered_set<Texture*>& Natives() {
  static auto& s = *new std::unordered_set<Texture*>;  // never destroyed: textures may outlive statics
  return s;
}

void ReleaseNative(Texture* t) {
  if (t->native && g_renderer) g_renderer->Forget(static_cast<SDL_Texture*>(t->native));
  if (t->native) SDL_DestroyTexture(static_cast<SDL_Texture*>(t->native));
  t->native = nullptr;
  t->native_version = -1;
  Natives().erase(t);
}

bool SimpleColor(const ColorTransform& ct) {
  return ct.red_offset == 0 && ct.green_offset == 0 && ct.blue_offset == 0 && ct.alpha_offset == 0 && ct.red_mult <= 1 &&
         ct.green_mult <= 1 && ct.blue_mult <= 1 && ct.alpha_mult <= 1 && ct.red_mult >= 0 && ct.green_mult >= 0 &&
         ct.blue_mult >= 0 && ct.alpha_mult >= 0;
}

Uint8 Mod(double m) { return Uint8(std::lround(std::clamp(m, 0.0, 1.0) * 255)); }

SDL_BlendMode SdlMode(BlendMode m) {
  switch (m) {
    case BlendMode::ADD: return SDL_BLENDMODE_ADD;
    case BlendMode::MULTIPLY: return SDL_BLENDMODE_MUL;
    case BlendMode::SCREEN:
      return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    case BlendMode::ALPHA:
      return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    case BlendMode::ERASE:
      return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                        SDL_BLENDOPERATION_ADD);
    default: return SDL_BLENDMODE_BLEND;
  }
}

// A colour-transformed copy of a leaf's pixels, kept on the object while the transform stays the same.
struct CtCache {
  ColorTransform ct;
  uint64_t src_serial = 0;  // the texture's serial, not its address: a freed one's address is reused
  int src_version = 0;
  struct Entry {
    IntRect region;
    TexturePtr tex;
  };
  std::vector<Entry> entries;  // one per region drawn (a tiled fill draws several)
};

bool SameCt(const ColorTransform& a, const ColorTransform& b) {
  return a.red_mult == b.red_mult && a.green_mult == b.green_mult && a.blue_mult == b.blue_mult &&
         a.alpha_mult == b.alpha_mult && a.red_offset == b.red_offset && a.green_offset == b.green_offset &&
         a.blue_offset == b.blue_offset && a.alpha_offset == b.alpha_offset;
}
}  // namespace

Renderer::Renderer(SDL_Renderer* r, SDL_Surface* software_target) : r_(r), surface_(software_target) {
  g_renderer = this;
  Texture::release_native = &ReleaseNative;
}

void Renderer::ReleaseAll() {
  auto all = Natives();
  for (Texture* t : all) ReleaseNative(t);
  Natives().clear();
  last_ = {};
}

Renderer::~Renderer() {
  ReleaseAll();
  if (g_renderer == this) {
    g_renderer = nullptr;
    Texture::release_native = nullptr;
  }
}

SDL_Texture* Renderer::Upload(Texture& t) {
  if (!t.picture || t.picture->Empty()) return nullptr;
  const Picture& p = *t.picture;
  SDL_Texture* nt = static_cast<SDL_Texture*>(t.native);
  if (nt && t.native_version == t.version) return nt;
  int w = 0, h = 0;
  if (nt) SDL_QueryTexture(nt, nullptr, nullptr, &w, &h);
  if (!nt || w != p.width || h != p.height) {
    if (nt) ReleaseNative(&t);
    nt = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.width, p.height);
    if (!nt) return nullptr;
    t.native = nt;
    Natives().insert(&t);
  }
  SDL_UpdateTexture(nt, nullptr, p.pixels.data(), p.width * 4);
  t.width = p.width;
  t.height = p.height;
  t.native_version = t.version;
  return nt;
}

void Renderer::DrawFrame(Stage& stage) {
  draw_calls_ = 0;
  last_ = {};
  uint32_t c = stage.Color();
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, Uint8(c >> 16), Uint8(c >> 8), Uint8(c), 255);
  SDL_RenderClear(r_);
  CpuRenderer::State root;
  DrawTree(stage, stage.LocalMatrix(), root);
}

void Renderer::DrawTree(DisplayObject& o, const Matrix2& world, const CpuRenderer::State& parent) {
  if (!o.visible) return;
  CpuRenderer::State st = CpuRenderer::ChildState(parent, o);
  if (st.ct.alpha_mult <= 0 && st.ct.alpha_offset <= 0) return;
  DrawItem item;
  IntRect cells;
  uint32_t argb = 0;
  if (o.SolidRect(&cells, &argb) && FillSolid(cells, argb, world, st)) {
    // filled
  } else if (o.GetDrawItem(item)) {
    DrawLeaf(o, item, world, st);
  } else if (o.HasManyItems()) {
    std::vector<DrawItem> items;
    o.GetDrawItems(items);
    for (DrawItem& it : items) DrawLeaf(o, it, world, st);
  }
  if (o.HasScreenPixels()) DrawScreenPixels(o, world, st);
  if (o.IsContainer()) {
    const auto& kids = static_cast<DisplayContainer&>(o).Children();
    for (size_t i = 0; i < kids.size(); ++i) {
      DisplayObject& c = *kids[i];
      DrawTree(c, c.LocalMatrix().Then(world), st);
    }
  }
}

bool Renderer::FillSolid(const IntRect& cells, uint32_t argb, const Matrix2& m, const CpuRenderer::State& st) {
  for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
    if (!std::isfinite(v) || std::abs(v) > 1e7) return true;  // nothing to see
  const double eps = 1e-9;
  if (std::abs(m.b) >= eps || std::abs(m.c) >= eps) return false;
  if (st.blend != BlendMode::NORMAL && st.blend != BlendMode::ADD) return false;
  if (cells.width <= 0 || cells.height <= 0) return true;
  const uint32_t c = st.ct.Apply(argb);
  const Uint8 a = Uint8(c >> 24);
  if (a == 0) return true;
  SDL_BlendMode mode = st.blend == BlendMode::ADD ? SDL_BLENDMODE_ADD : (a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawBlendMode(r_, mode);
  SDL_SetRenderDrawColor(r_, Uint8(c >> 16), Uint8(c >> 8), Uint8(c), a);
  double x0 = m.tx + m.a * cells.x, x1 = m.tx + m.a * (cells.x + cells.width);
  double y0 = m.ty + m.d * cells.y, y1 = m.ty + m.d * (cells.y + cells.height);
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
  ++draw_calls_;
  if (surface_) {
    // The pixels whose centres fall inside, as for pictures.
    int ix0 = int(std::ceil(x0 - 0.5)), ix1 = int(std::ceil(x1 - 0.5));
    int iy0 = int(std::ceil(y0 - 0.5)), iy1 = int(std::ceil(y1 - 0.5));
    if (ix1 <= ix0 || iy1 <= iy0) return true;
    SDL_Rect d{ix0, iy0, ix1 - ix0, iy1 - iy0};
    SDL_RenderFillRect(r_, &d);
  } else {
    SDL_FRect d{float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
    SDL_RenderFillRectF(r_, &d);
  }
  return true;
}

void Renderer::DrawScreenPixels(const DisplayObject& o, const Matrix2& world, const CpuRenderer::State& st) {
  if (surface_) {
    // Straight into the surface, as the CPU renderer draws them.
    SDL_RenderFlush(r_);
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    Canvas canvas(static_cast<uint32_t*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch / 4);
    canvas.opaque = true;
    CpuRenderer::DrawScreenPixels(canvas, o, world, st);
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    ++draw_calls_;
    return;
  }
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(r_, &w, &h) != 0) return;
  std::vector<ScreenPixel> pixels;
  o.GetScreenPixels(world, {0, 0, w, h}, pixels);
  SDL_SetRenderDrawBlendMode(r_, SdlMode(st.blend));
  // One call per run of pixels of one colour (a line has one).
  std::vector<SDL_Point> run;
  uint32_t colour = 0;
  auto flush = [&] {
    if (run.empty()) return;
    SDL_SetRenderDrawColor(r_, Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour), Uint8(colour >> 24));
    SDL_RenderDrawPoints(r_, run.data(), int(run.size()));
    ++draw_calls_;
    run.clear();
  };
  for (const ScreenPixel& p : pixels) {
    const uint32_t c = st.ct.Apply(p.argb);
    if ((c >> 24) == 0) continue;
    if (c != colour) flush();
    colour = c;
    run.push_back({p.x, p.y});
  }
  flush();
}

void Renderer::CpuFallback(const DrawItem& item, const Matrix2& world, const CpuRenderer::State& st) {
  SDL_RenderFlush(r_);
  if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
  Canvas canvas(static_cast<uint32_t*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch / 4);
  canvas.opaque = true;
  CpuRenderer::DrawItemOf(canvas, item, world, st);
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  ++draw_calls_;
}

void Renderer::DrawLeaf(DisplayObject& o, DrawItem& item, const Matrix2& world, const CpuRenderer::State& st_in) {
  CpuRenderer::State st = st_in;
  Matrix2 m = world;
  if (item.offset_x != 0 || item.offset_y != 0) {
    Matrix2 off;
    off.tx = item.offset_x;
    off.ty = item.offset_y;
    m = off.Then(world);
  }
  for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
    if (!std::isfinite(v) || std::abs(v) > 1e7) return;  // degenerate or far off: nothing to see
  const double eps = 1e-9;
  bool axis = std::abs(m.b) < eps && std::abs(m.c) < eps;
  bool exotic = st.blend == BlendMode::SCREEN || st.blend == BlendMode::ALPHA || st.blend == BlendMode::ERASE;
  if (surface_ && (!axis || exotic)) {
    CpuFallback(item, world, st);
    return;
  }
  // Colour transforms that SDL's colour and alpha modulation cannot express get a transformed copy.
  Texture* tex = item.texture;
  IntRect src = item.region;
  if (!SimpleColor(st.ct)) {
    auto cache = std::static_pointer_cast<CtCache>(o.render_cache);
    if (!cache || !SameCt(cache->ct, st.ct) || cache->src_serial != tex->serial ||
        cache->src_version != tex->version) {
      cache = std::make_shared<CtCache>();
      cache->ct = st.ct;
      cache->src_serial = tex->serial;
      cache->src_version = tex->version;
      o.render_cache = cache;
    }
    CtCache::Entry* entry = nullptr;
    for (auto& en : cache->entries)
      if (en.region.x == src.x && en.region.y == src.y && en.region.width == src.width && en.region.height == src.height)
        entry = &en;
    if (!entry) {
      if (cache->entries.size() >= 64) cache->entries.clear();
      Picture pic(src.width, src.height);
      pic.CopyPixels(*tex->picture, src, 0, 0, false);
      pic.ApplyColorTransform({0, 0, pic.width, pic.height}, st.ct);
      cache->entries.push_back({src, Texture::FromPicture(std::make_shared<Picture>(std::move(pic)))});
      entry = &cache->entries.back();
    }
    tex = entry->tex.get();
    src = {0, 0, tex->width, tex->height};
    st.ct = ColorTransform{};
  }
  SDL_Texture* nt = Upload(*tex);
  if (!nt) return;
  Uint8 mr = Mod(st.ct.red_mult), mg = Mod(st.ct.green_mult), mb = Mod(st.ct.blue_mult), ma = Mod(st.ct.alpha_mult);
  if (st.blend == BlendMode::SCREEN) {  // no per-pixel alpha in the equation: fold the opacity into the colour
    mr = Uint8(mr * ma / 255), mg = Uint8(mg * ma / 255), mb = Uint8(mb * ma / 255);
  }
  // Texture state is set only when it differs from the last draw's (2,000 images of one atlas in a row).
  bool same = nt == last_.tex && tex->native_version == last_.version && st.blend == last_.blend &&
              item.smoothing == last_.smoothing;
  if (!same) {
    if (SDL_SetTextureBlendMode(nt, SdlMode(st.blend)) != 0) {
      if (st.blend == BlendMode::SCREEN) SDL_SetTextureBlendMode(nt, SDL_BLENDMODE_ADD);
      else if (st.blend == BlendMode::MULTIPLY) SDL_SetTextureBlendMode(nt, SDL_BLENDMODE_MOD);
      else return;
    }
    SDL_SetTextureScaleMode(nt, item.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    last_ = {nt, tex->native_version, st.blend, item.smoothing, std::nullopt};
  }
  SDL_Rect s{src.x, src.y, src.width, src.height};
  ++draw_calls_;
  if (axis) {
    uint32_t mods = uint32_t(mr) << 24 | uint32_t(mg) << 16 | uint32_t(mb) << 8 | ma;
    if (mods != last_.mods) {
      SDL_SetTextureColorMod(nt, mr, mg, mb);
      SDL_SetTextureAlphaMod(nt, ma);
      last_.mods = mods;
    }
    double x0 = m.tx, x1 = m.tx + m.a * src.width, y0 = m.ty, y1 = m.ty + m.d * src.height;
    int flip = SDL_FLIP_NONE;
    if (x1 < x0) std::swap(x0, x1), flip |= SDL_FLIP_HORIZONTAL;
    if (y1 < y0) std::swap(y0, y1), flip |= SDL_FLIP_VERTICAL;
    if (surface_) {
      // The pixels whose centres fall inside, as the CPU renderer counts them.
      int ix0 = int(std::ceil(x0 - 0.5)), ix1 = int(std::ceil(x1 - 0.5));
      int iy0 = int(std::ceil(y0 - 0.5)), iy1 = int(std::ceil(y1 - 0.5));
      if (ix1 <= ix0 || iy1 <= iy0) return;
      SDL_Rect d{ix0, iy0, ix1 - ix0, iy1 - iy0};
      if (flip == SDL_FLIP_NONE) SDL_RenderCopy(r_, nt, &s, &d);
      else SDL_RenderCopyEx(r_, nt, &s, &d, 0, nullptr, SDL_RendererFlip(flip));
    } else {
      SDL_FRect d{float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
      if (flip == SDL_FLIP_NONE) SDL_RenderCopyF(r_, nt, &s, &d);
      else SDL_RenderCopyExF(r_, nt, &s, &d, 0, nullptr, SDL_RendererFlip(flip));
    }
    return;
  }
  // Any other affine transform: two textured triangles.
  SDL_SetTextureColorMod(nt, 255, 255, 255);
  SDL_SetTextureAlphaMod(nt, 255);
  last_.mods = 0xFFFFFFFFu;
  double w = src.width, h = src.height;
  float tw = float(tex->width), th = float(tex->height);
  SDL_Color col{mr, mg, mb, ma};
  Point2 p[4] = {m.Apply({0, 0}), m.Apply({w, 0}), m.Apply({w, h}), m.Apply({0, h})};
  float u0 = src.x / tw, v0 = src.y / th, u1 = (src.x + src.width) / tw, v1 = (src.y + src.height) / th;
  SDL_Vertex v[4] = {{{float(p[0].x), float(p[0].y)}, col, {u0, v0}},
                     {{float(p[1].x), float(p[1].y)}, col, {u1, v0}},
                     {{float(p[2].x), float(p[2].y)}, col, {u1, v1}},
                     {{float(p[3].x), float(p[3].y)}, col, {u0, v1}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r_, nt, v, 4, idx, 6);
}
