/*
 * Draws the handles of the selected object and turns their drags into changes of it. Shake builds
 * the ring, mover, sliders or size handle from the object's values. Press notes the handle in
 * now_scroll and starts a stage drag; Move then reads the dragged position back into the object
 * and asks for a redraw, and Release ends the drag. Moves and releases arrive through stage
 * handlers, which Listen adds and removes as the overlay enters and leaves the stage.
 */
#include "map_editor/gui/PlaceAndSet.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "amap/Bit.h"
#include "amap/EdgeChek.h"
#include "amap/Light.h"
#include "amap/Map.h"
#include "amap/MapBit.h"
#include "amap/Unit.h"
#include "map_editor/MapEditor.h"
#include "map_editor/gui/field/PictureTextures.h"
#include "menu/elements/butts/StrokeCircle.h"
#include "platform/display/Stage.h"
#include "sys/Disk.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"
#include "sys/Wath.h"

namespace {
constexpr uint32_t kRing = 0xD21E1E;
constexpr uint32_t kTrack = 0x597DA3;
constexpr double kFullTurn = 2 * M_PI;

double EditorScale() { return Game::screen ? Game::screen->editor_scale : 1; }

// An editor picture of "gui/editor/", named.
std::shared_ptr<Image> Handle(const std::string& picture, const std::string& name) {
  PicturePtr pic = Sys::disk ? Sys::disk->OpenPicture("gui/editor/" + picture + ".png") : nullptr;
  auto image = PictureTextures::ImageOf(pic);
  image->name = name;
  image->hand_cursor = true;
  return image;
}

// The inverse of ScaleOf: MIN_SCALE gives 0, MAX_SCALE gives 1, and the values between run in a
// straight line.
double ScaleValue(double s) { return (s - OnS::MIN_SCALE) / (OnS::MAX_SCALE - OnS::MIN_SCALE); }
double ScaleOf(double v) { return OnS::MIN_SCALE + (OnS::MAX_SCALE - OnS::MIN_SCALE) * v; }
}  // namespace

PlaceAndSet::PlaceAndSet() {
  On(EventType::ADDED_TO_STAGE, [this](DisplayEvent& e) {
    // The target check ignores an event that another display object raised.
    if (e.target == this) Listen(true);
  });
  On(EventType::REMOVED_FROM_STAGE, [this](DisplayEvent& e) {
    if (e.target == this) Listen(false);
  });
}

// With false, Listen asks for no stage and makes no weak pointer to this object, which matters
// during destruction.
PlaceAndSet::~PlaceAndSet() { Listen(false); }

std::shared_ptr<OnS> PlaceAndSet::Selected() const { return Game::editor ? Game::editor->ons : nullptr; }

double PlaceAndSet::Zoom() const {
  MapEditor* ed = Game::editor;
  return ed && ed->map && ed->map->room ? ed->map->room->scale : 1;
}

std::vector<std::string> PlaceAndSet::SlidersOf(const OnS& o) {
  switch (o.on_type) {
    case OnS::UNIT:
      if (o.allow_rotation) return {"scalexy", "rotation"};
      return {"scalexy"};
    case OnS::MB:
      return {"scalexy", "rotation"};
    case OnS::LIGHT:
      return {"soft", "alpha", "scalex", "scaley", "rotation"};
    // A trigger ends up here: it has no sliders and is sized by its corner handle.
    default:
      return {};
  }
}

double PlaceAndSet::ValueOf(const std::string& s, const OnS& o) {
  const auto* light = dynamic_cast<const Light*>(&o);
  if (s == "scalexy") return ScaleValue(o.scale);
  // Rotation is kept in radians: half a turn, pi, puts the knob at 0.5.
  if (s == "rotation") return o.rotation / kFullTurn;
  if (light && s == "soft") return light->softness;
  if (light && s == "alpha") return light->alpha;
  if (s == "scalex") return ScaleValue(o.scale_x);
  if (s == "scaley") return ScaleValue(o.scale_y);
  return 0;
}

void PlaceAndSet::Apply(const std::string& s, OnS& o, double v) {
  auto* light = dynamic_cast<Light*>(&o);
  if (s == "scalexy") {
    o.scale = ScaleOf(v);
  } else if (s == "rotation") {
    o.rotation = v * kFullTurn;
  } else if (light && s == "soft") {
    light->softness = v;
  } else if (light && s == "alpha") {
    light->alpha = v;
  } else if (light && s == "scalex") {
    light->scale_x = ScaleOf(v);
  } else if (light && s == "scaley") {
    light->scale_y = ScaleOf(v);
  }
}

