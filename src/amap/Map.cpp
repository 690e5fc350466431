/*
 * Keeps a map as named rooms with one current room, and converts it from and to XML text. ReadMap
 * resets the map and lets ReadRoom build each room, with ReadTiles placing its tiles through a
 * BitKeys cache shared by the whole read; GetMap writes the same elements and attribute names
 * back, so both sides must change together. Edits such as SwitchMapBit and the Remove methods act
 * on the current room only. The callback walks first copy what they visit, so callbacks can change
 * the map.
 */
#include "amap/Map.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <pugixml.hpp>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "amap/MapServices.h"
#include "platform/text/Blanks.h"
#include "amap/Data.h"
#include "amap/EdgeChek.h"
#include "amap/MapXmlPrinter.h"
#include "amap/Tags.h"
#include "platform/text/NumText.h"
#include "sys/Sys.h"

const std::vector<std::string> Map::MapSets = {"last_room", "version", "saved_at", "uid"};

Map::Map() { Reset(); }

// Leaves a "main" room that is also the current one, so room is never null afterwards. The
// settings such as last_room and version are not touched; ReadMap sets those itself.
void Map::Reset() {
  rooms.clear();
  room = std::make_shared<Room>("main");
  rooms["main"] = room;
}

// An empty name asks for a new room under the first free number: with room_0 and room_1 present it
// becomes room_2. Any other name that is not in the map yet creates that room, and the name
// actually used is returned.
std::string Map::SwitchRoom(const std::string& wanted) {
  std::string n = wanted;
  if (n.empty()) {
    for (int i = 0;; ++i) {
      n = "room_" + std::to_string(i);
      if (!rooms.count(n)) break;
    }
  }
  RoomPtr& slot = rooms[n];
  if (!slot) slot = std::make_shared<Room>(n);
  room = slot;
  last_room = n;
  FilterRooms();
  return n;
}

void Map::FilterRooms() {
  rooms.erase("");
  rooms.erase("null");
}

int Map::GetMapCord(double n) {
  // floor rather than truncation, so pixel -1 falls in cell -1 and not in cell 0, while 35 falls
  // in cell 2. NaN and results outside the int range give 0.
  double c = std::floor(n / 16);
  if (!(c > -2147483648.0 && c < 2147483647.0)) return 0;
  return static_cast<int>(c);
}

bool Map::IsTagNotAWall(double px, double py) const {
  int t = GetTagByPixels(px, py);
  // A bridge counts as a wall here.
  return !(t == Tags::WALL || t == Tags::BRIDGE);
}

// With a bit this places a tile, without one it removes the tile at exactly layer z. In both cases
// the edge codes around the cell are refreshed at the end, on the layer actually changed.
void Map::SwitchMapBit(int x, int y, int z, double r, double s, const BitPtr& bit_in, const std::string& script_in) {
  // Own copies: the caller may hand in fields of the very tile that this call replaces.
  BitPtr bit = bit_in;
  RoomPtr keep = room;
  std::string script = script_in == "null" ? "" : script_in;
  Room& rm = *keep;
  int layer = z;
  // The bit's own kind overrides the z asked for, and logic is tested before solid: a solid bit
  // requested for layer 2 still goes to LAYER_MB_SOLID.
  if (bit) {
    if (bit->logic)
      layer = LAYER_LOGIC;
    else if (bit->solid)
      layer = LAYER_MB_SOLID;
    // A bit with tag 0 leaves the cell's present tag alone.
    if (bit->tag_id != 0) rm.SetTag(bit->tag_id, x, y);
    rm.field.Place(x, y, layer, bit, r, s, script, rm.name);
  } else {
    BitPtr old;
    bool had = rm.field.Remove(x, y, z, &old);
    // The tag goes when the removed tile was a non-logic one that carries a tag, and also when
    // there was nothing to remove, so erasing an empty cell clears a leftover tag. Removing a
    // logic tile keeps it.
    if (!had || (old && !old->logic && old->tag_id != 0)) rm.ClearTag(x, y);
  }
  EdgeChek(x, y, layer, *this);
}

