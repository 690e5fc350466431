/*
 * Cuts three regions out of one background picture, shows them as a stretched sky and two
 * repeating strips, and scrolls the strips as the camera moves. The constructor registers the
 * regions in the shared atlas and then builds sprites that find them there by name. maxY sets the
 * resting height and drift that Camera works from, so it belongs before the first Camera call.
 */
#include "game_core/screen/backs/BckBSSGpu.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "Game.h"
#include "amap/Room.h"
#include "game_core/screen/TiledPixmage.h"
#include "sys/Pixmage.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"
#include "sys/TextureAtlas.h"
#include "platform/text/Pieces.h"

namespace {
// A whole number of a rectangle text; false when the piece is not one.
bool Whole(const std::string& s, int* out) {
  // Nine digits at most, so std::stoi cannot overflow an int.
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  *out = std::stoi(s);
  return true;
}

// The strip position reduced by whole tiles into the range above -w and not above 0.
double Wrap(double v, double w) {
  // A strip without a picture has width 0. For width 100, -250 becomes -50 and 30 becomes -70. The
  // last test catches a tiny positive value that rounds to exactly -w.
  if (!(w > 0)) return 0;
  v = std::fmod(v, w);
  if (v > 0) v -= w;
  if (v <= -w) v += w;
  return v;
}

double GameWidth() { return Game::screen ? Game::screen->game_width : 0; }
double GameHight() { return Game::screen ? Game::screen->game_hight : 0; }
}  // namespace

void BckBSSGpu::Cut(const std::string& base, const std::string& region, const std::string& rect) {
  TextureAtlas* atlas = TextureAtlas::Current();
  if (!atlas || atlas->Find(region)) return;
  const TextureAtlas::Region* whole = atlas->Find(base);
  std::vector<std::string> n = Pieces::Read(rect, '-');
  int v[4];
  if (!whole || n.size() < 4 || !Whole(n[0], &v[0]) || !Whole(n[1], &v[1]) || !Whole(n[2], &v[2]) ||
      !Whole(n[3], &v[3])) {
    Sys::Out("Background rectangle not readable: " + rect, "BckBSSGpu");
    return;
  }
  // Kept inside the background's own picture, so a rectangle never shows a neighbour of the atlas.
  const IntRect& b = whole->rect;
  // A picture of 200 by 100 with the rectangle "150-20-100-50" keeps x 150 and y 20, but the width
  // is cut from 100 to 50.
  int x0 = std::min(v[0], b.width), y0 = std::min(v[1], b.height);
  int w = std::min(v[2], b.width - x0), h = std::min(v[3], b.height - y0);
  if (w <= 0 || h <= 0) return;
  atlas->regions[region] = TextureAtlas::Region{whole->page, IntRect{b.x + x0, b.y + y0, w, h}};
}

std::shared_ptr<TiledImage> BckBSSGpu::Strip(const std::string& region, double* tile_width) {
  auto strip = std::make_shared<TiledPixmage>(region, 0, 0);
  *tile_width = strip->texture ? strip->region.width : 0;
  if (!strip->texture) return strip;
  // With the pivot at the bottom edge, the strip's y is where its foot stands.
  strip->pivot_y = strip->region.height;
  // One tile more than the view needs, since Wrap may shift the strip left by almost a tile. A
  // view of 320 with tiles of 100 gives 5 tiles, 500 wide.
  strip->area_width = (std::ceil(GameWidth() / *tile_width) + 1) * *tile_width;
  strip->area_height = strip->region.height;
  return strip;
}

BckBSSGpu::BckBSSGpu(const std::string& name, double off_y, const Room* room) : room_(room) {
  off = off_y + 1;
  std::vector<std::string> pieces = Pieces::Read(name, '_');
  const std::string base = "bcg" + name;
  const char* suffix[3] = {"b1", "b2", "sky"};
  // Piece 0 is the "$bbs" prefix; pieces 1, 2 and 3 are near, far and sky. A piece that is absent
  // counts as an empty text, which Cut logs and skips.
  for (int i = 0; i < 3; ++i) Cut(base, base + suffix[i], pieces.size() > size_t(i + 1) ? pieces[size_t(i + 1)] : "");
  auto sky = std::make_shared<Pixmage>(base + "sky");
  IntRect sr = sky->Region();
  if (sr.width > 0 && sr.height > 0) {
    sky->scale_x = (GameWidth() - 2 * off) / sr.width;
    sky->scale_y = GameHight() / sr.height;
  }
  AddChild(sky);
  back_2 = Strip(base + "b2", &w_b2);
  AddChild(back_2);
  back_1 = Strip(base + "b1", &w_b1);
  AddChild(back_1);
}

void BckBSSGpu::maxY(double my) {
  xspeed = room_ ? room_->back_speed : 0;
  ylevel = GameHight() + off;
  yoff = my;
  back_1->y = back_2->y = ylevel;
}

void BckBSSGpu::Camera(double cx, double cy) {
  x = cx;
  y = cy;
  if (xspeed != 0) {
    // The drift grows by xspeed per call and is added after x is set, so it moves the strips and
    // not the sky.
    xoff += xspeed;
    cx += xoff;
  }
  // At cx 1000 with a tile width of 150, the near strip goes from -200 to -50.
  back_1->x = Wrap(-(0.2 * cx), w_b1);
  back_2->x = Wrap(-(0.14 * cx), w_b2);
  double d = cy - yoff;
  // When the camera is 100 above yoff, d is -100: the near strip sinks by 10 and the far one by 7.
  back_1->y = ylevel - 0.1 * d;
  back_2->y = ylevel - 0.07 * d;
}