double PlaceAndSet::RingRadius(const OnS& o, double zoom, double es) {
  double r = o.width;
  if (o.on_type == OnS::MB) {
    const auto* tile = dynamic_cast<const MapBit*>(&o);
    // The ring clears the tile by 3 pixels: a bit 16 wide at scale 1 gives 8 + 3 = 11.
    r = tile && tile->bit ? tile->bit->width / 2.0 * tile->scale + 3 : 3;
  } else if (o.on_type == OnS::UNIT) {
    r = std::max(o.width * o.scale, o.height * o.scale) / 2 + 6;
  }
  // The least radius is in room pixels, before the zoom, so a small object still gets a visible
  // ring. A radius of 11 at zoom 4 and editor scale 2 becomes 22 GUI units.
  r = std::max(r, 8.0);
  return r / es * zoom;
}

void PlaceAndSet::Shake() {
  RemoveChildren();
  target.reset();
  // The old handles are gone, so a drag that pointed at one must not go on; with now_scroll empty,
  // Move writes nothing.
  now_scroll.clear();
  std::shared_ptr<OnS> o = Selected();
  if (!o) return;
  const double es = EditorScale(), zoom = Zoom();
  x = o->x;
  y = o->y;
  off_x = o->width;
  keep = std::make_shared<Sprite>();
  if (o->on_type == OnS::MB) {
    // A tile's position counts cells of 16 pixels, and the 8 moves the overlay to the middle: cell
    // 3 stands at 56.
    x = o->x * 16 + 8;
    y = o->y * 16 + 8;
  }
  if (o->on_type != OnS::TRIGGER) {
    off_x = RingRadius(*o, zoom, es);
    AddChild(std::make_shared<StrokeCircle>(0, 0, std::floor(off_x), kRing, LINE));
    off_x += 3;
    keep->y = -8;
  } else {
    off_x = o->width / es * zoom + 2;
  }
  keep->x = off_x;
  // Tiles get no mover, because a mover drag writes the overlay's pixel position into the object,
  // while a tile's x and y are cells.
  if (o->on_type != OnS::MB) {
    auto mover = Handle("move", "mover");
    mover->On(EventType::MOUSE_DOWN, [this, mover](DisplayEvent&) { Press("mover", mover); });
    keep->AddChild(mover);
  }
  for (const std::string& s : SlidersOf(*o)) {
    SpritePtr slider = Slider(s, ValueOf(s, *o));
    // Places the slider one unit right of what the column holds so far. Where there is no mover,
    // the first slider starts at 0.
    slider->x = keep->NumChildren() ? keep->LocalBounds().x + keep->LocalBounds().width + 1 : 0;
    keep->AddChild(slider);
  }
  AddChild(keep);
  if (o->on_type == OnS::TRIGGER) {
    auto size = Handle("size", "size");
    const Rect2 b = size->LocalBounds();
    size->pivot_x = b.width / 2;
    size->pivot_y = b.width / 2;  // a square picture, centred on the corner
    size->x = o->width / es * zoom;
    size->y = o->height / es * zoom;
    size->On(EventType::MOUSE_DOWN, [this, size](DisplayEvent&) { Press("size", size); });
    AddChild(size);
  }
  Listen(OnStage());
}

SpritePtr PlaceAndSet::Slider(const std::string& s, double v) {
  auto slider = std::make_shared<Sprite>();
  slider->name = s + "_slider";
  auto track = std::make_shared<Shape>();
  track->DrawLine(8, 0, 8, TRACK, 0xFF000000u | kTrack, LINE);
  track->touchable = false;
  slider->AddChild(track);
  auto knob = Handle(s, s);
  const Rect2 b = knob->LocalBounds();
  knob->x = 8 - b.width / 2;
  // The clamp keeps the knob on its travel when the object's value lies outside 0 to 1, without
  // changing the object. A value of 0.25 puts it at 8.
  knob->y = TRAVEL * std::clamp(v, 0.0, 1.0);
  knob->On(EventType::MOUSE_DOWN, [this, s, knob](DisplayEvent&) { Press(s, knob); });
  slider->AddChild(knob);
  return slider;
}