// The loops walk a snapshot, so that the callback may place and remove tiles as it goes.
void Map::ForEachMapBitInField(const std::function<void(const MapBitPtr&)>& fn, const RoomField& field) {
  std::vector<MapBitPtr> all;
  all.reserve(field.TileCount());
  field.Walk([&](const TileRef& t) { all.push_back(t.Object()); });
  for (const MapBitPtr& t : all) fn(t);
}

void Map::ForEachLogicBit(const std::function<void(const MapBitPtr&)>& fn, const RoomField& field) {
  std::vector<MapBitPtr> all;
  field.Walk(LAYER_LOGIC, [&](const TileRef& t) { all.push_back(t.Object()); });
  for (const MapBitPtr& t : all) fn(t);
}

void Map::ForEachMbInAllLayersInPoint(int x, int y, const std::function<void(const MapBitPtr&)>& fn) const {
  std::vector<MapBitPtr> all;
  // Looks through the layers of the current room and skips those with no tile at this cell.
  for (int z : room->field.Layers())
    if (MapBitPtr t = room->Tile(x, y, z)) all.push_back(t);
  for (const MapBitPtr& t : all) fn(t);
}

void Map::ForEachRoom(const std::function<void(const RoomPtr&)>& fn) const {
  // A copy, so that fn may switch or drop rooms.
  std::vector<RoomPtr> all;
  for (const auto& [n, r] : rooms) all.push_back(r);
  for (const RoomPtr& r : all) fn(r);
}

namespace {
template <typename T>
void RemoveFrom(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& o) {
  // Compares pointers, not contents: an equal copy is not found, and an object that is not in the
  // list changes nothing.
  auto it = std::find(list.begin(), list.end(), o);
  if (it != list.end()) list.erase(it);
}


// Whole numbers of up to nine digits, the form of nearly every value in a map text.
bool SmallWhole(const char* s, double* v) {
  // Single digits are by far the cheapest case and are answered without entering the loop.
  if (s[0] >= '0' && s[0] <= '9' && !s[1]) {
    *v = s[0] - '0';
    return true;
  }
  const char* p = s;
  bool neg = *p == '-';
  if (neg) ++p;
  if (*p < '0' || *p > '9') return false;
  int n = 0, digits = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    // Nine digits always fit an int, so n cannot overflow; a longer number is left to the slower
    // readers in Num.
    if (++digits > 9) return false;
    n = n * 10 + (*p - '0');
  }
  // Anything after the digits, as in "1.5", refuses the text as a whole.
  if (*p) return false;
  *v = neg ? -double(n) : double(n);
  return true;
}

// Tries the cheapest reader first and falls back step by step; a text that none can read gives 0.
double Num(const char* s) {
  double v = 0;
  if (SmallWhole(s, &v)) return v;
  // The other common forms ("-0.5", "1e-7") go straight through from_chars; the rest the tolerant way.
  size_t n = std::strlen(s);
  auto r = std::from_chars(s, s + n, v);
  // The whole text must be consumed, so "1.5px" is not taken as 1.5 here. from_chars also accepts
  // "inf" and "nan", which is why callers check for finite values or go through Int and Uint.
  if (r.ec == std::errc() && r.ptr == s + n && n > 0) return v;
  if (!NumText::Parse(s, &v)) return 0;
  return v;
}
double Num(const std::string& text) { return Num(text.c_str()); }

// Drops the fraction towards zero, so -1.7 gives -1; NaN and values that do not fit give 0, since
// converting them directly would be undefined.
int Int(double v) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return 0;
  return static_cast<int>(v);
}

// Wraps modulo 2^32 instead of clamping, so -1 becomes 4294967295; infinity and NaN give 0.
uint32_t Uint(double v) {
  if (!std::isfinite(v)) return 0;
  double m = std::fmod(std::trunc(v), 4294967296.0);
  if (m < 0) m += 4294967296.0;
  return static_cast<uint32_t>(m);
}

