/*
 * Builds and moves the picture of one room: a stack of layer sprites with background, weather,
 * light, water and GUI around it. InitRoom wipes the previous room, builds the sprites and tries
 * to bake the bodiless decorative bits into one texture. View then shifts the whole field against
 * the camera and puts the background, weather and light back under the view. Bits, units, bullets
 * and effects enter through calls that look a layer up by number, so they need a room to be set
 * up. Changing a baked bit only sets rebake_, and the next View makes the bake again.
 */
#include "game_core/screen/Field.h"

#include <cmath>

#include "Game.h"
#include "amap/Data.h"
#include "amap/LightMapCreator.h"
#include "amap/Map.h"
#include "parts/weapons/FieldBullet.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/Logic.h"
#include "game_core/screen/TiledPixmage.h"
#include "game_core/screen/backs/BckBSSGpu.h"
#include "game_core/screen/backs/BckPixmage.h"
#include "game_core/screen/fieldunits/GetUnitVisual.h"
#include "game_core/screen/fxsfield/IFxMc.h"
#include "game_core/screen/mapbits/FieldBacker.h"
#include "game_core/screen/mapbits/StrMapBit.h"
#include "platform/display/TiledImage.h"
#include "sys/Disk.h"
#include "sys/Display.h"
#include "sys/GpuStage.h"
#include "sys/Pixmage.h"
#include "sys/RoundRandom.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"
#include "sys/TextureAtlas.h"
#include "sys/Wath.h"
#include "sys/floppy/Floppy.h"

std::shared_ptr<RenderTexture> Field::BIG_BACK_TEXTURE;

namespace {
constexpr const char* kBake = "Field.MakeBigMap";
constexpr const char* kAtlasView = "texturarer";

double GameScale() { return Game::screen ? Game::screen->game_scale : 1; }
int GameWidth() { return Game::screen ? Game::screen->game_width : 0; }
int GameHight() { return Game::screen ? Game::screen->game_hight : 0; }
// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
double RoundOf(double v) { return std::floor(v + 0.5); }

DisplayObject* AsDisplay(IFieldChild* v) { return dynamic_cast<DisplayObject*>(v); }

// The water picture's rectangle for a surface and a room extent; empty when the extent is unknown.
Rect2 WaterRect(int level, double left, double right, double bottom) {
  // The picture overlaps the room by 5 at the left, right and bottom. Level 100 in a room from 0
  // to 320 with its bottom at 240 gives x -5, y 100, width 330, height 145. Level 0 means no
  // water.
  Rect2 r{left - 5, double(level), right - left + 10, bottom - level + 5};
  if (level == 0 || !std::isfinite(r.x) || !std::isfinite(r.width) || !std::isfinite(r.height)) return {};
  return r;
}

// MapBitField and UnBake both rely on this test to tell which bits live in the baked picture
// instead of having a sprite of their own.
bool Baked(const MapBit& mb) {
  return !mb.f_me && mb.bit && !mb.bit->solid && mb.z >= 0 && mb.z <= FieldBacker::LAST_LAYER;
}

void Move(TiledImage& sheet, double dx, double dy, bool round) {
  sheet.offset_x += dx;
  sheet.offset_y += dy;
  if (round) {
    sheet.offset_x = Wath::Round(sheet.offset_x, 1);
    sheet.offset_y = Wath::Round(sheet.offset_y, 1);
    sheet.area_width = Wath::Round(sheet.area_width, 1);
    sheet.area_height = Wath::Round(sheet.area_height, 1);
  }
}
}  // namespace

Field::Field() { touchable = false; }

// The baked texture is static and would outlive the field, so it has to be released by hand.
Field::~Field() { DropBigMap(); }

Room* Field::CurrentRoom() const { return room_; }

SpritePtr Field::Layer(int n) const {
  if (!layers || n < 0 || n >= layers->NumChildren()) return nullptr;
  // The cast holds because Init fills `layers` with plain Sprites; nothing else may be added
  // directly to `layers`.
  return std::static_pointer_cast<Sprite>(layers->GetChildAt(n));
}

