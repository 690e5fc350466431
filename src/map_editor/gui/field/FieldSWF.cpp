/*
 * Builds and updates the picture of the edited room. View redraws everything: InitRoom empties the
 * drawing and makes fresh layers, light and background, then tiles, units and the view plate are
 * put in. MapBitField and UnitField change a single tile or unit in that standing drawing. To do
 * so they look up the picture to replace in two weak indexes, by cell and by name, and entries are
 * checked against the layer before use. Map objects own their pictures through `visual`, so
 * dropping a picture has to clear that link too.
 */
#include "map_editor/gui/field/FieldSWF.h"

#include <cmath>
#include <cstdio>

#include "Game.h"
#include "amap/Light.h"
#include "amap/LightMapCreator.h"
#include "amap/Map.h"
#include "amap/MapServices.h"
#include "amap/OnS.h"
#include "map_editor/MapEditor.h"
#include "map_editor/gui/field/PictureTextures.h"
#include "map_editor/gui/field/backs/BckBBS.h"
#include "map_editor/gui/field/backs/BckBitmap.h"
#include "map_editor/gui/field/field_childs/SwfUnitBodyGetter.h"
#include "map_editor/gui/field/field_childs/TrigCase.h"
#include "map_editor/gui/field/field_childs/VMapBit.h"
#include "playerdata/EditorSettings.h"
#include "playerdata/User.h"
#include "sys/Disk.h"
#include "sys/Display.h"
#include "sys/Sys.h"
#include "sys/floppy/Floppy.h"

namespace {
constexpr uint32_t kWhite = 0xFFFFFF;

MapEditor* Editor() { return Game::editor; }

// The room the editor shows, or none.
Room* Shown() {
  MapEditor* ed = Editor();
  return ed && ed->map ? ed->map->room.get() : nullptr;
}

// Whether a background's picture is in the application folder (its name a plain file name).
bool HasPicture(const std::string& name) {
  // The name becomes part of a path, so one that is not a plain file name is reported and treated
  // as having no picture.
  if (!Floppy::PlainName(name)) {
    Sys::ErrorCatcher(SysError::Make("Not a plain background name: " + name), "", "FieldSWF");
    return false;
  }
  return Sys::disk && Sys::disk->OpenPicture("textures/backgrounds/" + name + ".png") != nullptr;
}
}  // namespace

FieldSWF::FieldSWF() { touchable = false; }

FieldSWF::~FieldSWF() = default;

SpritePtr FieldSWF::Layer(int z) const {
  if (!layers || z < 0 || z >= LAYERS || z >= layers->NumChildren()) return nullptr;
  return std::static_pointer_cast<Sprite>(layers->GetChildAt(z));
}

// An index entry counts only while its picture exists and still sits in layer z. Entries gone
// stale therefore read as null and need not be swept out.
DisplayObjectPtr FieldSWF::Live(const std::weak_ptr<DisplayObject>& ref, int z) const {
  DisplayObjectPtr d = ref.lock();
  SpritePtr layer = Layer(z);
  return d && layer && d->Parent() == layer.get() ? d : nullptr;
}

// Reads the layer into the index on the first call after Clean. The flag is set even when the
// layer holds nothing, so an empty layer is not read again.
const std::unordered_map<uint64_t, std::weak_ptr<DisplayObject>>& FieldSWF::Cells(int z) const {
  if (!indexed_[z]) {
    indexed_[z] = true;
    cells_[z].clear();
    // Children are read from bottom to top, so if two tiles share a cell the upper one keeps the
    // entry.
    if (SpritePtr layer = Layer(z))
      for (const DisplayObjectPtr& pic : layer->Children())
        if (auto* v = dynamic_cast<VMapBit*>(pic.get()))
          if (std::shared_ptr<MapBit> t = v->Tile()) cells_[z][CellKey(int(t->x), int(t->y))] = pic;
  }
  return cells_[z];
}

void FieldSWF::Index(int z, const DisplayObjectPtr& picture) {
  if (!indexed_[z]) return;  // indexed from the layer when first needed
  auto* v = static_cast<VMapBit*>(picture.get());
  if (std::shared_ptr<MapBit> t = v->Tile()) cells_[z][CellKey(int(t->x), int(t->y))] = picture;
}

