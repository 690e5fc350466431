/*
 * Records drawing calls as a list of commands and turns that list into pixels on demand. The draw
 * methods append a command and set dirty_; CachedTexture then repaints one picture by asking CmdAt
 * for the colour at pixel centres, and GetDrawItem and HitTest read the result. Hairlines stay out
 * of that picture: GetScreenPixels walks them in target pixels after the world matrix, so they
 * keep one pixel of width at any scale. A lone unstroked rectangle can bypass the picture through
 * SolidRect, which has to pick the same cells the picture would.
 */
#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObject.h"

namespace {
using Cmd = Shape::Cmd;

// Strokes thinner than one unit are widened to one, so thickness 0.2 gives 0.5 and thickness 4
// gives 2. A transparent line gives 0, which keeps it out of the bounds too.
double HalfStroke(const Cmd& c) {
  if ((c.line >> 24) == 0 || c.kind == Cmd::HAIRLINE) return 0;
  return std::max(1.0, c.thickness) / 2;
}

// The box includes the stroke's outer half. CmdAt subtracts the same half stroke to get the bare
// shape back, so the two must agree on it.
Rect2 CmdBounds(const Cmd& c) {
  double hs = HalfStroke(c);
  switch (c.kind) {
    case Cmd::RECT:
    case Cmd::ELLIPSE:
    case Cmd::GRADIENT_RECT: {
      double x = c.pts[0].x, y = c.pts[0].y, w = c.pts[1].x, h = c.pts[1].y;
      // The origin moves before the sign flips: x = 10, w = -4 becomes x = 6, w = 4. In the other
      // order x would move the wrong way.
      if (w < 0) x += w, w = -w;
      if (h < 0) y += h, h = -h;
      return {x - hs, y - hs, w + 2 * hs, h + 2 * hs};
    }
    case Cmd::CIRCLE:
    case Cmd::RADIAL_GRADIENT: {
      double r = std::abs(c.pts[1].x) + hs;
      return {c.pts[0].x - r, c.pts[0].y - r, 2 * r, 2 * r};
    }
    case Cmd::POLYGON:
    case Cmd::LINE:
    case Cmd::HAIRLINE: {
      if (c.pts.empty()) return {};
      double x0 = c.pts[0].x, x1 = x0, y0 = c.pts[0].y, y1 = y0;
      for (auto& p : c.pts) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
      return {x0 - hs, y0 - hs, x1 - x0 + 2 * hs, y1 - y0 + 2 * hs};
    }
  }
  return {};
}

// Squared distance, so callers compare with hs * hs and need no square root. Clamping t to the
// segment gives strokes round ends, and a segment of zero length measures to its one point, which
// paints a dot.
double SegDist2(Point2 p, Point2 a, Point2 b) {
  double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
  double qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
  return qx * qx + qy * qy;
}

// Even-odd rule: each edge crossed to the right of the point flips the answer, so overlapping
// parts of a path can become holes. Comparing with > on both ends counts a shared vertex once and
// skips horizontal edges, which would otherwise divide by zero.
bool InPolygon(const std::vector<Point2>& pts, double x, double y) {
  bool in = false;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    if ((pts[i].y > y) != (pts[j].y > y) &&
        x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
      in = !in;
  }
  return in;
}

uint32_t GradientAt(const Cmd& c, double t) {
  if (c.colors.empty()) return 0;
  t = std::clamp(t, 0.0, 1.0);
  size_t n = c.colors.size();
  // Stops without a ratio are spread evenly: three colours and no ratios sit at 0, 0.5 and 1, so t
  // = 0.75 is halfway between the second and third.
  auto ratio = [&](size_t i) { return i < c.ratios.size() ? c.ratios[i] : (n > 1 ? double(i) / double(n - 1) : 0.0); };
  if (t <= ratio(0)) return c.colors[0];
  for (size_t i = 1; i < n; ++i) {
    double r0 = ratio(i - 1), r1 = ratio(i);
    // Ratios are expected in rising order, as the first stop at or beyond t wins. Two stops at the
    // same ratio make a hard edge: t equal to it takes the earlier colour, anything just past it
    // blends from the later one.
    if (t <= r1) {
      double f = r1 > r0 ? (t - r0) / (r1 - r0) : 1;
      uint32_t a = c.colors[i - 1], b = c.colors[i], out = 0;
      for (int sh = 0; sh < 32; sh += 8) {
        double va = (a >> sh) & 255, vb = (b >> sh) & 255;
        // Alpha is mixed like the other channels, and adding 0.5 rounds to nearest: halfway from 0
        // to 255 gives 128.
        out |= uint32_t(std::floor(va + (vb - va) * f + 0.5)) << sh;
      }
      return out;
    }
  }
  return c.colors[n - 1];
}

// Colour of one command at a point (0 = nothing there). Fill first, the stroke over it.
uint32_t CmdAt(const Cmd& c, double x, double y) {
  double hs = HalfStroke(c);
  bool fill = false, stroke = false;
  switch (c.kind) {
    case Cmd::RECT:
    case Cmd::GRADIENT_RECT: {
      Rect2 r = CmdBounds(c);
      double rx = r.x + hs, ry = r.y + hs, rw = r.width - 2 * hs, rh = r.height - 2 * hs;
      // Left and top edges count, right and bottom do not, so two rectangles sharing an edge never
      // both paint a pixel centre lying on it.
      fill = x >= rx && y >= ry && x < rx + rw && y < ry + rh;
      if (hs > 0) {
        bool outer = x >= rx - hs && y >= ry - hs && x < rx + rw + hs && y < ry + rh + hs;
        bool inner = x >= rx + hs && y >= ry + hs && x < rx + rw - hs && y < ry + rh - hs;
        stroke = outer && !inner;
      }
      if (c.kind == Cmd::GRADIENT_RECT) {
        if (!fill) return 0;
        double cs = std::cos(c.angle), sn = std::sin(c.angle);
        // The rectangle's extent along the gradient direction, so t runs from 0 to 1 across it at
        // any angle. For a 100 by 50 rectangle at angle 0 it is 100, and a point 25 from the left
        // gets -25 / 100 + 0.5 = 0.25.
        double len = std::abs(rw * cs) + std::abs(rh * sn);
        double t = len > 0 ? ((x - (rx + rw / 2)) * cs + (y - (ry + rh / 2)) * sn) / len + 0.5 : 0;
        return GradientAt(c, t);
      }
      break;
    }
    case Cmd::CIRCLE:
    case Cmd::RADIAL_GRADIENT: {
      double r = std::abs(c.pts[1].x);
      double dx = x - c.pts[0].x, dy = y - c.pts[0].y, d = std::sqrt(dx * dx + dy * dy);
      fill = d <= r;
      // The r > 0 test guards the division, since the centre of a zero-radius circle still counts
      // as filled.
      if (c.kind == Cmd::RADIAL_GRADIENT) return fill && r > 0 ? GradientAt(c, d / r) : 0;
      stroke = hs > 0 && d >= r - hs && d <= r + hs;
      break;
    }
    case Cmd::ELLIPSE: {
      Rect2 b = CmdBounds(c);
      double rx = b.width / 2 - hs, ry = b.height / 2 - hs;
      double dx = x - (b.x + b.width / 2), dy = y - (b.y + b.height / 2);
      // A radius of zero or less contains nothing. When the stroke is thicker than the ellipse,
      // the inner test thus fails everywhere and the stroke covers the whole middle.
      auto in = [&](double ax, double ay) { return ax > 0 && ay > 0 && (dx * dx) / (ax * ax) + (dy * dy) / (ay * ay) <= 1; };
      fill = in(rx, ry);
      stroke = hs > 0 && in(rx + hs, ry + hs) && !in(rx - hs, ry - hs);
      break;
    }
    case Cmd::POLYGON: {
      if (c.pts.size() >= 3) fill = InPolygon(c.pts, x, y);
      if (hs > 0 && c.pts.size() >= 2)
        for (size_t i = 0; i < c.pts.size() && !stroke; ++i)
          stroke = SegDist2({x, y}, c.pts[i], c.pts[(i + 1) % c.pts.size()]) <= hs * hs;
      break;
    }
    case Cmd::LINE: {
      for (size_t i = 0; i + 1 < c.pts.size() && !stroke; ++i) stroke = SegDist2({x, y}, c.pts[i], c.pts[i + 1]) <= hs * hs;
      break;
    }
    case Cmd::HAIRLINE: return 0;  // drawn in the target's pixels
  }
  uint32_t out = 0;
  if (fill && (c.fill >> 24)) out = c.fill;
  // The stroke straddles the edge, so a translucent one shows the fill through its inner half and
  // nothing beneath its outer half.
  if (stroke) out = Picture::Blend(out, c.line);
  return out;
}
}  // namespace