// The order matters. Init calls Clean, which clears room_, so room_ is set after it. SetWeather
// and BuildBack both insert at index 0, so the background, coming second, ends up beneath the
// weather sheet. The bake needs both room_ and the layers.
void Field::InitRoom(Room& room) {
  Init(room.light);
  room_ = &room;
  SetWeather(room.weather);
  BuildBack(room);
  CallBigMapMaker();
  if (Sys::screen) Sys::screen->color_stage(room.stage_color);
}

void Field::Init(uint32_t colour) {
  alpha = 1;
  touchable = false;
  Sys::Out("Initing STR field", "Field");
  scale_x = scale_y = GameScale();
  Clean();
  unitGetter = std::make_unique<GetUnitVisual>();
  layers = std::make_shared<Sprite>();
  for (int i = 0; i < LAYERS; ++i) layers->AddChild(std::make_shared<Sprite>());
  AddChild(layers);
  // White multiplies to no change, so a white room gets no light map at all.
  if (colour != 0xFFFFFF)
    InitLight(colour);
  else
    Gh::LIGHT = false;
  OFF_X = Game::screen ? Game::screen->game_off_x : 0;
  OFF_Y = Game::screen ? Game::screen->game_off_y : 0;
  // Added after the light map, so the in-field GUI is not darkened by it.
  guiField = std::make_shared<Sprite>();
  AddChild(guiField);
}

void Field::InitLight(uint32_t colour) {
  Gh::LIGHT = true;
  Sys::Out("Initign lights!", "Field");
  l = std::make_unique<LightMapCreator>(GameWidth(), GameHight());
  light_map = std::make_shared<Image>(l->TtlColor(colour));
  // Multiplying darkens what lies below the map in the child order, which is why SetWeather places
  // the top sheet under it.
  light_map->blend = BlendMode::MULTIPLY;
  light_map->smoothing = true;
  AddChild(light_map);
}

void Field::SetWeather(const std::string& weather) {
  if (weather_top) weather_top->RemoveFromParent();
  if (weather_back) weather_back->RemoveFromParent();
  weather_top.reset();
  weather_back.reset();
  weather_type = 0;
  std::string picture;
  if (weather == "wthr_rain") {
    weather_type = 1;
    picture = "wht_rain";
  } else if (weather == "wthr_fog") {
    weather_type = 2;
    picture = "wht_fog";
  } else if (weather == "wthr_snow") {
    weather_type = 3;
    picture = "wht_snow";
  }
  if (weather_type == 0) return;
  weather_back = std::make_shared<TiledPixmage>(picture, GameWidth(), GameHight());
  weather_top = std::make_shared<TiledPixmage>(picture, GameWidth(), GameHight());
  // Both sheets use the same picture, so the top one starts shifted to keep the two from
  // coinciding. With a width of 100 and a random number of 0.5 the shift is 60.
  weather_top->offset_x = RoundOf(weather_top->region.width * (0.2 + 0.8 * RoundRandom::Num()));
  AddChildAt(weather_back, 0);
  if (light_map && light_map->Parent() == this)
    AddChildAt(weather_top, GetChildIndex(light_map.get()));
  else
    AddChild(weather_top);
}

void Field::BuildBack(Room& room) {
  // IBackGpu is not a display object, so the old background has to be cast across before it can
  // leave the field.
  if (auto d = std::dynamic_pointer_cast<DisplayObject>(bck)) d->RemoveFromParent();
  bck.reset();
  if (!room.background.empty()) {
    bool found = false;
    if (!Floppy::PlainName(room.background))
      Sys::ErrorCatcher(SysError::Make("Not a plain background name: " + room.background), "", "Field");
    else
      found = Sys::disk && Sys::disk->OpenPicture("textures/backgrounds/" + room.background + ".png");
    // This writes to the room itself: a background that cannot be opened stays empty when the room
    // is entered again.
    if (!found) room.background = "";
  }
  const std::string& name = room.background;
  if (name == "none" || name.size() <= 2) return;
  std::shared_ptr<DisplayObject> back;
  if (name.compare(0, 5, "$bbs_") == 0 || name == "$bbs") {
    // OFF_Y is in screen pixels and the background works in field pixels, hence the division by
    // the scale.
    auto b = std::make_shared<BckBSSGpu>(name, OFF_Y / GameScale(), &room);
    bck = b;
    back = b;
  } else {
    auto b = std::make_shared<BckPixmage>(name);
    bck = b;
    back = b;
  }
  AddChildAt(back, 0);
}