DisplayObjectPtr FieldSWF::AtCell(int z, int cx, int cy) const {
  if (z < 0 || z >= LAYERS) return nullptr;
  const auto& cells = Cells(z);
  auto it = cells.find(CellKey(cx, cy));
  return it == cells.end() ? nullptr : Live(it->second, z);
}

DisplayObjectPtr FieldSWF::Named(int z, const std::string& n) const {
  // Only the unit layer has entries by name. A name not found there is still tried as a tile name
  // below.
  if (z == Map::LAYER_U_MAIN) {
    auto it = units_.find(n);
    if (it != units_.end())
      if (DisplayObjectPtr d = Live(it->second, z)) return d;
  }
  // A tile's name is its cell and layer.
  int cx, cy, cz;
  char tail;
  // The trailing %c must find nothing: "3_4_1" reads three values and is accepted for layer 1,
  // while "3_4_1x" reads four and is refused.
  if (std::sscanf(n.c_str(), "%d_%d_%d%c", &cx, &cy, &cz, &tail) == 3 && cz == z) return AtCell(z, cx, cy);
  return nullptr;
}

void FieldSWF::LetGo(DisplayObject* picture) {
  auto* v = dynamic_cast<EditorVisual*>(picture);
  OnS* o = v ? v->Onsi() : nullptr;
  // Clears the link only if it still leads to this picture, because the object may have been given
  // another one in the meantime.
  if (o && o->visual.get() == static_cast<IFieldChild*>(v)) o->visual.reset();
}

// The picture is filed under its own name, so the name must be set before this call.
void FieldSWF::PutUnit(const DisplayObjectPtr& picture) {
  SpritePtr layer = Layer(Map::LAYER_U_MAIN);
  if (!layer || !picture) return;
  layer->AddChild(picture);
  units_[picture->name] = picture;
}

void FieldSWF::DropUnit(const std::string& n) {
  auto it = units_.find(n);
  if (it == units_.end()) return;
  // `old` keeps the picture alive here: LetGo may release the object's ownership of it before it
  // is taken off the layer.
  if (DisplayObjectPtr old = Live(it->second, Map::LAYER_U_MAIN)) {
    LetGo(old.get());
    old->RemoveFromParent();
  }
  units_.erase(it);
}

void FieldSWF::DropTile(int z, int cx, int cy) {
  // Called to make sure the index exists; the lookup then goes to cells_ itself because the entry
  // has to be erased. z must be 0 to 7, which MapBitField has checked through Layer.
  Cells(z);
  auto it = cells_[z].find(CellKey(cx, cy));
  if (it == cells_[z].end()) return;
  if (DisplayObjectPtr old = Live(it->second, z)) {
    LetGo(old.get());
    old->RemoveFromParent();
  }
  cells_[z].erase(it);
}

void FieldSWF::Clean() {
  if (layers) {
    layers->RemoveFromParent();  // off the stage in one go, then emptied
    // Tile pictures survive this, since each tile holds its own in `visual`, and Draw takes them
    // up again.
    for (const DisplayObjectPtr& l : layers->Children()) static_cast<Sprite*>(l.get())->RemoveChildren();
  }
  if (icons_light) icons_light->RemoveChildren();
  // The indexes must go together with the layers. A flag left true would make Cells answer from
  // the old drawing instead of reading the new layers.
  for (auto& index : cells_) index.clear();
  for (bool& done : indexed_) done = false;
  units_.clear();
  light_bitmap.reset();
  MachineForLight.reset();
  if (auto d = std::dynamic_pointer_cast<DisplayObject>(bck)) d->RemoveFromParent();
  bck.reset();
  RemoveChildren();
  layers.reset();
  trig.reset();
  light_layer.reset();
  icons_light.reset();
  plate.reset();
}