// The texture object survives; the next CachedTexture refills it from the empty list.
void Shape::Clear() {
  cmds_.clear();
  hairlines_ = 0;
  dirty_ = true;
}

void Shape::DrawRect(double x, double y, double w, double h, uint32_t fill, uint32_t line, double t) {
  cmds_.push_back({Cmd::RECT, {{x, y}, {w, h}}, fill, line, t});
  dirty_ = true;
}

void Shape::DrawCircle(double cx, double cy, double r, uint32_t fill, uint32_t line, double t) {
  // The second point carries the radius in x, just as the rectangle kinds keep width and height
  // there. CmdBounds and CmdAt rely on this layout.
  cmds_.push_back({Cmd::CIRCLE, {{cx, cy}, {r, 0}}, fill, line, t});
  dirty_ = true;
}

void Shape::DrawEllipse(double x, double y, double w, double h, uint32_t fill, uint32_t line, double t) {
  cmds_.push_back({Cmd::ELLIPSE, {{x, y}, {w, h}}, fill, line, t});
  dirty_ = true;
}

void Shape::DrawPolygon(const std::vector<Point2>& pts, uint32_t fill, uint32_t line, double t) {
  cmds_.push_back({Cmd::POLYGON, pts, fill, line, t});
  dirty_ = true;
}