void Field::CallBigMapMaker() {
  Room* room = CurrentRoom();
  if (!room || !layers) return;
  // The room remembers a failed bake, so coming back to it skips the attempt and goes straight to
  // single sprites.
  if (room->big_back == Room::DONT_TRY) {
    Sys::Out("BigMap it is imposseble", kBake);
    UnBake();
    return;
  }
  MakeBigMap();
}

void Field::DropBigMap() {
  if (bigback_image) bigback_image->RemoveFromParent();
  bigback_image.reset();
  if (BIG_BACK_TEXTURE) BIG_BACK_TEXTURE->Dispose();
  BIG_BACK_TEXTURE.reset();
}

void Field::MakeBigMap() {
  Sys::Out("BigMap cooking", kBake);
  // The old bake goes first, both to release its texture and because UnBake below draws bits
  // singly only while bigback_image is null.
  DropBigMap();
  rebake_ = false;
  Room* room = CurrentRoom();
  if (!room) return;
  FieldBacker bake(*room);
  if (bake.atlas) {
    room->big_back = Room::IT_POSSIBLE;
    BIG_BACK_TEXTURE = bake.atlas;
    bigback_image = std::make_shared<Image>(BIG_BACK_TEXTURE);
    bigback_image->smoothing = false;
    bigback_image->x = bake.min_x;
    bigback_image->y = bake.min_y;
    // Index 0 of the lowest layer puts the bake under the other tiles, including bits that came
    // from higher baked layers.
    Layer(0)->AddChildAt(bigback_image, 0);
    Sys::Out("BigMap created! WH: " + std::to_string(BIG_BACK_TEXTURE->width) + " " +
                 std::to_string(BIG_BACK_TEXTURE->height),
             kBake);
  } else {
    Sys::Out("It is impossible to create BigMap", kBake);
    room->big_back = Room::DONT_TRY;
    UnBake();
  }
}

void Field::UnBake() {
  Room* room = CurrentRoom();
  if (!room) return;
  // The bits are gathered first and drawn after the walk, so no sprite is made while the map is
  // being iterated.
  std::vector<MapBitPtr> bits;
  Map::ForEachMapBitInField(
      [&bits](const MapBitPtr& mb) {
        if (mb && Baked(*mb)) bits.push_back(mb);
      },
      room->field);
  for (const MapBitPtr& mb : bits) MapBitField(*mb, true);
}

// A pending bake is made before anything is moved, so one frame's many bit changes cost a single
// bake.
void Field::View(double vx, double vy) {
  if (rebake_) CallBigMapMaker();
  const double s = GameScale();
  // Rounding after scaling keeps the field on whole screen pixels: vx 10.3 at scale 2 with no
  // offset gives x -21.
  x = -RoundOf(vx * s) + OFF_X;
  y = -RoundOf(vy * s) + OFF_Y;
  if (bck) bck->Camera(vx, vy);
  if (weather_type != 0 && weather_top && weather_back) {
    // The sheets are children of the moving field, so they are set to the view corner to stay on
    // screen; the weather's motion comes from the texture offsets alone. The steps are per call,
    // not per elapsed time.
    for (TiledImage* sheet : {weather_back.get(), weather_top.get()}) {
      sheet->x = Wath::Round(vx, 1);
      sheet->y = Wath::Round(vy, 1);
    }
    if (weather_type == 1) {
      Move(*weather_back, 0, 4, false);
      Move(*weather_top, -0.2, 5, false);
    } else if (weather_type == 2) {
      Move(*weather_back, -0.1, -0.1, true);
      Move(*weather_top, 0.2, 0, true);
    } else {
      Move(*weather_back, 0.1, 0.2, false);
      Move(*weather_top, 0.2, 0.4, false);
    }
  }
  if (l && light_map) {
    TexturePtr tex = l->GetInGameTexture(vx, vy);
    light_map->SetTexture(tex);
    light_map->x = vx;
    light_map->y = vy;
    if (tex && tex->width > 0 && tex->height > 0) {
      // The light texture may be smaller than the view and is stretched to fill it: 320 over a
      // texture 80 wide gives a scale of 4. A zero size would divide by zero.
      light_map->scale_x = double(GameWidth()) / tex->width;
      light_map->scale_y = double(GameHight()) / tex->height;
    }
  }
  // The surface bobs by half a field pixel either way around Gh::WATER. This moves the sprite
  // only; GetWaterRect keeps the resting rectangle.
  if (Gh::WATER != 0 && water) water->y = Gh::WATER + std::sin(5 * Gh::TIME) / 2;
}

