/*
 * Renders a room's lights into a picture on the CPU. GetInGameTexture asks GetTexture for the
 * picture and uploads it; GetTexture picks the round's or the editor's room and hands it to Draw,
 * which fills in the ambient colour, collects lights into scene and blends each with DrawLight.
 * scene and active_rec are working state that each Draw overwrites, so the contents of scene
 * describe the latest drawing only.
 */
#include "amap/LightMapCreator.h"

#include <algorithm>
#include <cmath>

#include "amap/Data.h"
#include "amap/MapServices.h"
#include "amap/Room.h"

LightMapCreator::LightMapCreator(int width, int height) : width_(std::max(0, width)), height_(std::max(0, height)) {
  MapServices& s = MapServices::services;
  int q = s.QualitySetting();
  // The setting divides below, so values under 1 are raised to 1 and the raised value is stored
  // back.
  if (q < 1) {
    q = 1;
    s.StoreQuality(q);
  }
  // A setting of 2 gives qlt 0.5, so an 800 by 600 view is drawn as a 400 by 300 picture.
  qlt = 1.0 / q;
  sm.a = sm.d = qlt;
  screen_rec = {0, 0, double(width_), double(height_)};
  // The margin lies on both sides: a view 800 wide gets an active area 1120 wide, which Draw moves
  // to start 160 pixels left of the view.
  active_rec = {0, 0, double(width_) + 2 * safe_padding, double(height_) + 2 * safe_padding};
}

TexturePtr LightMapCreator::TtlColor(uint32_t colour) const {
  // At least one pixel each way, and opaque whatever the top byte of the colour holds.
  return Texture::FromPicture(Picture(std::max(1, width_), std::max(1, height_), 0xFF000000u | (colour & 0xFFFFFF)));
}

bool LightMapCreator::InActive(double x, double y) const {
  // Goes by the light's position, not by the size of its shape. The left and top edges belong to
  // the area, the right and bottom ones do not, and a NaN coordinate is never inside.
  return x >= active_rec.x && y >= active_rec.y && x < active_rec.x + active_rec.width &&
         y < active_rec.y + active_rec.height;
}

TexturePtr LightMapCreator::GetInGameTexture(double x, double y) {
  PicturePtr pic = GetTexture(x, y, true);
  // Created on the first call and refilled afterwards, so a texture handed out earlier shows the
  // new picture too.
  if (!game_tex_)
    game_tex_ = Texture::FromPicture(pic);
  else
    game_tex_->Update(*pic);
  return game_tex_;
}

PicturePtr LightMapCreator::GetTexture(double x, double y, bool game) {
  std::shared_ptr<Room> room = game ? MapServices::services.GameRoom() : MapServices::services.EditorRoom();
  // Without a room a default one stands in, and the caller still gets a picture.
  if (!room) {
    Room lit;
    return Draw(x, y, lit, game);
  }
  return Draw(x, y, *room, game);
}