void PlaceAndSet::Press(const std::string& handle, const DisplayObjectPtr& what) {
  Stage* stage = GetStage();
  if (!stage || !Selected()) return;
  now_scroll = handle;
  if (handle == "mover") {
    // The mover drags the whole overlay, so there is no separate target and Move reads the
    // overlay's own x and y.
    target.reset();
    stage->StartDrag(this);
  } else if (handle == "size") {
    target = what;
    stage->StartDrag(what.get());
  } else {
    target = what;
    // The rectangle has no width, so the knob keeps its x and slides between 0 and 32.
    const Rect2 track{what->x, 0, 0, TRAVEL};
    stage->StartDrag(what.get(), false, &track);
  }
}

void PlaceAndSet::Move() {
  MapEditor* ed = Game::editor;
  std::shared_ptr<OnS> o = Selected();
  if (now_scroll.empty() || !ed || !o) return;
  const double es = EditorScale(), zoom = Zoom();
  if (now_scroll == "mover") {
    // The holder's coordinates are room pixels, so the position needs no conversion by zoom or
    // editor scale.
    o->x = x;
    o->y = y;
    // The map file keeps units and triggers on whole pixels: what is left here is what reopens.
    if (o->on_type == OnS::UNIT || o->on_type == OnS::TRIGGER) {
      // Rounds to the nearest pixel, halves upwards: 10.5 becomes 11 and -10.5 becomes -10.
      o->x = std::floor(x + 0.5);
      o->y = std::floor(y + 0.5);
    }
  } else if (now_scroll == "size") {
    if (!target) return;
    // Never below a pixel a side: a trigger without area could not be clicked again.
    o->width = std::max(1, int(target->x * es / zoom));
    // The reverse of the conversion in Shake: a handle at 60 GUI units, at editor scale 2 and zoom
    // 4, means 30 room pixels.
    o->height = std::max(1, int(target->y * es / zoom));
    // The handle column follows the trigger's right edge while it is being sized.
    if (keep) keep->x = o->width / es * zoom + 2;
  } else {
    if (!target) return;
    // A knob halfway down, at 16 of 32, gives 0.5, which Apply turns into half a turn or the
    // middle of the scale range.
    const double v = Wath::Round(target->y / TRAVEL, 2);
    Apply(now_scroll, *o, v);
    if (o->on_type == OnS::MB && now_scroll == "scalexy")
      if (auto* tile = dynamic_cast<MapBit*>(o.get())) EdgeChek(int(tile->x), int(tile->y), tile->z, *ed->map);
  }
  auto keep_me = weak_from_this().lock();  // a redraw may rebuild the GUI that holds the overlay
  ed->RedrawOns();
}

void PlaceAndSet::Release() {
  // The stage reports releases that have nothing to do with the handles; those return here, before
  // StopDrag could end a drag started elsewhere.
  if (now_scroll.empty() && !target) return;
  if (Stage* stage = Stage::Current()) stage->StopDrag();
  target.reset();
  now_scroll.clear();
}

void PlaceAndSet::Listen(bool on) {
  Stage* want = on ? GetStage() : nullptr;
  // Shake calls this after each build; on an unchanged stage it returns, so handlers do not pile
  // up and a running drag is kept.
  if (want == stage_) return;
  // The stage outlives its tree while the game runs; at the very end only the current one is touched.
  if (stage_ && stage_ == Stage::Current()) {
    stage_->Off(move_id_);
    stage_->Off(up_id_);
    // Leaving the stage in mid-drag ends the drag, or the stage would go on moving a handle that
    // is no longer shown.
    if (!now_scroll.empty()) stage_->StopDrag();
  }
  stage_ = nullptr;
  now_scroll.clear();
  target.reset();
  if (!want) return;
  stage_ = want;
  // The handlers hold a weak pointer, so the stage does not keep the overlay alive; the locked one
  // holds it through the call.
  std::weak_ptr<DisplayObject> me = weak_from_this();
  move_id_ = want->On(EventType::MOUSE_MOVE, [me](DisplayEvent&) {
    if (auto self = std::static_pointer_cast<PlaceAndSet>(me.lock())) self->Move();
  });
  up_id_ = want->On(EventType::MOUSE_UP, [me](DisplayEvent&) {
    if (auto self = std::static_pointer_cast<PlaceAndSet>(me.lock())) self->Release();
  });
}