void Field::DrawWater() {
  if (water) water->RemoveFromParent();
  water.reset();
  water_rect_ = {};
  Room* room = CurrentRoom();
  if (!room || room->water_level == 0) return;
  const Logic* logic = Game::g ? Game::g->logic.get() : nullptr;
  // The extent measured by the round logic is preferred; until it has one, the room's own numbers
  // are used.
  water_rect_ = logic && logic->HasExtent() ? WaterRect(room->water_level, logic->min_x, logic->max_x, logic->max_y)
                                            : WaterRectOf(*room);
  if (water_rect_.width <= 0 || water_rect_.height <= 0) {
    water_rect_ = {};
    return;
  }
  water = std::make_shared<Pixmage>("wht_water");
  IntRect r = water->Region();
  water->x = water_rect_.x;
  water->y = water_rect_.y;
  if (r.width > 0 && r.height > 0) {
    // A picture 33 wide over a rectangle 330 wide is scaled by 10.
    water->scale_x = water_rect_.width / r.width;
    water->scale_y = water_rect_.height / r.height;
  }
  if (SpritePtr top = Layer(Map::LAYER_ABSOLUT_TOP)) top->AddChild(water);
}

Rect2 Field::GetWaterRect() const { return water_rect_; }

Rect2 Field::WaterRectOf(const Room& room) { return WaterRect(room.water_level, room.min_x, room.max_x, room.max_y); }

// Ends the view of the room and may be called when nothing was set up. The field holds its own
// pointers to sprites that are also children, so both RemoveChildren and the resets are needed to
// let them go. Clearing rebake_ keeps a pending bake from reaching the next room.
void Field::Clean() {
  room_ = nullptr;
  Gh::LIGHT = false;
  l.reset();
  if (light_map) light_map->SetTexture(nullptr);
  light_map.reset();
  unitGetter.reset();
  DropBigMap();
  RemoveChildren();
  layers.reset();
  guiField.reset();
  weather_top.reset();
  weather_back.reset();
  weather_type = 0;
  bck.reset();
  water.reset();
  water_rect_ = {};
  rebake_ = false;
}

void Field::MapBitField(MapBit& mb, bool add) {
  SpritePtr layer = Layer(mb.z);
  if (!layer || !mb.bit || !room_) return;
  // Bit coordinates count tiles of 16 pixels and also name the decorations. A bit at 3, 7 has its
  // top piece "3_t7" at x 48, y 112 plus top_off, and its bottom piece "3_b7" one tile lower, at
  // 128 plus top_off.
  const std::string cx = std::to_string(int(mb.x)), cy = std::to_string(int(mb.y));
  SpritePtr deco = Layer(Map::LAYER_AUTO_TOP_MB);
  if (add) {
    // A baked bit's look changed: the baked picture is drawn again before the next frame shows.
    if (Baked(mb) && bigback_image) {
      rebake_ = true;
      return;
    }
    layer->AddChild(StrMapBit::Make(mb, *room_));
    const std::string id = std::to_string(mb.bit->id);
    if (mb.top >= 0) {
      auto top = std::make_shared<Pixmage>("b" + id + "_t" + std::to_string(mb.top));
      top->x = mb.x * 16;
      top->y = mb.y * 16 + mb.bit->top_off;
      top->name = cx + "_t" + cy;
      deco->AddChild(top);
    }
    if (mb.bottom >= 0) {
      auto bottom = std::make_shared<Pixmage>("b" + id + "_b" + std::to_string(mb.bottom));
      bottom->x = mb.x * 16;
      bottom->y = (mb.y + 1) * 16 + mb.bit->top_off;
      bottom->name = cx + "_b" + cy;
      deco->AddChild(bottom);
    }
    return;
  }
  // A baked bit has no sprite to take out, so its removal shows only once the bake is made again.
  // The lookups below then simply find nothing.
  if (Baked(mb) && bigback_image) rebake_ = true;
  if (DisplayObjectPtr pic = layer->GetChildByName(mb.name)) layer->RemoveChild(pic.get());
  mb.visual.reset();
  if (mb.top >= 0)
    if (DisplayObjectPtr top = deco->GetChildByName(cx + "_t" + cy)) deco->RemoveChild(top.get());
  if (mb.bottom >= 0)
    if (DisplayObjectPtr bottom = deco->GetChildByName(cx + "_b" + cy)) deco->RemoveChild(bottom.get());
}