PicturePtr LightMapCreator::Draw(double x, double y, const Room& room, bool game) {
  // Must come before the gathering below, because InActive tests against this rectangle.
  active_rec.x = x - safe_padding;
  active_rec.y = y - safe_padding;
  scene.clear();
  int pw = int(width_ * qlt), ph = int(height_ * qlt);
  auto pic = std::make_shared<Picture>(std::max(1, pw), std::max(1, ph), 0xFF000000u | (room.light & 0xFFFFFF));
  if (game) {
    for (const LightPtr& l : room.lights)
      if (l && InActive(l->x, l->y)) scene.push_back(l);
  } else {
    for (const LightPtr& l : room.lights) {
      // A ray is kept wherever it stands, since its length can carry it into the view from far
      // outside.
      if (!l || !(l->type == Light::ray_lt || InActive(l->x, l->y))) continue;
      scene.push_back(l);
      MapServices::services.DrawLightIcon(*l);
    }
    for (auto it = room.units.rbegin(); it != room.units.rend(); ++it) {
      const UnitPtr& u = *it;
      if (!u || !InActive(u->x, u->y)) continue;
      // Lights made from unit presets live in scene only. They are never added to room.lights, and
      // each drawing parses them again.
      auto add = [&](const std::string& preset) {
        LightPtr l = Light::ReadPreset(preset);
        l->x = u->x;
        l->y = u->y;
        scene.push_back(l);
      };
      if (!u->light.empty()) add(u->light);
      const std::string kAdd = "map add light";
      // For "map add light 0:0xff0000:BLINK" the words are "map", "add", "light" and
      // "0:0xff0000:BLINK". Splitting stops at four words, so later ones are ignored, and a
      // doubled space before the preset makes the fourth word empty and adds nothing.
      if (u->on_load.compare(0, kAdd.size(), kAdd) == 0) {
        // The fourth word is the preset.
        std::vector<std::string> words;
        size_t from = 0;
        while (words.size() < 4) {
          size_t at = u->on_load.find(' ', from);
          words.push_back(u->on_load.substr(from, at == std::string::npos ? std::string::npos : at - from));
          if (at == std::string::npos) break;
          from = at + 1;
        }
        if (words.size() == 4 && !words[3].empty()) add(words[3]);
      }
    }
  }
  double k = game ? qlt : 1;
  for (const LightPtr& l : scene) DrawLight(*pic, *l, x, y, k);
  return pic;
}

namespace {
// Opacity of the gradient at ratio position g (0..255) for softness s: full out to 255 s, none at 255.
inline float Ramp(float g, float s255) {
  // With s255 at 127.5, a g of 191.25 gives 0.5. When s255 is 255 these two tests settle every g,
  // so the division below never meets a zero divisor.
  if (g <= s255) return 1.f;
  if (g >= 255.f) return 0.f;
  return 1.f - (g - s255) / (255.f - s255);
}
}  // namespace