void Shape::DrawLine(double x0, double y0, double x1, double y1, uint32_t line, double t) {
  cmds_.push_back({Cmd::LINE, {{x0, y0}, {x1, y1}}, 0, line, t});
  dirty_ = true;
}

void Shape::DrawHairline(double x0, double y0, double x1, double y1, uint32_t line) {
  cmds_.push_back({Cmd::HAIRLINE, {{x0, y0}, {x1, y1}}, 0, line, 0});
  ++hairlines_;
  dirty_ = true;
}

void Shape::DrawLinearGradientRect(double x, double y, double w, double h, const std::vector<uint32_t>& colors,
                                   const std::vector<double>& ratios, double angle) {
  Cmd c{Cmd::GRADIENT_RECT, {{x, y}, {w, h}}};
  c.colors = colors;
  c.ratios = ratios;
  c.angle = angle;
  cmds_.push_back(std::move(c));
  dirty_ = true;
}

void Shape::DrawRadialGradient(double cx, double cy, double r, const std::vector<uint32_t>& colors,
                               const std::vector<double>& ratios) {
  Cmd c{Cmd::RADIAL_GRADIENT, {{cx, cy}, {r, 0}}};
  c.colors = colors;
  c.ratios = ratios;
  cmds_.push_back(std::move(c));
  dirty_ = true;
}