void Field::UnitField(Unit& u, bool add) {
  if (!add) {
    if (DisplayObject* d = AsDisplay(u.visual.get())) d->RemoveFromParent();
    u.visual.reset();
    return;
  }
  // A unit that already has a visual is only repositioned and keeps its layer. To change its look
  // or layer, remove it and add it again.
  if (!u.visual) {
    if (!unitGetter || !layers) {
      Sys::Out("A unit visual was asked for before the room was set up: " + u.name, "Field");
      return;
    }
    DisplayObjectPtr d = unitGetter->ScreenPlease(u);
    // FORCE_BACK sends even a solid unit to the back layer.
    bool front = u.solid && !u.data.Get(Data::FORCE_BACK).Truthy();
    Layer(front ? Map::LAYER_U_MAIN : Map::LAYER_U_BACK)->AddChild(d);
  }
  if (DisplayObject* d = AsDisplay(u.visual.get())) {
    d->x = u.x;
    d->y = u.y;
  }
}

void Field::DrawBullet(FieldBullet& b, bool add) { AddRay(b.pix, add); }

void Field::AddRay(const DisplayObjectPtr& ray, bool add) {
  SpritePtr fx = Layer(Map::LAYER_FX);
  if (!ray || !fx) return;
  // Removal checks the parent first, so a ray that was never added, or has already left, is
  // ignored.
  if (add)
    fx->AddChild(ray);
  else if (ray->Parent() == fx.get())
    fx->RemoveChild(ray.get());
}

void Field::AddMc(int layer, const std::shared_ptr<IFxMc>& clip) {
  // A clip of fewer than two frames never reaches its end, so it would never leave the field.
  if (clip && clip->NumFrames() >= 2) AddDo(layer, clip);
}

void Field::AddDo(int layer, const DisplayObjectPtr& picture) {
  if (SpritePtr s = Layer(layer); s && picture) s->AddChild(picture);
}

void Field::RemoveIFxMc(IFxMc& clip) {
  clip.Stop();
  clip.RemoveFromParent();
}

void Field::TimeShaker(double mult) {
  // Any negative multiplier stands for the round clock's own.
  if (mult < 0) mult = Gh::MULT;
  for (int n : {Map::LAYER_FX, Map::LAYER_U_BACK, Map::LAYER_U_MAIN})
    if (SpritePtr s = Layer(n)) ShakeSprite(*s, mult);
}

void Field::ShakeSprite(Sprite& layer, double speed) {
  for (const DisplayObjectPtr& c : layer.Children()) {
    auto* clip = dynamic_cast<IFxMc*>(c.get());
    if (!clip) continue;
    // Stopping leaves fps as it was. Otherwise the rate comes from fps_basic, so repeated calls do
    // not compound: 0.5 on a basic 24 gives 12 however often it is called.
    if (speed == 0) {
      clip->Stop();
    } else {
      clip->fps = speed * clip->fps_basic;
      clip->Play();
    }
  }
}

void Field::RemoveGuiFG(const DisplayObjectPtr& element) {
  if (element && guiField && element->Parent() == guiField.get()) guiField->RemoveChild(element.get());
}

void Field::ShowAllTextures() {
  GpuStage* str = Sys::screen && Sys::screen->str ? Sys::screen->str.get() : nullptr;
  if (!str) return;
  // The view is found by its name, so the same call shows it and hides it. Only the atlas's first
  // texture is shown.
  if (DisplayObjectPtr shown = str->GetChildByName(kAtlasView)) {
    str->RemoveChild(shown.get());
    return;
  }
  const TextureAtlas* atlas = TextureAtlas::Current();
  if (!atlas || atlas->textures.empty()) return;
  auto view = std::make_shared<Image>(atlas->textures.front());
  view->smoothing = false;
  view->name = kAtlasView;
  str->AddChild(view);
}
