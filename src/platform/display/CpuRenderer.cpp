/*
 * Paints a display subtree into a canvas, parents beneath their children and earlier children
 * beneath later ones. Draw carries two things down the recursion: a matrix from the node's own
 * space to canvas pixels, and a State that ChildState derives from the parent's. A node's items
 * are drawn first, then its screen pixels, then its children.
 */
#include "platform/display/CpuRenderer.h"

CpuRenderer::State CpuRenderer::ChildState(const State& parent, const DisplayObject& o) {
  State s;
  ColorTransform own = o.color_transform;
  if (o.tint != 0xFFFFFF) {
    own.red_mult *= ((o.tint >> 16) & 255) / 255.0;
    own.green_mult *= ((o.tint >> 8) & 255) / 255.0;
    own.blue_mult *= (o.tint & 255) / 255.0;
  }
  own.alpha_mult *= o.alpha;
  // The offset fades along with the multiplier, so an object at alpha 0 is fully transparent
  // whatever its offset.
  own.alpha_offset *= o.alpha;
  const ColorTransform& p = parent.ct;
  s.ct.red_mult = own.red_mult * p.red_mult;
  s.ct.green_mult = own.green_mult * p.green_mult;
  s.ct.blue_mult = own.blue_mult * p.blue_mult;
  s.ct.alpha_mult = own.alpha_mult * p.alpha_mult;
  // The object's own transform comes first and the parent's acts on its result: an own offset of
  // 40 under a parent multiplier of 0.5 and offset of 10 gives 30.
  s.ct.red_offset = own.red_offset * p.red_mult + p.red_offset;
  s.ct.green_offset = own.green_offset * p.green_mult + p.green_offset;
  s.ct.blue_offset = own.blue_offset * p.blue_mult + p.blue_offset;
  s.ct.alpha_offset = own.alpha_offset * p.alpha_mult + p.alpha_offset;
  s.blend = o.blend == BlendMode::NORMAL ? parent.blend : o.blend;
  return s;
}

void CpuRenderer::DrawItemOf(Canvas& canvas, const DrawItem& item, const Matrix2& world, const State& st) {
  if (!item.texture || !item.texture->picture) return;
  Matrix2 m = world;
  if (item.offset_x != 0 || item.offset_y != 0) {
    Matrix2 off;
    off.tx = item.offset_x;
    off.ty = item.offset_y;
    // The offset lies in the object's own space, so it goes before world and is scaled and rotated
    // with the object.
    m = off.Then(world);
  }
  canvas.DrawAffine(*item.texture->picture, item.region, m, st.ct, st.blend);
}

void CpuRenderer::DrawScreenPixels(Canvas& canvas, const DisplayObject& o, const Matrix2& world, const State& st) {
  std::vector<ScreenPixel> pixels;
  o.GetScreenPixels(world, {0, 0, canvas.width, canvas.height}, pixels);
  for (const ScreenPixel& p : pixels) {
    const uint32_t c = st.ct.Apply(p.argb);
    if ((c >> 24) == 0) continue;
    // Points index the pixels directly, so GetScreenPixels must keep to the canvas rectangle it
    // was given.
    uint32_t& dst = canvas.pixels[size_t(p.y) * size_t(canvas.stride) + size_t(p.x)];
    dst = Canvas::BlendPixel(dst, c, st.blend);
  }
}

void CpuRenderer::Draw(Canvas& canvas, DisplayObject& o, const Matrix2& world, const State& parent) {
  if (!o.visible) return;
  State st = ChildState(parent, o);
  if (st.ct.alpha_mult <= 0 && st.ct.alpha_offset <= 0) return;
  DrawItem item;
  if (o.GetDrawItem(item)) {
    DrawItemOf(canvas, item, world, st);
  } else if (o.HasManyItems()) {
    std::vector<DrawItem> items;
    o.GetDrawItems(items);
    for (DrawItem& it : items) DrawItemOf(canvas, it, world, st);
  }
  if (o.HasScreenPixels()) DrawScreenPixels(canvas, o, world, st);
  if (o.IsContainer()) {
    // Copy: a draw never changes the tree, but keep the children alive regardless.
    auto kids = static_cast<DisplayContainer&>(o).Children();
    for (auto& c : kids) Draw(canvas, *c, c->LocalMatrix().Then(world), st);
  }
}