// a == b for short texts, without a library call per attribute.
bool Same(const char* a, const char* b) {
  for (;; ++a, ++b) {
    if (*a != *b) return false;
    if (!*a) return true;
  }
}
template <size_t N>
bool Is(const char* a, const char (&b)[N]) {
  // N includes the closing NUL, so this is a full match and not a prefix test, and the loop stops
  // at the first difference, before it could run past the end of a shorter a.
  for (size_t i = 0; i < N; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

std::string Text(const pugi::xml_node& n, const char* child) { return Blanks::Trim(n.child(child).text().get()); }

// The values of the named attributes of an element in one pass over its attributes; "" for the
// missing ones, and the first of a repeated name, as attribute() gives.
template <size_t N>
struct Attributes {
  // These point into the parsed document and are valid only as long as it lives.
  const char* v[N];
  Attributes(const pugi::xml_node& n, const char* const (&names)[N]) {
    bool seen[N] = {};
    for (auto& s : v) s = "";
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
      const char* an = a.name();
      for (size_t i = 0; i < N; ++i)
        if (!seen[i] && Same(an, names[i])) {
          v[i] = a.value();
          seen[i] = true;
          break;
        }
    }
  }
  double Num(size_t i) const { return ::Num(v[i]); }
};

// Bits by the key texts of one read, with what placing needs of them: tiles repeat a few keys, so the
// last ones are compared first.
class BitKeys {
 public:
  struct Entry {
    BitPtr bit;
    // Belongs to one room's field, so it must not be used with another room; Find renews it when
    // the room number differs.
    uint32_t kind = 0;  // in the field of room number `room` of this read
    int room = -1;
  };

  // The tiles that follow go to a new room.
  void NextRoom() { ++room_; }

  // The entry of a key, its kind made current for the room; nullptr when no bit has the key.
  Entry* Find(const char* key, Room& rm) {
    // Neighbouring tiles mostly share their bit: the last key found first.
    Entry* e = last_.entry && Same(last_.key, key) ? last_.entry : nullptr;
    // Compared by text, because each tile has its own copy of the key in the document.
    for (const Recent& r : recent_)
      if (!e && r.entry && Same(r.key, key)) e = r.entry;
    if (!e) {
      std::string_view k(key);
      auto it = known_.find(k);
      // An unknown key is stored as well, with a null bit, so Bit::Find runs once per distinct
      // key.
      if (it == known_.end()) it = known_.emplace(k, Entry{Bit::Find(std::string(k))}).first;
      e = &it->second;
      // Pointers to elements of an unordered_map stay valid when it grows, so e can be kept. The
      // four places are reused in turn, the oldest first.
      recent_[next_] = {it->first.data(), e};
      next_ = (next_ + 1) % kRecent;
    }
    last_ = {key, e};
    if (!e->bit) return nullptr;
    // A new entry starts with room -1, which no room number equals, so its kind is always worked
    // out before first use.
    if (e->room != room_) {
      e->kind = rm.field.KindOf(e->bit, rm.name);
      e->room = room_;
    }
    return e;
  }

 private:
  static constexpr int kRecent = 4;
  struct Recent {
    const char* key = nullptr;
    Entry* entry = nullptr;
  };
  // Keys point into the parsed document, which outlives the read; each ends with its NUL there.
  std::unordered_map<std::string_view, Entry> known_;
  Recent recent_[kRecent];
  Recent last_;
  int next_ = 0;
  int room_ = 0;
};

// Walks layer, column and tile elements in that order. Elements with unusable ids are skipped with
// everything inside them, and the rest of the room is still read.
void ReadTiles(Room& rm, const pugi::xml_node& field, BitKeys& bits) {
  TileField& tiles = rm.field;
  bits.NextRoom();
  for (pugi::xml_node zl : field.children()) {
    if (zl.type() != pugi::node_element) continue;
    double zv = Num(zl.attribute("id").value());
    // Layers outside the eleven are no place for a tile.
    if (!(zv >= 0 && zv < 11)) continue;
    int z = Int(zv);
    // The layer is added under its written id before its tiles are seen, though a logic or solid
    // tile inside it goes to its own layer.
    tiles.AddLayer(z);
    for (pugi::xml_node xc : zl.children()) {
      if (xc.type() != pugi::node_element) continue;
      double xv = Num(xc.attribute("id").value());
      // The limit keeps the conversion to int in range, with room to spare for neighbouring cells.
      if (!std::isfinite(xv) || std::fabs(xv) > 1e9) continue;
      int x = Int(xv);
      tiles.AddColumn(z, x);
      for (pugi::xml_node yt : xc.children()) {
        if (yt.type() != pugi::node_element) continue;
        // Tiles are most of a map: one pass over their attributes, the last of a repeated name counts.
        const char *id = "", *key = "", *rot = "", *scl = "", *script = "";
        for (pugi::xml_attribute a = yt.first_attribute(); a; a = a.next_attribute()) {
          const char* an = a.name();
          // Choosing by first letter leaves at most two full comparisons for each attribute.
          switch (an[0]) {
            case 'i':
              if (Is(an, "id")) id = a.value();
              break;
            case 'b':
              if (Is(an, "bit")) key = a.value();
              break;
            case 'r':
              if (Is(an, "rotation")) rot = a.value();
              break;
            case 's':
              if (Is(an, "scale"))
                scl = a.value();
              else if (Is(an, "script"))
                script = a.value();
              break;
            default: break;
          }
        }
        double yv = Num(id);
        if (!std::isfinite(yv) || std::fabs(yv) > 1e9) continue;
        BitKeys::Entry* e = bits.Find(key, rm);
        // A tile whose bit is unknown is logged and dropped; the read goes on.
        if (!e) {
          Sys::Out(std::string("[MAP] Bit do not exist: ") + key, "AMAP");
          continue;
        }
        // As SwitchMapBit places it, but the edge codes wait for the whole room.
        const Bit& b = *e->bit;
        // Same precedence as in SwitchMapBit: logic, then solid, then the written layer.
        int layer = b.logic ? Map::LAYER_LOGIC : b.solid ? Map::LAYER_MB_SOLID : z;
        if (b.tag_id != 0) rm.SetTag(b.tag_id, x, Int(yv));
        tiles.Place(x, Int(yv), layer, e->kind, Num(rot), Num(scl), script);
      }
    }
  }
  // Done once the room is complete, because an edge code depends on neighbours that may come later
  // in the text.
  tiles.CheckAllEdges();
}

void ReadRoom(Map& map, const pugi::xml_node& node, BitKeys& bits) {
  pugi::xml_node s = node.child("settings");
  auto rm = std::make_shared<Room>(Text(s, "name"));
  // Registered and made current before it is filled. A later room of the same name replaces the
  // earlier one, which is also how a "main" in the text takes the place of the one from Reset.
  map.rooms[rm->name] = rm;
  map.room = rm;
  rm->light = Uint(Num(Text(s, "light")));
  rm->background = Text(s, "background");
  rm->gravity = Num(Text(s, "gravity"));
  rm->gravity_direction = Num(Text(s, "gravity_direction"));
  rm->stage_color = Uint(Num(Text(s, "stage_color")));
  rm->weather = Text(s, "weather");
  rm->x = Int(Num(Text(s, "x")));
  rm->y = Int(Num(Text(s, "y")));
  rm->scale = Num(Text(s, "scale"));

  for (pugi::xml_node u : node.child("units").children()) {
    if (u.type() != pugi::node_element) continue;
    // The order of the names fixes the indices used below: a.v[0] is the name, a.Num(3) the "db"
    // value. Insert new names at the end or renumber the uses.
    static const char* const names[] = {"name", "x", "y", "db", "scale", "script"};
    Attributes a(u, names);
    std::string n = a.v[0];
    // A unit without a known definition is left out without a message.
    if (!Unit::Find(n)) continue;
    rm->units.push_back(
        std::make_shared<Unit>(n, Int(a.Num(1)), Int(a.Num(2)), a.Num(3), a.Num(4), true, a.v[5]));
  }
  for (pugi::xml_node l : node.child("lights").children()) {
    if (l.type() != pugi::node_element) continue;
    static const char* const names[] = {"type", "x", "y", "r", "c", "str", "a", "s", "sx", "sy"};
    Attributes a(l, names);
    // No behaviour number is passed, so a light with an empty "str" gets 0.
    rm->lights.push_back(std::make_shared<Light>(Int(a.Num(0)), a.Num(1), a.Num(2), a.Num(3), Uint(a.Num(4)), a.v[5],
                                                 a.Num(6), a.Num(7), a.Num(8), a.Num(9)));
  }
  for (pugi::xml_node t : node.child("xgers").children()) {
    if (t.type() != pugi::node_element) continue;
    static const char* const names[] = {"script", "x", "y", "width", "height", "u"};
    Attributes a(t, names);
    // Position and size are cut to whole numbers: a width of 40.9 becomes 40.
    MapRect r{double(Int(a.Num(1))), double(Int(a.Num(2))), double(Int(a.Num(3))), double(Int(a.Num(4)))};
    rm->triggers.push_back(std::make_shared<Trigger>(a.v[0], r, Int(a.Num(5))));
  }
  ReadTiles(*rm, node.child("field"), bits);
}
}  // namespace

