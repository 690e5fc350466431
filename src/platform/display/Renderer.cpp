/*
 * Walks the display tree once a frame and turns visible leaves into SDL draws, carrying matrix and
 * colour state from parent to child. A leaf becomes a solid fill, a texture copy or two triangles.
 * With a software surface, rotated, skewed and exotically blended leaves are drawn by CpuRenderer
 * instead, and some copies are written straight into the surface. Upload creates native textures
 * on demand and records them in a process-wide set, so they can be freed one by one or all
 * together. Code that writes to the surface itself must flush SDL's queued draws first, or the
 * drawing order breaks.
 */
#include "platform/display/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/display/Stage.h"

namespace {
Renderer* g_renderer = nullptr;
// Upload adds a texture when it creates its native one and ReleaseNative takes it out, so
// ReleaseAll can find them without a tree.
std::unordered_set<Texture*>& Natives() {
  static auto& s = *new std::unordered_set<Texture*>;  // never destroyed: textures may outlive statics
  return s;
}

// The renderer is told before the handle dies: last_ compares raw handles, and a new SDL texture
// may get a freed one's address.
void ReleaseNative(Texture* t) {
  if (t->native && g_renderer) g_renderer->Forget(static_cast<SDL_Texture*>(t->native));
  if (t->native) SDL_DestroyTexture(static_cast<SDL_Texture*>(t->native));
  t->native = nullptr;
  t->native_version = -1;
  Natives().erase(t);
}

// True when the transform can only darken or fade, which 8-bit modulation can express. An
// alpha_mult of 0.5 passes; a red_mult of 1.5 or any offset does not.
bool SimpleColor(const ColorTransform& ct) {
  return ct.red_offset == 0 && ct.green_offset == 0 && ct.blue_offset == 0 && ct.alpha_offset == 0 && ct.red_mult <= 1 &&
         ct.green_mult <= 1 && ct.blue_mult <= 1 && ct.alpha_mult <= 1 && ct.red_mult >= 0 && ct.green_mult >= 0 &&
         ct.blue_mult >= 0 && ct.alpha_mult >= 0;
}

// Maps 0..1 to 0..255 with rounding: 0.5 gives 127.5, so 128.
Uint8 Mod(double m) { return Uint8(std::lround(std::clamp(m, 0.0, 1.0) * 255)); }

SDL_BlendMode SdlMode(BlendMode m) {
  switch (m) {
    case BlendMode::ADD: return SDL_BLENDMODE_ADD;
    case BlendMode::MULTIPLY: return SDL_BLENDMODE_MUL;
    // Result = source * (1 - destination) + destination; the destination's alpha stays as it is.
    case BlendMode::SCREEN:
      return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // Multiplies the destination's colour and alpha by the source's alpha; the source's colour is
    // not used.
    case BlendMode::ALPHA:
      return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // The reverse of ALPHA: the destination is multiplied by 1 - source alpha, so opaque source
    // pixels clear it.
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

// SDL's nearest scaling (SDL_SoftStretch, the software renderer's scaled copies) steps through the
// source in 16.16 fixed point, starting half a step in: the texel shown at destination pixel j.
int SdlTexel(uint32_t step, int j) { return int((step / 2 + uint32_t(j) * step) >> 16); }

// One axis of a copy cut to [0, limit): the source at whole texels that cover what shows, the
// destination by the same fraction. False when nothing shows.
bool CutAxis(int& s0, int& sn, double& x0, double& x1, bool flipped, double limit) {
  // Example: 10 texels shown at -25..75 with limit 50 give k = 10, a = 2.5 and b = 7.5. Rounded
  // outwards, texels 2 to 7 stay (s0 + 2, sn = 6) and the destination becomes -5..55. It still
  // sticks out a little, which keeps the scale exact.
  if (x1 <= 0 || x0 >= limit || sn <= 0) return false;
  if (x0 >= 0 && x1 <= limit) return true;
  const double k = (x1 - x0) / sn;  // destination units a texel
  const double v0 = std::max(x0, 0.0), v1 = std::min(x1, limit);
  // In a flipped copy the first texel lies at x1, so distances are measured from that end.
  const double a = flipped ? (x1 - v1) / k : (v0 - x0) / k;
  const double b = flipped ? (x1 - v0) / k : (v1 - x0) / k;
  const int t0 = std::clamp(int(std::floor(a)), 0, sn), t1 = std::clamp(int(std::ceil(b)), 0, sn);
  if (t1 <= t0) return false;
  const double n0 = flipped ? x1 - t1 * k : x0 + t0 * k, n1 = flipped ? x1 - t0 * k : x0 + t1 * k;
  s0 += t0;
  sn = t1 - t0;
  x0 = n0;
  x1 = n1;
  return true;
}

// Compares exactly; the smallest difference counts as another transform and makes DrawLeaf rebuild
// its copies.
bool SameCt(const ColorTransform& a, const ColorTransform& b) {
  return a.red_mult == b.red_mult && a.green_mult == b.green_mult && a.blue_mult == b.blue_mult &&
         a.alpha_mult == b.alpha_mult && a.red_offset == b.red_offset && a.green_offset == b.green_offset &&
         a.blue_offset == b.blue_offset && a.alpha_offset == b.alpha_offset;
}
}  // namespace

// The latest renderer becomes the one ReleaseNative talks to. A non-null software_target switches
// drawing to the surface paths.
Renderer::Renderer(SDL_Renderer* r, SDL_Surface* software_target) : r_(r), surface_(software_target) {
  g_renderer = this;
  Texture::release_native = &ReleaseNative;
}

void Renderer::ReleaseAll() {
  // Iterates over a copy, because ReleaseNative erases from the set itself.
  auto all = Natives();
  for (Texture* t : all) ReleaseNative(t);
  Natives().clear();
  last_ = {};
}

// Must run while the SDL renderer still exists, since destroying that one frees its textures too.
// The global hook is cleared only if no later renderer has taken it over.
Renderer::~Renderer() {
  ReleaseAll();
  if (edge_tmp_) SDL_FreeSurface(edge_tmp_);
  if (g_renderer == this) {
    g_renderer = nullptr;
    Texture::release_native = nullptr;
  }
}

// Returns the up-to-date native texture, or nullptr when there are no pixels or SDL cannot create
// it. After a failed creation `native` is null, so the next draw tries again.
SDL_Texture* Renderer::Upload(Texture& t) {
  if (!t.picture || t.picture->Empty()) return nullptr;
  const Picture& p = *t.picture;
  SDL_Texture* nt = static_cast<SDL_Texture*>(t.native);
  if (nt && t.native_version == t.version) return nt;
  int w = 0, h = 0;
  if (nt) SDL_QueryTexture(nt, nullptr, nullptr, &w, &h);
  // An SDL texture cannot change size, so a resized picture needs a new one; at the same size only
  // the pixels are replaced.
  if (!nt || w != p.width || h != p.height) {
    if (nt) ReleaseNative(&t);
    nt = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.width, p.height);
    if (!nt) return nullptr;
    t.native = nt;
    Natives().insert(&t);
  }
  // The last argument is the row length in bytes, at four bytes a pixel: 400 for a width of 100.
  SDL_UpdateTexture(nt, nullptr, p.pixels.data(), p.width * 4);
  t.width = p.width;
  t.height = p.height;
  t.native_version = t.version;
  return nt;
}

// Uploads a subtree's textures ahead of drawing, so the first frame that shows them need not.
// Invisible subtrees are skipped, and colour-transformed copies are still made later, in DrawLeaf.
void Renderer::Preload(DisplayObject& o) {
  if (!o.visible) return;
  DrawItem item;
  if (o.GetDrawItem(item)) {
    if (item.texture) Upload(*item.texture);
  } else if (o.HasManyItems()) {
    std::vector<DrawItem> items;
    o.GetDrawItems(items);
    for (const DrawItem& it : items)
      if (it.texture) Upload(*it.texture);
  }
  if (o.IsContainer())
    for (const auto& c : static_cast<DisplayContainer&>(o).Children()) Preload(*c);
}

void Renderer::DrawFrame(Stage& stage) {
  draw_calls_ = 0;
  // Forgets the texture state of the last frame, so the first copy sets all of it again.
  last_ = {};
  if (surface_) {
    out_w_ = surface_->w;
    out_h_ = surface_->h;
  } else if (SDL_GetRendererOutputSize(r_, &out_w_, &out_h_) != 0) {
    // A size of 0 turns off the edge cutting in DrawLeaf, so the copies go to SDL whole.
    out_w_ = out_h_ = 0;
  }
  uint32_t c = stage.Color();
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  // The casts keep the low byte of each shift: 0x336699 gives 0x33, 0x66 and 0x99. The background
  // is always opaque.
  SDL_SetRenderDrawColor(r_, Uint8(c >> 16), Uint8(c >> 8), Uint8(c), 255);
  SDL_RenderClear(r_);
  CpuRenderer::State root;
  DrawTree(stage, stage.LocalMatrix(), root);
}

// Draws o first and then its children in index order, so later children lie on top.
void Renderer::DrawTree(DisplayObject& o, const Matrix2& world, const CpuRenderer::State& parent) {
  if (!o.visible) return;
  CpuRenderer::State st = CpuRenderer::ChildState(parent, o);
  // A positive alpha offset can make pixels visible even at multiplier 0, so both must be spent
  // before the whole subtree is skipped.
  if (st.ct.alpha_mult <= 0 && st.ct.alpha_offset <= 0) return;
  DrawItem item;
  IntRect cells;
  uint32_t argb = 0;
  // FillSolid may decline, for example under rotation; the leaf is then drawn from its picture by
  // the next branch.
  if (o.SolidRect(&cells, &argb) && FillSolid(cells, argb, world, st)) {
    // filled
  } else if (o.GetDrawItem(item)) {
    DrawLeaf(o, item, world, st);
  } else if (o.HasManyItems()) {
    std::vector<DrawItem> items;
    o.GetDrawItems(items);
    for (DrawItem& it : items) DrawLeaf(o, it, world, st);
  }
  if (o.IsContainer()) {
    // A reference, not a copy: nothing called during the walk may add or remove children here.
    const auto& kids = static_cast<DisplayContainer&>(o).Children();
    for (size_t i = 0; i < kids.size(); ++i) {
      DisplayObject& c = *kids[i];
      DrawTree(c, c.LocalMatrix().Then(world), st);
    }
  }
}

// True means the leaf is dealt with, even if nothing was visible; false asks the caller to draw it
// as a picture.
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
  // An opaque colour replaces what lies below, so blending can be switched off without changing
  // the result.
  SDL_BlendMode mode = st.blend == BlendMode::ADD ? SDL_BLENDMODE_ADD : (a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawBlendMode(r_, mode);
  SDL_SetRenderDrawColor(r_, Uint8(c >> 16), Uint8(c >> 8), Uint8(c), a);
  double x0 = m.tx + m.a * cells.x, x1 = m.tx + m.a * (cells.x + cells.width);
  double y0 = m.ty + m.d * cells.y, y1 = m.ty + m.d * (cells.y + cells.height);
  // A negative scale puts the far edge first; a plain colour needs no flip, only ordered edges.
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
  ++draw_calls_;
  if (surface_) {
    // The pixels whose centres fall inside, as for pictures.
    int ix0 = int(std::ceil(x0 - 0.5)), ix1 = int(std::ceil(x1 - 0.5));
    // Example: 2.4..5.6 becomes 2..6, the pixels 2 to 5, whose centres run from 2.5 to 5.5.
    // Rectangles that share an edge neither overlap nor leave a gap.
    int iy0 = int(std::ceil(y0 - 0.5)), iy1 = int(std::ceil(y1 - 0.5));
    // A strip thinner than a pixel can miss every centre and then draws nothing.
    if (ix1 <= ix0 || iy1 <= iy0) return true;
    SDL_Rect d{ix0, iy0, ix1 - ix0, iy1 - iy0};
    SDL_RenderFillRect(r_, &d);
    // The log gets the whole-pixel rectangle that was really filled.
    x0 = ix0, y0 = iy0, x1 = ix1, y1 = iy1;
  } else {
    SDL_FRect d{float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
    SDL_RenderFillRectF(r_, &d);
  }
  if (log_) {
    CopyRecord f;
    f.kind = CopyRecord::FILL;
    f.dst_x = float(x0), f.dst_y = float(y0), f.dst_w = float(x1 - x0), f.dst_h = float(y1 - y0);
    f.sdl_blend = int(mode);
    f.color = c;
    log_->push_back(f);
  }
  return true;
}

void Renderer::CpuFallback(const DrawItem& item, const Matrix2& world, const CpuRenderer::State& st) {
  // Queued SDL draws must reach the surface now; run later, they would cover these pixels.
  SDL_RenderFlush(r_);
  if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
  // The pitch is in bytes and the canvas counts 32-bit pixels, hence the division by 4.
  Canvas canvas(static_cast<uint32_t*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch / 4);
  canvas.opaque = true;
  CpuRenderer::DrawItemOf(canvas, item, world, st);
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  ++draw_calls_;
}

// Draws one item in stages: place it, choose between CPU and SDL, bake colours SDL cannot
// modulate, set texture state, then copy by rectangle or by triangles. A return on the way means
// nothing is visible, another path has drawn it, or SDL refused.
void Renderer::DrawLeaf(DisplayObject& o, DrawItem& item, const Matrix2& world, const CpuRenderer::State& st_in) {
  CpuRenderer::State st = st_in;
  Matrix2 m = world;
  // The offset is in the object's own units, so it comes before the world matrix: an offset of 10
  // under scale 2 moves the item 20 pixels.
  if (item.offset_x != 0 || item.offset_y != 0) {
    Matrix2 off;
    off.tx = item.offset_x;
    off.ty = item.offset_y;
    m = off.Then(world);
  }
  for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
    if (!std::isfinite(v) || std::abs(v) > 1e7) return;  // degenerate or far off: nothing to see
  const double eps = 1e-9;
  // Mirroring still counts as axis-aligned; a quarter turn does not, because it moves the scale
  // into b and c.
  bool axis = std::abs(m.b) < eps && std::abs(m.c) < eps;
  bool exotic = st.blend == BlendMode::SCREEN || st.blend == BlendMode::ALPHA || st.blend == BlendMode::ERASE;
  if (surface_ && (!axis || exotic)) {
    // Takes `world`, not `m`, because the item still carries its offset.
    CpuFallback(item, world, st);
    return;
  }
  // Colour transforms that SDL's colour and alpha modulation cannot express get a transformed copy.
  Texture* tex = item.texture;
  IntRect src = item.region;
  if (!SimpleColor(st.ct)) {
    auto cache = std::static_pointer_cast<CtCache>(o.render_cache);
    // One object keeps copies for one transform and one state of one texture; a change in any of
    // these drops the whole set.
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
      // Bounds the memory used by one object. `entry` is taken after the push_back, since growing
      // the vector would move the entries.
      if (cache->entries.size() >= 64) cache->entries.clear();
      Picture pic(src.width, src.height);
      pic.CopyPixels(*tex->picture, src, 0, 0, false);
      pic.ApplyColorTransform({0, 0, pic.width, pic.height}, st.ct);
      cache->entries.push_back({src, Texture::FromPicture(std::make_shared<Picture>(std::move(pic)))});
      entry = &cache->entries.back();
    }
    tex = entry->tex.get();
    src = {0, 0, tex->width, tex->height};
    // The transform is now in the copy's pixels; leaving it in place would apply it twice.
    st.ct = ColorTransform{};
  }
  SDL_Texture* nt = Upload(*tex);
  if (!nt) return;
  Uint8 mr = Mod(st.ct.red_mult), mg = Mod(st.ct.green_mult), mb = Mod(st.ct.blue_mult), ma = Mod(st.ct.alpha_mult);
  if (st.blend == BlendMode::SCREEN) {  // no per-pixel alpha in the equation: fold the opacity into the colour
    // Example: mr 200 with ma 128 becomes 200 * 128 / 255 = 100.
    mr = Uint8(mr * ma / 255), mg = Uint8(mg * ma / 255), mb = Uint8(mb * ma / 255);
  }
  // Texture state is set only when it differs from the last draw's (2,000 images of one atlas in a row).
  bool same = nt == last_.tex && tex->native_version == last_.version && st.blend == last_.blend &&
              item.smoothing == last_.smoothing;
  if (!same) {
    // A backend may refuse a blend mode. SCREEN and MULTIPLY then fall back to a built-in mode;
    // with any other the leaf is left out.
    if (SDL_SetTextureBlendMode(nt, SdlMode(st.blend)) != 0) {
      if (st.blend == BlendMode::SCREEN) SDL_SetTextureBlendMode(nt, SDL_BLENDMODE_ADD);
      else if (st.blend == BlendMode::MULTIPLY) SDL_SetTextureBlendMode(nt, SDL_BLENDMODE_MOD);
      else return;
    }
    SDL_SetTextureScaleMode(nt, item.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // The empty last field matches no modulation value, so the axis branch below sets colour and
    // alpha afresh for this texture.
    last_ = {nt, tex->native_version, st.blend, item.smoothing, std::nullopt};
  }
  SDL_Rect s{src.x, src.y, src.width, src.height};
  ++draw_calls_;
  if (axis) {
    // Packed into one number for a cheap comparison: 255, 128, 0 with alpha 255 is 0xFF8000FF.
    uint32_t mods = uint32_t(mr) << 24 | uint32_t(mg) << 16 | uint32_t(mb) << 8 | ma;
    if (mods != last_.mods) {
      SDL_SetTextureColorMod(nt, mr, mg, mb);
      SDL_SetTextureAlphaMod(nt, ma);
      last_.mods = mods;
    }
    double x0 = m.tx, x1 = m.tx + m.a * src.width, y0 = m.ty, y1 = m.ty + m.d * src.height;
    int flip = SDL_FLIP_NONE;
    // Example: m.a = -1, tx = 100 and width 40 give 100..60, which becomes 60..100 with a
    // horizontal flip.
    if (x1 < x0) std::swap(x0, x1), flip |= SDL_FLIP_HORIZONTAL;
    if (y1 < y0) std::swap(y0, y1), flip |= SDL_FLIP_VERTICAL;
    if (surface_) {
      // The pixels whose centres fall inside, as the CPU renderer counts them.
      int ix0 = int(std::ceil(x0 - 0.5)), ix1 = int(std::ceil(x1 - 0.5));
      int iy0 = int(std::ceil(y0 - 0.5)), iy1 = int(std::ceil(y1 - 0.5));
      if (ix1 <= ix0 || iy1 <= iy0) return;
      SDL_Rect d{ix0, iy0, ix1 - ix0, iy1 - iy0};
      if (ix1 <= 0 || iy1 <= 0 || ix0 >= out_w_ || iy0 >= out_h_) return;  // nothing shows
      const bool crosses = ix0 < 0 || iy0 < 0 || ix1 > out_w_ || iy1 > out_h_;
      const bool scaled = d.w != s.w || d.h != s.h;
      // Flipped and smoothed copies stay with SDL, because the two functions below only reproduce
      // its unflipped nearest sampling. DirectCopy also needs normal blending without modulation;
      // EdgeCopy takes the remaining scaled copies that cross the border.
      if (edge_cuts_ && flip == SDL_FLIP_NONE && !item.smoothing && (crosses || scaled)) {
        const bool plain = st.blend == BlendMode::NORMAL && mr == 255 && mg == 255 && mb == 255 && ma == 255;
        if (plain && DirectCopy(*tex, s, d, crosses)) return;
        if (crosses && scaled && EdgeCopy(*tex, s, d)) return;
      }
      Log(*tex, nt, s, float(d.x), float(d.y), float(d.w), float(d.h), flip != SDL_FLIP_NONE, false);
      if (flip == SDL_FLIP_NONE) SDL_RenderCopy(r_, nt, &s, &d);
      else SDL_RenderCopyEx(r_, nt, &s, &d, 0, nullptr, SDL_RendererFlip(flip));
    } else {
      // CutAxis changes s and the edges in place, so the rectangle below is built only after both
      // axes are cut.
      if (edge_cuts_ && out_w_ > 0 && out_h_ > 0 &&
          (!CutAxis(s.x, s.w, x0, x1, flip & SDL_FLIP_HORIZONTAL, out_w_) ||
           !CutAxis(s.y, s.h, y0, y1, flip & SDL_FLIP_VERTICAL, out_h_)))
        return;  // nothing shows
      SDL_FRect d{float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
      Log(*tex, nt, s, d.x, d.y, d.w, d.h, flip != SDL_FLIP_NONE, false);
      if (flip == SDL_FLIP_NONE) SDL_RenderCopyF(r_, nt, &s, &d);
      else SDL_RenderCopyExF(r_, nt, &s, &d, 0, nullptr, SDL_RendererFlip(flip));
    }
    return;
  }
  // Any other affine transform: two textured triangles.
  SDL_SetTextureColorMod(nt, 255, 255, 255);
  // The tint travels in the vertex colours here, so the texture's modulation is set to neutral.
  // last_.mods must record that, or the next axis-aligned copy could wrongly skip setting its own.
  SDL_SetTextureAlphaMod(nt, 255);
  last_.mods = 0xFFFFFFFFu;
  double w = src.width, h = src.height;
  float tw = float(tex->width), th = float(tex->height);
  SDL_Color col{mr, mg, mb, ma};
  Point2 p[4] = {m.Apply({0, 0}), m.Apply({w, 0}), m.Apply({w, h}), m.Apply({0, h})};
  // Texture coordinates are fractions of the whole texture: x 64 in a width of 256 is 0.25.
  float u0 = src.x / tw, v0 = src.y / th, u1 = (src.x + src.width) / tw, v1 = (src.y + src.height) / th;
  SDL_Vertex v[4] = {{{float(p[0].x), float(p[0].y)}, col, {u0, v0}},
                     {{float(p[1].x), float(p[1].y)}, col, {u1, v0}},
                     {{float(p[2].x), float(p[2].y)}, col, {u1, v1}},
                     {{float(p[3].x), float(p[3].y)}, col, {u0, v1}}};
  // Two triangles sharing the diagonal from top left to bottom right.
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r_, nt, v, 4, idx, 6);
  if (log_) {
    Log(*tex, nt, s, 0, 0, 0, 0, false, false);
    // Log has just appended a plain record; it is turned into a quad, with the tint taken from the
    // vertices because the texture's modulation reads as white.
    CopyRecord& q = log_->back();
    q.kind = CopyRecord::QUAD;
    for (int i = 0; i < 4; ++i)
      q.quad[i][0] = v[i].position.x, q.quad[i][1] = v[i].position.y, q.quad[i][2] = v[i].tex_coord.x,
      q.quad[i][3] = v[i].tex_coord.y;
    q.r = mr, q.g = mg, q.b = mb, q.a = ma;
  }
}

// Reads blend, modulation and scale mode back from SDL, so it must be called after they are set.
// The record keeps plain pointers to the textures.
void Renderer::Log(const Texture& tex, SDL_Texture* t, const SDL_Rect& s, float x, float y, float w, float h, bool flipped, bool edge) {
  if (!log_) return;
  CopyRecord c;
  c.source = &tex;
  c.texture = t;
  c.src_x = s.x, c.src_y = s.y, c.src_w = s.w, c.src_h = s.h;
  c.dst_x = x, c.dst_y = y, c.dst_w = w, c.dst_h = h;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(t, &mode);
  c.sdl_blend = int(mode);
  SDL_GetTextureColorMod(t, &c.r, &c.g, &c.b);
  SDL_GetTextureAlphaMod(t, &c.a);
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  SDL_GetTextureScaleMode(t, &scale);
  c.smoothing = scale != SDL_ScaleModeNearest;
  c.flipped = flipped;
  c.edge = edge;
  log_->push_back(c);
}

bool Renderer::EdgeCopy(const Texture& tex, const SDL_Rect& s, const SDL_Rect& d) {
  // What SDL would do: scale the whole copy into a surface of the destination's size, then blit that
  // with the texture's blend mode and modulation, clipped. Here only the visible part is scaled, texel
  // for texel as SDL picks them, and SDL blits it with the same state, so the pixels are SDL's own.
  const Picture* p = tex.picture.get();
  // Sizes must fit the 16.16 steps: 65535 << 16 still fits in 32 bits, 65536 << 16 wraps to 0.
  // False hands the copy back to SDL.
  if (!p || s.w <= 0 || s.h <= 0 || s.w > 0xFFFF || s.h > 0xFFFF || d.w > 0xFFFF || d.h > 0xFFFF) return false;
  if (s.x < 0 || s.y < 0 || s.x + s.w > p->width || s.y + s.h > p->height) return false;
  SDL_Texture* nt = static_cast<SDL_Texture*>(tex.native);
  if (!nt) return false;
  const SDL_Rect window{0, 0, out_w_, out_h_};
  SDL_Rect v;
  if (!SDL_IntersectRect(&d, &window, &v)) return true;
  if (!edge_tmp_ || edge_tmp_->w < v.w || edge_tmp_->h < v.h) {
    // The scratch surface only grows, keeping the larger of each dimension, so alternating sizes
    // do not reallocate it each time.
    const int w = std::max(v.w, edge_tmp_ ? edge_tmp_->w : 0), h = std::max(v.h, edge_tmp_ ? edge_tmp_->h : 0);
    if (edge_tmp_) SDL_FreeSurface(edge_tmp_);
    edge_tmp_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!edge_tmp_) return false;
  }
  // Example: 4 texels over 8 pixels give a step of 0x8000, and SdlTexel picks 0, 0, 1, 1, 2, 2, 3,
  // 3.
  const uint32_t step_x = (uint32_t(s.w) << 16) / uint32_t(d.w), step_y = (uint32_t(s.h) << 16) / uint32_t(d.h);
  edge_cols_.resize(size_t(v.w));
  // Counting starts at the columns cut off on the left: with d.x = -3 and that step, the first
  // visible pixel is number 3 and shows texel 1. The table is built once and serves all rows.
  for (int i = 0; i < v.w; ++i) edge_cols_[size_t(i)] = s.x + SdlTexel(step_x, v.x - d.x + i);
  auto* rows = static_cast<uint8_t*>(edge_tmp_->pixels);
  for (int k = 0; k < v.h; ++k) {
    const uint32_t* from = p->pixels.data() + size_t(s.y + SdlTexel(step_y, v.y - d.y + k)) * size_t(p->width);
    auto* to = reinterpret_cast<uint32_t*>(rows + size_t(k) * size_t(edge_tmp_->pitch));
    for (int i = 0; i < v.w; ++i) to[i] = from[edge_cols_[size_t(i)]];
  }
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(nt, &mode);
  SDL_GetTextureColorMod(nt, &r, &g, &b);
  SDL_GetTextureAlphaMod(nt, &a);
  // The scratch surface takes over the texture's state, so the blit blends and tints as the
  // texture copy would.
  SDL_SetSurfaceColorMod(edge_tmp_, r, g, b);
  SDL_SetSurfaceAlphaMod(edge_tmp_, a);
  SDL_SetSurfaceBlendMode(edge_tmp_, mode);
  SDL_RenderFlush(r_);  // what was queued before lies under this copy
  // Limits the blit to the part just filled, as the scratch surface may be larger.
  SDL_Rect from{0, 0, v.w, v.h};
  // A copy, because SDL writes the clipped rectangle back and LogShown still needs v.
  SDL_Rect to = v;
  SDL_BlitSurface(edge_tmp_, &from, surface_, &to);
  LogShown(tex, s, d, v, step_y);
  return true;
}

// Remembers the answer for each region and texture version, so changed pixels are scanned again
// under a new key. It does not check the region; DirectCopy has done so before calling.
bool Renderer::HasHalfAlpha(const Texture& tex, const SDL_Rect& s) {
  const RegionKey key{tex.serial, tex.version, s.x, s.y, s.w, s.h};
  auto it = half_alpha_.find(key);
  if (it != half_alpha_.end()) return it->second;
  if (half_alpha_.size() > 65536) half_alpha_.clear();
  const Picture& p = *tex.picture;
  bool half = false;
  for (int y = s.y; y < s.y + s.h && !half; ++y) {
    const uint32_t* row = p.pixels.data() + size_t(y) * size_t(p.width);
    for (int x = s.x; x < s.x + s.w; ++x) {
      const uint32_t a = row[x] >> 24;
      if (a != 0 && a != 255) {
        half = true;
        break;
      }
    }
  }
  half_alpha_.emplace(key, half);
  return half;
}

// Writes texels straight into the surface for a copy that needs no tint, flip, smoothing or
// special blending, which the caller checks. False means nothing was drawn and another path must
// do it.
bool Renderer::DirectCopy(const Texture& tex, const SDL_Rect& s, const SDL_Rect& d, bool crosses) {
  const Picture* p = tex.picture.get();
  if (!p || s.w <= 0 || s.h <= 0 || s.w > 0xFFFF || s.h > 0xFFFF || d.w > 0xFFFF || d.h > 0xFFFF) return false;
  if (s.x < 0 || s.y < 0 || s.x + s.w > p->width || s.y + s.h > p->height) return false;
  const bool scaled = d.w != s.w || d.h != s.h;
  // Half-transparent texels of an unscaled copy, or of one SDL would scale through a surface of its own
  // and then blit, are blended by SDL's other formulas: SDL keeps those.
  if ((crosses || !scaled) && HasHalfAlpha(tex, s)) return false;
  const SDL_Rect window{0, 0, out_w_, out_h_};
  SDL_Rect v;
  if (!SDL_IntersectRect(&d, &window, &v)) return true;
  // 0x10000 is one texel a pixel, where SdlTexel(step, j) is j itself, so LogShown can treat
  // unscaled copies alike.
  const uint32_t step_x = scaled ? (uint32_t(s.w) << 16) / uint32_t(d.w) : 0x10000u;
  const uint32_t step_y = scaled ? (uint32_t(s.h) << 16) / uint32_t(d.h) : 0x10000u;
  edge_cols_.resize(size_t(v.w));
  for (int i = 0; i < v.w; ++i)
    edge_cols_[size_t(i)] = s.x + (scaled ? SdlTexel(step_x, v.x - d.x + i) : v.x - d.x + i);
  SDL_RenderFlush(r_);  // what was queued before lies under this copy
  if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
  auto* rows = static_cast<uint8_t*>(surface_->pixels);
  const int* cols = edge_cols_.data();
  for (int k = 0; k < v.h; ++k) {
    const int ty = s.y + (scaled ? SdlTexel(step_y, v.y - d.y + k) : v.y - d.y + k);
    const uint32_t* from = p->pixels.data() + size_t(ty) * size_t(p->width);
    // The row is found in bytes through the pitch, then v.x is added in pixels.
    auto* to = reinterpret_cast<uint32_t*>(rows + size_t(v.y + k) * size_t(surface_->pitch)) + v.x;
    for (int i = 0; i < v.w; ++i) {
      const uint32_t c = from[cols[i]];
      const uint32_t a = c >> 24;
      if (a == 0) continue;
      if (a == 255) {
        to[i] = c;
        continue;
      }
      // SDL's scaled blend: the source premultiplied, then over the destination, each by /255.
      const uint32_t o = to[i], na = 255 - a;
      // Each division truncates, and that must stay to match SDL. Example: red 200 at alpha 128
      // over red 100 gives 200 * 128 / 255 = 100 plus 127 * 100 / 255 = 49, so 149.
      const uint32_t sr = ((c >> 16) & 0xFF) * a / 255, sg = ((c >> 8) & 0xFF) * a / 255, sb = (c & 0xFF) * a / 255;
      const uint32_t dr = sr + na * ((o >> 16) & 0xFF) / 255, dg = sg + na * ((o >> 8) & 0xFF) / 255,
                     db = sb + na * (o & 0xFF) / 255, da = a + na * (o >> 24) / 255;
      to[i] = da << 24 | dr << 16 | dg << 8 | db;
    }
  }
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  LogShown(tex, s, d, v, step_y);
  return true;
}

// Relies on edge_cols_ still holding this copy's columns, so it runs right after the pixels are
// written.
void Renderer::LogShown(const Texture& tex, const SDL_Rect& s, const SDL_Rect& d, const SDL_Rect& v, uint32_t step_y) {
  if (!log_ || edge_cols_.empty()) return;
  // As a plain copy of the texels shown into the part that shows.
  const int y0 = s.y + SdlTexel(step_y, v.y - d.y), y1 = s.y + SdlTexel(step_y, v.y - d.y + v.h - 1);
  // Columns never run backwards, so the first and last give the span: texels 1, 2, 2, 3, 3 are
  // logged as x 1, width 3.
  const SDL_Rect shown{edge_cols_.front(), y0, edge_cols_.back() - edge_cols_.front() + 1, y1 - y0 + 1};
  const bool crosses = v.x != d.x || v.y != d.y || v.w != d.w || v.h != d.h;
  Log(tex, static_cast<SDL_Texture*>(tex.native), shown, float(v.x), float(v.y), float(v.w), float(v.h), false, crosses);
}