// Maps the shape's box into the picture and clips it there, then goes back through the inverse
// matrix: for each row it finds the span the shape can cover, and for each pixel of that span it
// works out the opacity in shape space. The light is not const because drawing a ray changes its
// data.
void LightMapCreator::DrawLight(Picture& pic, Light& l, double ox, double oy, double k) {
  int type = l.type;
  // An unknown type is drawn as omni.
  if (type < 0 || type > 5) type = Light::omni;
  double ray_len = 0, ray_thick = 0;
  if (type == Light::ray_lt) {
    // The thickness is read before it advances: with SLOT_1 at 0.5 and a multiplier of 1 this
    // drawing is 32 thick, and the next one starts from 0.6. The advance comes before the early
    // returns, so a fully faded ray still moves on.
    ray_len = l.data.Num(Data::SLOT_2);
    ray_thick = l.data.Num(Data::SLOT_1) * 64;
    double mult = MapServices::services.Mult();
    l.data.Set(Data::SLOT_1, l.data.Num(Data::SLOT_1) + 0.1 * mult);
  }
  double alpha = l.alpha;
  // Written as a negated comparison so that NaN is rejected along with zero and negative values.
  if (!(alpha > 0) || !std::isfinite(alpha)) return;
  alpha = std::min(alpha, 1.0);
  // Shape space -> picture: scale, turn, move to the position less the view corner, then the quality scale.
  double sx = l.scale_x, sy = l.scale_y, c = std::cos(l.rotation), s = std::sin(l.rotation);
  // A zero scale would leave the matrix without an inverse, which the row walk needs.
  if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(c) || !std::isfinite(s) || sx == 0 || sy == 0) return;
  Matrix2 m;
  // Without rotation, a light at x 100 with scale 2, view corner 40 and k 0.5 gets a = 1 and tx =
  // 30, so shape x 32 lands on picture x 62.
  m.a = c * sx * k;
  m.b = s * sx * k;
  m.c = -s * sy * k;
  m.d = c * sy * k;
  m.tx = (l.x - ox) * k;
  m.ty = (l.y - oy) * k;
  if (!std::isfinite(m.tx) || !std::isfinite(m.ty)) return;
  // The shape's box in its own space.
  double x0 = -32, y0 = -32, x1 = 32, y1 = 32;
  if (type == Light::spot_lg) {
    x0 = 0, y0 = -64, x1 = 64, y1 = 64;
  } else if (type == Light::spot_rg) {
    x0 = 0, x1 = 64;
  } else if (type == Light::ray_lt) {
    double h = std::fabs(ray_thick) / 2;
    // The length may be negative, hence min and max; h is added at both ends for the round caps.
    x0 = std::min(0.0, ray_len) - h, x1 = std::max(0.0, ray_len) + h, y0 = -h, y1 = h;
    if (!std::isfinite(x0) || !std::isfinite(x1) || h == 0) return;
  }
  double minx = 1e18, miny = 1e18, maxx = -1e18, maxy = -1e18;
  for (Point2 p : {Point2{x0, y0}, Point2{x1, y0}, Point2{x0, y1}, Point2{x1, y1}}) {
    Point2 q = m.Apply(p);
    minx = std::min(minx, q.x), maxx = std::max(maxx, q.x), miny = std::min(miny, q.y), maxy = std::max(maxy, q.y);
  }
  if (!(minx <= maxx) || !(miny <= maxy)) return;  // not a number anywhere
  // Clamped in doubles first: a shape far off or huge must not overflow the conversion.
  const double W = pic.width, H = pic.height;
  int px0 = int(std::clamp(std::floor(minx), 0.0, W)), py0 = int(std::clamp(std::floor(miny), 0.0, H));
  int px1 = int(std::clamp(std::ceil(maxx), 0.0, W)), py1 = int(std::clamp(std::ceil(maxy), 0.0, H));
  if (px0 >= px1 || py0 >= py1) return;
  Matrix2 inv = m.Inverted();
  // Rays are white whatever their colour field says.
  uint32_t colour = type == Light::ray_lt ? 0xFFFFFF : (l.color & 0xFFFFFF);
  const float cr = float((colour >> 16) & 255) / 255.f, cg = float((colour >> 8) & 255) / 255.f,
              cb = float(colour & 255) / 255.f;
  const float fa = float(alpha);
  double soft = std::isfinite(l.softness) ? std::clamp(l.softness, 0.0, 1.0) : 0;
  const float s255 = float(255 * soft);
  const float half_t2 = float(ray_thick * ray_thick / 4);
  const float rl = float(ray_len);
  uint32_t* row_px = pic.pixels.data();
  const double du = inv.a, dv = inv.b;
  // Along a row the shape coordinates move linearly, so each shape covers one span of the row: solve
  // for it instead of testing every pixel of the box.
  auto disc_span = [&](double u0, double v0, double cu, double r, double& t0, double& t1) {
    // Solves for the steps t at which the row crosses the circle of radius r centred at (cu, 0).
    // With u0 = -40, v0 = 0, du = 1, dv = 0, cu = 0 and r = 32, a is 1, b is -80 and c is 576,
    // giving t from 8 to 72, that is u from -32 to 32.
    double a = du * du + dv * dv, b = 2 * ((u0 - cu) * du + v0 * dv), c = (u0 - cu) * (u0 - cu) + v0 * v0 - r * r;
    double disc = b * b - 4 * a * c;
    if (a <= 0 || disc < 0) return false;
    double q = std::sqrt(disc);
    t0 = (-b - q) / (2 * a);
    t1 = (-b + q) / (2 * a);
    return true;
  };
  auto slab = [](double p0, double dp, double lo, double hi, double& t0, double& t1) {
    // A row parallel to the slab is wholly inside or outside. Otherwise the span is only narrowed,
    // never widened, so calls can be chained after disc_span or one another.
    if (dp == 0) return p0 >= lo && p0 <= hi;
    double a = (lo - p0) / dp, b = (hi - p0) / dp;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    return t0 <= t1;
  };
  for (int py = py0; py < py1; ++py) {
    // Shape coordinates of the first pixel centre of the row.
    double cx = px0 + 0.5, cy = py + 0.5;
    double u0 = inv.a * cx + inv.c * cy + inv.tx, v0 = inv.b * cx + inv.d * cy + inv.ty;
    // A ray gets no span test and keeps these wide limits, so its whole box row is tested pixel by
    // pixel.
    double t0 = -1e9, t1 = 1e9;
    bool any = true;
    switch (type) {
      case Light::omni: any = disc_span(u0, v0, 0, 32, t0, t1); break;
      case Light::spot_lg: any = disc_span(u0, v0, 0, 32, t0, t1) && slab(u0, du, 0, 64, t0, t1); break;
      case Light::spot_rg: any = disc_span(u0, v0, 32, 32, t0, t1); break;
      case Light::rect_ff:
      case Light::rect_lg: any = slab(u0, du, -32, 32, t0, t1) && slab(v0, dv, -32, 32, t0, t1); break;
      default: break;
    }
    if (!any || !(t0 <= t1)) continue;
    // One pixel of slack on each side; the per-pixel tests below stay exact.
    const double row_len = px1 - px0;
    // Clamped to the row before the conversion, so even a limit of 1e9 gives a valid pixel index.
    int xs = px0 + int(std::clamp(std::floor(t0) - 1, 0.0, row_len));
    int xe = px0 + int(std::clamp(std::ceil(t1) + 1, 0.0, row_len));
    if (xs >= xe) continue;
    double off = xs - px0;
    float u = float(u0 + du * off), v = float(v0 + dv * off);
    const float fdu = float(du), fdv = float(dv);
    uint32_t* out = row_px + size_t(py) * pic.width;
    for (int px = xs; px < xe; ++px, u += fdu, v += fdv) {
      float a;
      switch (type) {
        case Light::omni: {
          float r2 = u * u + v * v;
          if (r2 > 1024.f) continue;
          a = Ramp(std::sqrt(r2) * (255.f / 32.f), s255);
          break;
        }
        case Light::spot_lg: {
          // Keeps the quarter turn opening towards positive u: v may be no further from the axis
          // than u is from the origin.
          if (u < 0 || u > 64 || std::fabs(v) > u) continue;
          float r2 = u * u + v * v;
          if (r2 > 1024.f) continue;
          a = Ramp(std::sqrt(r2) * (255.f / 32.f), s255);
          break;
        }
        case Light::spot_rg: {
          float ux = u - 32;
          if (ux * ux + v * v > 1024.f) continue;
          a = Ramp((u + 32) * (255.f / 64.f), s255);
          break;
        }
        case Light::rect_ff:
          if (u < -32 || u > 32 || v < -32 || v > 32) continue;
          a = 1;
          break;
        case Light::rect_lg:
          if (u < -32 || u > 32 || v < -32 || v > 32) continue;
          // Fades from the left edge to the right one; with softness 0 the middle, u = 0, has
          // opacity 0.5.
          a = Ramp((u + 32) * (255.f / 64.f), s255);
          break;
        default: {  // ray: a thick line with round ends
          // t marks the nearest point on the ray's centre line; clamping it to the ends is what
          // rounds them, and a zero length leaves a single disc.
          float t = rl != 0 ? std::clamp(u / rl, 0.f, 1.f) : 0.f;
          float ex = u - t * rl;
          if (ex * ex + v * v > half_t2) continue;
          a = 1;
          break;
        }
      }
      a *= fa;
      if (a <= 0) continue;
      uint32_t d = out[px];
      int dr = int((d >> 16) & 255), dg = int((d >> 8) & 255), db = int(d & 255);
      // Each channel moves towards 255 by a share of what is left, so it cannot overflow: 100 with
      // full red at opacity 0.5 becomes 178.
      dr += int(float(255 - dr) * cr * a + 0.5f);
      dg += int(float(255 - dg) * cg * a + 0.5f);
      db += int(float(255 - db) * cb * a + 0.5f);
      out[px] = 0xFF000000u | uint32_t(dr) << 16 | uint32_t(dg) << 8 | uint32_t(db);
    }
  }
}