void FieldSWF::Init() {
  Clean();
  layers = std::make_shared<Sprite>();
  // The child index of a layer sprite is its map layer number, and Layer relies on that.
  for (int i = 0; i < LAYERS; ++i) layers->AddChild(std::make_shared<Sprite>());
  light_layer = std::make_shared<Sprite>();
  icons_light = std::make_shared<Sprite>();
  trig = std::make_shared<Sprite>();
  for (const SpritePtr& s : {light_layer, icons_light, trig}) s->touchable = false;
  AddChild(layers);
  AddChild(light_layer);
  AddChild(icons_light);
  AddChild(trig);
  const EditorSettings* rec = Game::user ? &Game::user->editor : nullptr;
  // Without a user the triggers are shown.
  if (!rec || rec->triggers) DrawTriggers(true);
}

void FieldSWF::InitRoom(Room& room) {
  if (Sys::screen) Sys::screen->color_stage(room.stage_color);
  Init();
  MapEditor* ed = Editor();
  const Rect2 view = ed ? ed->rec_pixels : Rect2{};
  if (room.light != kWhite) {
    const int q = MapServices::services.QualitySetting();
    // The light map is sized by the view times the quality: a view 800 wide at quality 2 gives
    // 1600.
    MachineForLight = std::make_unique<LightMapCreator>(int(view.width * q), int(view.height * q));
    // A single white pixel stands in until ShakeLight sets the real texture. Multiplying by white
    // leaves the field unchanged.
    light_bitmap = std::make_shared<Bitmap>(std::make_shared<Picture>(1, 1, 0xFFFFFFFFu));
    light_bitmap->blend = BlendMode::MULTIPLY;
    light_bitmap->touchable = false;
    light_layer->AddChild(light_bitmap);
  }
  BuildBack(room);
}

void FieldSWF::BuildBack(const Room& room) {
  if (auto d = std::dynamic_pointer_cast<DisplayObject>(bck)) d->RemoveFromParent();
  bck.reset();
  // A name without a picture (another data set may hold it) stays in the room and is drawn as none.
  const std::string& name = room.background;
  // Names of one or two characters, and the empty name, count as no background, before the disk is
  // asked.
  if (name == "none" || name.size() <= 2 || !HasPicture(name)) return;
  MapEditor* ed = Editor();
  const Rect2 view = ed ? ed->rec_pixels : Rect2{};
  std::shared_ptr<DisplayObject> back;
  // The part before the first underscore selects the kind. A name without an underscore is
  // compared whole.
  if (name.substr(0, name.find('_')) == "$bbs") {
    auto b = std::make_shared<BckBBS>(name, view.width, view.height);
    bck = b;
    back = b;
  } else {
    auto b = std::make_shared<BckBitmap>(name, view.width, view.height);
    bck = b;
    back = b;
  }
  // Index 0 puts the background under the layers already added by Init.
  AddChildAt(back, 0);
  bck->Camera(view.x, view.y);
}

void FieldSWF::View() {
  MapEditor* ed = Editor();
  Room* room = Shown();
  if (!ed || !room) return;
  InitRoom(*room);
  const Rect2& rm = ed->rec_map;
  const Rect2& rp = ed->rec_pixels;
  // The ends are inclusive: a view from cell 10 with a width of 5 walks cells 10 to 14.
  const int x0 = int(rm.x), y0 = int(rm.y), x1 = x0 + int(rm.width) - 1, y1 = y0 + int(rm.height) - 1;
  // Column by column, top to bottom: every layer sprite gets its tiles in the order of their cells. The
  // layers are filled off the stage and put back once.
  const int at = GetChildIndex(layers.get());
  RemoveChild(layers.get());
  for (int z = 0; z < LAYERS; ++z) {
    Sprite& layer = *Layer(z);
    room->field.Walk(z, x0, y0, x1, y1, [&](const TileRef& t) { Draw(*t.Object(), layer); });
  }
  AddChildAt(layers, at);
  // A unit is judged by its place alone, with the right and bottom edges excluded. One standing
  // just outside is left out even if its picture would reach into the view.
  for (const UnitPtr& u : room->units)
    if (u && u->x >= rp.x && u->y >= rp.y && u->x < rp.x + rp.width && u->y < rp.y + rp.height) UnitField(*u, true);
  const double zoom = room->scale;
  // Moves the view's corner to the parent's origin: with rp.x = 160 and zoom 2, x is -320, and
  // room pixel 160 lands at 160 * 2 - 320 = 0.
  x = -rp.x * zoom;
  y = -rp.y * zoom;
  plate = std::make_shared<Shape>();
  plate->DrawRect(rp.x, rp.y, rp.width, rp.height, 0xFF000000u | (room->stage_color & 0xFFFFFF));
  plate->touchable = false;
  // Inserted at index 0 after the background, so it ends up beneath it.
  AddChildAt(plate, 0);
  if (light_bitmap) ShakeLight();
  if (bck) bck->Camera(rp.x, rp.y);
}