void Map::RemoveUnit(const UnitPtr& u) { RemoveFrom(room->units, u); }
void Map::RemoveTrigger(const TriggerPtr& t) { RemoveFrom(room->triggers, t); }
void Map::RemoveLight(const LightPtr& l) { RemoveFrom(room->lights, l); }

// True only for a lone "main" room with no units, lights, triggers or tiles. Room settings such as
// the background are not considered.
bool Map::IsEmpty() const {
  if (rooms.size() != 1 || !rooms.count("main")) return false;
  const Room& r = *rooms.at("main");
  return r.units.empty() && r.lights.empty() && r.triggers.empty() && r.TileCount() == 0;
}

bool Map::HasSolidTile() const {
  bool found = false;
  for (const auto& [name, rm] : rooms) {
    if (found || !rm) continue;
    // Once one solid tile is found, the remaining tiles and rooms are passed over without further
    // tests.
    rm->field.Walk(LAYER_MB_SOLID, [&](const TileRef& t) { found = found || (t.GetBit() && t.GetBit()->solid); });
  }
  return found;
}

// Returns false, with unreadable set and a fresh map in place, when the text cannot be parsed or
// reading throws. A blank text is no error: it gives the fresh map and true.
bool Map::ReadMap(const std::string& text) {
  Sys::Out("Reading map", "AMAP");
  Reset();
  // The text's settings replace the old ones; a text without them reads with the defaults.
  last_room = "main";
  version = 0;
  saved_at = 0;
  uid.clear();
  unreadable = false;
  try {
    if (!Blanks::Only(text)) {
      pugi::xml_document doc;
      pugi::xml_parse_result res =
          doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
      if (!res) throw std::runtime_error(std::string(res.description()) + " at " + std::to_string(res.offset));
      BitKeys bits;
      // The name of the root element is not checked, only its children.
      for (pugi::xml_node c : doc.document_element().children()) {
        if (c.type() != pugi::node_element) continue;
        std::string n = c.name();
        if (n == "room") {
          // Each room read becomes the current one, so after the read the current room is the last
          // in the text; last_room is merely recorded.
          ReadRoom(*this, c, bits);
        } else if (n == "settings") {
          for (pugi::xml_node s : c.children()) {
            if (s.type() != pugi::node_element) continue;
            std::string sn = s.name();
            std::string v = Blanks::Trim(s.text().get());
            if (sn == "last_room")
              last_room = v;
            else if (sn == "version")
              version = Int(Num(v));
            else if (sn == "saved_at")
              saved_at = Int(Num(v));
            else if (sn == "uid")
              uid = v;
          }
        }
      }
    }
  } catch (const std::exception& e) {
    // Discards rooms already built, so a failure halfway never leaves a partial map.
    Reset();
    unreadable = true;
    Sys::ErrorCatcher(SysError::Of(e), "Map reading error", "Game.Map");
    return false;
  }
  FilterRooms();
  return true;
}

