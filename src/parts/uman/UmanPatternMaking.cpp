/*
 * Stacks the tinted template, face, legs, body and head into one hero texture, and for a round
 * cuts it into frames and enters them in the shared unit tables. The constructor has two paths:
 * with fill_function it stops after Compose and leaves the hero's unit alone; otherwise it
 * registers a separate unit from GetUnit, copies the cut sizes to the hero's own unit and lets the
 * texture go.
 */
#include "parts/uman/UmanPatternMaking.h"

#include <algorithm>
#include <string>
#include <vector>
#include <pugixml.hpp>

#include "amap/Unit.h"
#include "parts/uman/Uman.h"
#include "parts/uman/Wear.h"
#include "platform/gfx/Canvas.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/floppy/MakeFromSkeleton.h"

namespace {
struct Layer {
  PicturePtr pic;
  int x, y;
  ColorTransform ct;
  BlendMode mode;
};

// These names become part of a file path, so separators and ".." are refused to keep the path
// inside its folder.
bool Plain(const std::string& n) {
  return !n.empty() && n.find('/') == std::string::npos && n.find('\\') == std::string::npos &&
         n.find("..") == std::string::npos;
}

PicturePtr AppPicture(const std::string& path) { return Sys::disk ? Sys::disk->OpenPicture(path) : nullptr; }

PicturePtr WearPicture(const std::string& item, const char* nude) {
  // A nude slot adds no layer; the template beneath shows through.
  if (item.empty() || item == nude || !Plain(item)) return nullptr;
  return AppPicture("textures/uman/wear/" + item + ".png");
}
}  // namespace

PicturePtr UmanPatternMaking::Compose(const Uman& u) {
  std::vector<Layer> layers;
  PicturePtr albi = AppPicture(TEMPLATE);
  if (albi) {
    ColorTransform tint;
    // Zero multipliers drop the template's own colours and the offsets put in the skin: 0xFFC08C
    // gives 255, 192, 140. The untinted template multiplied on top then brings the shading back.
    tint.red_mult = tint.green_mult = tint.blue_mult = 0;
    tint.red_offset = (u.skin >> 16) & 255;
    tint.green_offset = (u.skin >> 8) & 255;
    tint.blue_offset = u.skin & 255;
    layers.push_back({albi, 0, 0, tint, BlendMode::NORMAL});
    layers.push_back({albi, 0, 0, ColorTransform{}, BlendMode::MULTIPLY});
  } else {
    Sys::ErrorCatcher(SysError::Make("missing " + std::string(TEMPLATE), "IOError", 2032), "Hero template missing",
                      "UmanPatternMaking");
  }
  if (Plain(u.face))
    if (PicturePtr f = AppPicture("textures/uman/faces/" + u.face + ".png"))
      layers.push_back({f, 5, 2, ColorTransform{}, BlendMode::NORMAL});
  // Later layers cover earlier ones, so the body overlaps the legs and the head overlaps both.
  if (PicturePtr p = WearPicture(u.legs, Wear::NUDE_LEGS)) layers.push_back({p, 7, 20, ColorTransform{}, BlendMode::NORMAL});
  if (PicturePtr p = WearPicture(u.body, Wear::NUDE_BODY)) layers.push_back({p, 0, 13, ColorTransform{}, BlendMode::NORMAL});
  if (PicturePtr p = WearPicture(u.head, Wear::NUDE_HEAD)) layers.push_back({p, 4, 0, ColorTransform{}, BlendMode::NORMAL});

  // The group spans from its top-left corner (0, 0) to the farthest layer edge.
  int w = 0, h = 0;
  // A picture 20 wide at x 4 needs a width of 24. Without layers the size stays 0 x 0, and the
  // constructor skips the cutting.
  for (const Layer& l : layers) {
    w = std::max(w, l.x + l.pic->width);
    h = std::max(h, l.y + l.pic->height);
  }
  auto tex = std::make_shared<Picture>(w, h, 0);
  Canvas cv = Canvas::Of(*tex);
  for (const Layer& l : layers) {
    Matrix2 m;
    m.tx = l.x;
    m.ty = l.y;
    cv.DrawAffine(*l.pic, IntRect{0, 0, -1, -1}, m, l.ct, l.mode);
  }
  return tex;
}

UmanPatternMaking::UmanPatternMaking(Uman& u, bool fill_function) {
  texture_ = Compose(u);
  if (fill_function) return;
  if (!u.unit) u.MakeUnit();
  // The catalogue entry is the hero's look without its skill effects: every unit of that look copies its
  // parameters (the jet among them), and a hero of the same look with another skill must not inherit them.
  std::shared_ptr<Unit> entry = u.GetUnit();
  XmlDoc skeleton;
  try {
    skeleton = Sys::disk ? Sys::disk->OpenXml(SKELETON) : nullptr;
  } catch (const std::exception& e) {
    Sys::ErrorCatcher(SysError::Of(e), "Hero skeleton unreadable", "UmanPatternMaking");
  }
  if (skeleton && !texture_->Empty()) {
    MakeFromSkeleton cut(*entry, *texture_, skeleton->document_element());
    for (auto& [k, p] : cut.pics) Unit::Bitmaps[k] = p;
    // The hero's own unit takes the skeleton's sizes as the entry did.
    u.unit->pivot_x = entry->pivot_x;
    u.unit->pivot_y = entry->pivot_y;
    u.unit->width = entry->width;
    u.unit->height = entry->height;
    u.unit->body_parts = entry->body_parts;
    u.unit->total_body_parts = entry->total_body_parts;
  }
  // Entered after the cut, so the entry already holds the skeleton's sizes.
  Unit::Units[entry->name] = entry;
  texture_.reset();
}

PicturePtr UmanPatternMaking::Clone() const { return texture_ ? texture_->Clone() : std::make_shared<Picture>(); }