std::shared_ptr<VMapBit> FieldSWF::Draw(MapBit& tile, Sprite& layer) {
  // A tile keeps its picture object: drawn again, it is only placed anew.
  auto v = std::dynamic_pointer_cast<VMapBit>(tile.visual);
  // A visual that is no VMapBit, or that belongs to a different tile, is not reused.
  if (!v || v->Tile().get() != &tile) {
    v = std::make_shared<VMapBit>(std::static_pointer_cast<MapBit>(tile.shared_from_this()), nullptr);
    tile.visual = v;
  }
  v->Frame();
  layer.AddChild(v);
  return v;
}

// Draws the tile (add) or takes it away. A tile of a layer without a sprite is left untouched,
// `visual` included.
void FieldSWF::MapBitField(MapBit& tile, bool add) {
  const int z = tile.z;
  SpritePtr layer = Layer(z);
  if (!layer) return;
  // Whatever picture stands in the tile's cell and layer goes first (also one of a tile it replaced).
  std::shared_ptr<IFieldChild> own = tile.visual;
  DropTile(z, int(tile.x), int(tile.y));
  tile.visual = add ? own : nullptr;
  // Filed after drawing, so that the next change in this cell finds the picture.
  if (add) Index(z, Draw(tile, *layer));
}

// Replaces or removes the picture filed under the unit's id and name. Unlike a tile, a unit gets a
// new visual each time it is drawn.
void FieldSWF::UnitField(Unit& u, bool add) {
  const std::string n = std::to_string(u.id) + u.name;
  DropUnit(n);
  if (!add) {
    u.visual.reset();
    return;
  }
  std::shared_ptr<EditorVisual> v = SwfUnitBodyGetter::GetU(u);
  v->Frame();
  // PutUnit files the visual under this name, and it must equal the key DropUnit looks for next
  // time.
  v->name = n;
  PutUnit(v);
  u.visual = v;
}

// Clears the light icons in every case, then renews the light texture for the current view. In a
// room with white light there is no bitmap, and only the clearing happens.
void FieldSWF::ShakeLight() {
  if (icons_light) icons_light->RemoveChildren();
  if (!light_bitmap || !MachineForLight) return;
  MapEditor* ed = Editor();
  const Rect2 view = ed ? ed->rec_pixels : Rect2{};
  const EditorSettings* rec = Game::user ? &Game::user->editor : nullptr;
  light_bitmap->alpha = rec ? rec->light : 1;
  light_bitmap->SetPicture(MachineForLight->GetTexture(view.x, view.y, false));
  // The bitmap lies in room coordinates, so it has to be moved to the view's corner to cover it.
  light_bitmap->x = view.x;
  light_bitmap->y = view.y;
}

void FieldSWF::DrawLightIcon(const Light& light) {
  if (!icons_light) return;
  PicturePtr pic = Sys::disk ? Sys::disk->OpenPicture("gui/editor/licon.png") : nullptr;
  // ImageOf returns an image even for a missing picture, so a light without an icon file gets an
  // empty one.
  auto icon = PictureTextures::ImageOf(pic, light.x, light.y);
  icon->rotation = light.rotation;
  icon->touchable = false;
  icons_light->AddChild(icon);
}

// Starts from an empty sprite, so calling it with false hides the outlines. The developer tracks
// are drawn with either value.
void FieldSWF::DrawTriggers(bool show) {
  if (!trig) return;
  trig->RemoveChildren();
  MapEditor* ed = Editor();
  Room* room = Shown();
  if (show && room)
    for (const TriggerPtr& t : room->triggers)
      if (t) trig->AddChild(std::make_shared<TrigCase>(*t, ed && ed->ons.get() == t.get()));
  if (ed && ed->DEBUG && ed->joints.draw_tracks) ed->joints.draw_tracks(*trig);
}