// Besides producing the text this changes the map: it drops the rooms FilterRooms rejects and
// takes over the player's id.
std::string Map::GetMap() {
  FilterRooms();
  // The player's id; with no player loaded the id read stays.
  std::string id = MapServices::services.PlayerId();
  if (!id.empty()) uid = id;
  MapXmlPrinter p;
  size_t tiles = 0;
  for (const auto& [key, rp] : rooms) tiles += rp->TileCount();
  // A rough size that spares repeated growth: 2 rooms with 1000 tiles reserve 1024 + 2048 + 80000
  // = 83072 characters.
  p.Reserve(1024 + rooms.size() * 1024 + tiles * 80);
  p.Open("map");
  p.Open("settings");
  p.Leaf("last_room", last_room);
  p.Leaf("version", std::to_string(version));
  p.Leaf("saved_at", std::to_string(saved_at));
  p.Leaf("uid", uid);
  p.Close();
  for (const auto& [key, rp] : rooms) {
    const Room& r = *rp;
    p.Open("room");
    p.Open("settings");
    p.Leaf("name", r.name);
    p.Leaf("light", std::to_string(r.light));
    p.Leaf("background", r.background);
    p.Leaf("gravity", NumText::Of(r.gravity));
    p.Leaf("gravity_direction", NumText::Of(r.gravity_direction));
    p.Leaf("stage_color", std::to_string(r.stage_color));
    p.Leaf("weather", r.weather);
    p.Leaf("x", std::to_string(r.x));
    p.Leaf("y", std::to_string(r.y));
    p.Leaf("scale", NumText::Of(r.scale));
    p.Close();
    p.Open("xgers");
    for (const TriggerPtr& t : r.triggers) {
      p.Begin("xger");
      p.Attr("script", t->SaveScript());
      p.AttrNum("x", t->x);
      p.AttrNum("y", t->y);
      p.AttrInt("width", t->width);
      p.AttrInt("height", t->height);
      p.AttrInt("u", t->unic);
      p.End();
    }
    p.Close();
    p.Open("lights");
    for (const LightPtr& l : r.lights) {
      p.Begin("light");
      p.AttrInt("type", l->type);
      p.AttrNum("x", l->x);
      p.AttrNum("y", l->y);
      p.AttrNum("r", l->rotation);
      p.AttrNum("sx", l->scale_x);
      p.AttrNum("sy", l->scale_y);
      p.AttrNum("a", l->alpha);
      p.AttrNum("s", l->softness);
      p.Attr("str", l->script);
      p.AttrInt("c", l->color);
      p.End();
    }
    p.Close();
    p.Open("units");
    for (const UnitPtr& u : r.units) {
      p.Begin("u");
      p.Attr("name", u->name);
      p.AttrNum("x", u->x);
      p.AttrNum("y", u->y);
      // The rotation is stored under "db", the name ReadRoom looks for.
      p.AttrNum("db", u->rotation);
      p.AttrNum("scale", u->scale);
      p.Attr("script", u->script);
      p.End();
    }
    p.Close();
    p.Open("field");
    // The first two callbacks open the layer and column elements, the third writes a tile, and the
    // last closes what the first two opened.
    r.field.WalkTables([&](int z) { p.OpenWithId("z", z); }, [&](int x) { p.OpenWithId("x", x); },
                       [&](const TileRef& t) {
                         const BitPtr& b = t.GetBit();
                         // A tile without a bit has no key to save and is left out.
                         if (!b) return;
                         p.Begin("y");
                         p.AttrInt("id", t.y);
                         p.Attr("bit", b->name);
                         p.AttrNum("rotation", t.Rotation());
                         p.AttrNum("scale", t.Scale());
                         p.Attr("script", t.Script());
                         p.End();
                       },
                       [&] { p.Close(); });
    p.Close();
    p.Close();
  }
  return p.Take();
}