Rect2 Shape::LocalBounds() const {
  bool any = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (auto& c : cmds_) {
    Rect2 b = CmdBounds(c);
    // The first box seeds the union, otherwise the origin would be counted: a lone box from 50 to
    // 60 must not start at 0. Hairlines do count here, unlike in the picture's bounds.
    if (!any) {
      x0 = b.x, y0 = b.y, x1 = b.x + b.width, y1 = b.y + b.height;
      any = true;
    }
    x0 = std::min(x0, b.x), y0 = std::min(y0, b.y);
    x1 = std::max(x1, b.x + b.width), y1 = std::max(y1, b.y + b.height);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

TexturePtr Shape::CachedTexture(int* origin_x, int* origin_y) {
  if (dirty_) {
    dirty_ = false;
    // The picture holds what scales with the shape; hairlines take no room in it.
    Rect2 b;
    bool any = false;
    for (auto& c : cmds_) {
      if (c.kind == Cmd::HAIRLINE) continue;
      Rect2 cb = CmdBounds(c);
      if (!any) b = cb;
      double x0 = std::min(b.x, cb.x), y0 = std::min(b.y, cb.y);
      double x1 = std::max(b.x + b.width, cb.x + cb.width), y1 = std::max(b.y + b.height, cb.y + cb.height);
      b = {x0, y0, x1 - x0, y1 - y0};
      any = true;
    }
    // Bound the picture: a shape bigger than 4096 pixels a side is cut.
    int x0 = int(std::floor(std::max(b.x, -4096.0))), y0 = int(std::floor(std::max(b.y, -4096.0)));
    // Edges round outwards so that partly covered pixels have room: 1.2 to 3.7 becomes 1 to 4,
    // three pixels wide.
    int x1 = int(std::ceil(std::min(b.x + b.width, 4096.0))), y1 = int(std::ceil(std::min(b.y + b.height, 4096.0)));
    // The picture's top-left corner in shape coordinates, often negative. Whoever places or
    // samples the texture has to apply it.
    ox_ = x0;
    oy_ = y0;
    // A shape lying wholly past the limit gives a negative size, for example 4096 - 5000, which
    // becomes an empty picture.
    Picture pic(std::max(0, x1 - x0), std::max(0, y1 - y0));
    for (auto& c : cmds_) {
      if (c.kind == Cmd::HAIRLINE) continue;
      Rect2 cb = CmdBounds(c);
      // Restricting the scan to the command's own box, in picture coordinates, keeps small
      // commands cheap in a large picture and the index below in range.
      int cx0 = std::max(0, int(std::floor(cb.x)) - x0), cy0 = std::max(0, int(std::floor(cb.y)) - y0);
      int cx1 = std::min(pic.width, int(std::ceil(cb.x + cb.width)) - x0);
      int cy1 = std::min(pic.height, int(std::ceil(cb.y + cb.height)) - y0);
      for (int py = cy0; py < cy1; ++py)
        for (int px = cx0; px < cx1; ++px) {
          uint32_t col = CmdAt(c, x0 + px + 0.5, y0 + py + 0.5);
          // Commands are painted in call order, so later ones blend over earlier ones.
          if (col >> 24) pic.pixels[size_t(py) * pic.width + px] = Picture::Blend(pic.pixels[size_t(py) * pic.width + px], col);
        }
    }
    // The first build creates the texture and later ones update it in place, so a changed shape
    // keeps the same Texture object.
    if (!tex_) tex_ = Texture::FromPicture(std::make_shared<Picture>(std::move(pic)));
    else tex_->Update(pic);
  }
  if (origin_x) *origin_x = ox_;
  if (origin_y) *origin_y = oy_;
  return tex_;
}

bool Shape::GetDrawItem(DrawItem& out) {
  int ox = 0, oy = 0;
  TexturePtr t = CachedTexture(&ox, &oy);
  if (!t || t->width <= 0 || t->height <= 0) return false;
  // A raw pointer: the shape's own tex_ keeps the texture alive.
  out.texture = t.get();
  out.region = {0, 0, t->width, t->height};
  out.offset_x = ox;
  out.offset_y = oy;
  return true;
}

bool Shape::SolidRect(IntRect* cells, uint32_t* argb) const {
  if (cmds_.size() != 1) return false;
  const Cmd& c = cmds_[0];
  if (c.kind != Cmd::RECT || HalfStroke(c) > 0 || (c.fill >> 24) == 0) return false;
  Rect2 r = CmdBounds(c);
  // The cells whose centres lie inside, within the picture's 4096-pixel bound, as the picture has them.
  auto first = [](double v) { return int(std::ceil(std::clamp(v, -4096.0, 4096.0) - 0.5)); };
  // first() finds the first cell whose centre is at or past an edge, matching the half-open test
  // in CmdAt. Edges 1.2 and 3.7 give 1 and 4, so cells 1 to 3; a right edge of 3.5 gives 3 and
  // leaves cell 3 out.
  int x0 = std::max(first(r.x), -4096), x1 = std::min(first(r.x + r.width), 4096);
  int y0 = std::max(first(r.y), -4096), y1 = std::min(first(r.y + r.height), 4096);
  // A rectangle that covers no centre, such as 1.6 to 2.4, still returns true, with width 0.
  if (cells) *cells = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  if (argb) *argb = c.fill;
  return true;
}

DisplayObject* Shape::HitTest(Point2 p) {
  if (!visible || !touchable) return nullptr;
  IntRect cells;
  // Answers from the cells alone, without building a picture just for a hit test.
  if (SolidRect(&cells, nullptr)) {
    int px = int(std::floor(p.x)), py = int(std::floor(p.y));
    return px >= cells.x && py >= cells.y && px < cells.x + cells.width && py < cells.y + cells.height ? this : nullptr;
  }
  int ox = 0, oy = 0;
  TexturePtr t = CachedTexture(&ox, &oy);
  if (!t || !t->picture) return nullptr;
  int px = int(std::floor(p.x)) - ox, py = int(std::floor(p.y)) - oy;
  // Painted pixels decide, so holes and transparent areas let the point through, and hairlines are
  // not hit.
  return (t->picture->GetPixel32(px, py) >> 24) ? this : nullptr;
}

namespace {
// Cuts the segment a-b to the rectangle [x0, x1] x [y0, y1]; false when nothing of it lies inside.
bool ClipSegment(Point2& a, Point2& b, double x0, double y0, double x1, double y1) {
  // Keeps the range of t along a-b that is inside all four sides. A negative p enters across a
  // side and raises t0, a positive one leaves and lowers t1. From x = -10 to 10 with x0 = 0, the
  // left side gives -10 / -20 = 0.5, so the segment starts halfway.
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - x0, x1 - a.x, a.y - y0, y1 - a.y};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this side: there is no crossing to compute, only whether the segment lies on the
    // outer side.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  // Both ends are computed before either is stored, because each needs the original a.
  const Point2 from{a.x + t0 * dx, a.y + t0 * dy}, to{a.x + t1 * dx, a.y + t1 * dy};
  a = from;
  b = to;
  return true;
}
}  // namespace

void Shape::GetScreenPixels(const Matrix2& world, const IntRect& clip, std::vector<ScreenPixel>& out) const {
  if (clip.width <= 0 || clip.height <= 0) return;
  for (const Cmd& c : cmds_) {
    if (c.kind != Cmd::HAIRLINE || (c.line >> 24) == 0 || c.pts.size() < 2) continue;
    Point2 a = world.Apply(c.pts[0]), b = world.Apply(c.pts[1]);
    // Infinite or NaN coordinates would pass through the clipping and make the integer conversions
    // below undefined.
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) continue;
    // Only the part over the target is walked, however long the line is at this scale.
    if (!ClipSegment(a, b, clip.x, clip.y, clip.x + clip.width, clip.y + clip.height)) continue;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const bool along_x = std::abs(dx) >= std::abs(dy);
    // One pixel per column (or row, for a steep line) whose centre lies in the half-open span of the
    // segment, so that the joints of a path that goes on the same way are drawn once.
    const double from = along_x ? std::min(a.x, b.x) : std::min(a.y, b.y);
    const double to = along_x ? std::max(a.x, b.x) : std::max(a.y, b.y);
    const double len = to - from;
    if (len <= 0) continue;
    // A span from 0.5 to 3.5 yields pixels 0, 1 and 2; a segment going on from 3.5 starts with
    // pixel 3.
    for (int i = int(std::ceil(from - 0.5)); i + 0.5 < to; ++i) {
      const double centre = i + 0.5;
      const double t = ((along_x ? centre - a.x : centre - a.y)) / (along_x ? dx : dy);
      const double other = along_x ? a.y + t * dy : a.x + t * dx;
      const int px = along_x ? i : int(std::floor(other)), py = along_x ? int(std::floor(other)) : i;
      // Clipping keeps points on the far edges, which are already one pixel outside: with a clip
      // from 0 to 10, a line at y = 10 lands in row 10 and is dropped here.
      if (px < clip.x || py < clip.y || px >= clip.x + clip.width || py >= clip.y + clip.height) continue;
      out.push_back({px, py, c.line});
    }
  }
}
