#include "amap/Map.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <pugixml.hpp>
#include <stdexcept>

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

void Map::Reset() {
  rooms.clear();
  room = std::make_shared<Room>("main");
  rooms["main"] = room;
}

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
  double c = std::floor(n / 16);
  if (!(c > -2147483648.0 && c < 2147483647.0)) return 0;
  return static_cast<int>(c);
}

bool Map::IsTagNotAWall(double px, double py) const {
  int t = GetTagByPixels(px, py);
  return !(t == Tags::WALL || t == Tags::BRIDGE);
}

void Map::SwitchMapBit(int x, int y, int z, double r, double s, const BitPtr& bit_in, const std::string& script_in) {
  // Own copies: the caller may hand in fields of the very tile that this call replaces.
  BitPtr bit = bit_in;
  RoomPtr keep = room;
  std::string script = script_in == "null" ? "" : script_in;
  Room& rm = *keep;
  int layer = z;
  if (bit) {
    if (bit->logic)
      layer = LAYER_LOGIC;
    else if (bit->solid)
      layer = LAYER_MB_SOLID;
    if (bit->tag_id != 0) rm.SetTag(bit->tag_id, x, y);
    auto tile = std::make_shared<MapBit>(x, y, layer, bit, r, s, script);
    tile->solid = bit->solid;
    if (bit->logic) tile->data.Set(Data::ROOM, rm.name);
    for (int i = 0; i < OnS::ON_ACT_LEN; ++i)
      if (tile->Event(i).empty()) tile->Event(i) = bit->Event(i);
    rm.field[layer][x][y] = tile;
  } else {
    MapBitPtr old;
    auto l = rm.field.find(z);
    if (l != rm.field.end()) {
      auto c = l->second.find(x);
      if (c != l->second.end()) {
        auto t = c->second.find(y);
        if (t != c->second.end()) {
          old = t->second;
          c->second.erase(t);
        }
      }
    }
    if (!old || (old->bit && !old->bit->logic && old->bit->tag_id != 0)) rm.ClearTag(x, y);
  }
  EdgeChek(x, y, layer, *this);
}

// The loops walk a snapshot, so that the callback may place and remove tiles as it goes.
void Map::ForEachMapBitInField(const std::function<void(const MapBitPtr&)>& fn, const RoomField& field) {
  std::vector<MapBitPtr> all;
  for (const auto& [z, cols] : field)
    for (const auto& [x, rows] : cols)
      for (const auto& [y, t] : rows)
        if (t) all.push_back(t);
  for (const MapBitPtr& t : all) fn(t);
}

void Map::ForEachLogicBit(const std::function<void(const MapBitPtr&)>& fn, const RoomField& field) {
  auto l = field.find(LAYER_LOGIC);
  if (l == field.end()) return;
  std::vector<MapBitPtr> all;
  for (const auto& [x, rows] : l->second)
    for (const auto& [y, t] : rows)
      if (t) all.push_back(t);
  for (const MapBitPtr& t : all) fn(t);
}

void Map::ForEachMbInAllLayersInPoint(int x, int y, const std::function<void(const MapBitPtr&)>& fn) const {
  std::vector<MapBitPtr> all;
  for (const auto& [z, cols] : room->field)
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
  auto it = std::find(list.begin(), list.end(), o);
  if (it != list.end()) list.erase(it);
}


double Num(const char* s) {
  // The common forms ("12", "-0.5", "1e-7") go straight through from_chars; the rest the tolerant way.
  size_t n = std::strlen(s);
  double v = 0;
  auto r = std::from_chars(s, s + n, v);
  if (r.ec == std::errc() && r.ptr == s + n && n > 0) return v;
  if (!NumText::Parse(s, &v)) return 0;
  return v;
}
double Num(const std::string& text) { return Num(text.c_str()); }

int Int(double v) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return 0;
  return static_cast<int>(v);
}

uint32_t Uint(double v) {
  if (!std::isfinite(v)) return 0;
  double m = std::fmod(std::trunc(v), 4294967296.0);
  if (m < 0) m += 4294967296.0;
  return static_cast<uint32_t>(m);
}

double NumAttr(const pugi::xml_node& n, const char* a) { return Num(n.attribute(a).value()); }

std::string Text(const pugi::xml_node& n, const char* child) { return Blanks::Trim(n.child(child).text().get()); }


void ReadRoom(Map& map, const pugi::xml_node& node) {
  pugi::xml_node s = node.child("settings");
  auto rm = std::make_shared<Room>(Text(s, "name"));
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
    std::string n = u.attribute("name").value();
    if (!Unit::Find(n)) continue;
    rm->units.push_back(std::make_shared<Unit>(n, Int(NumAttr(u, "x")), Int(NumAttr(u, "y")), NumAttr(u, "db"),
                                               NumAttr(u, "scale"), true, u.attribute("script").value()));
  }
  for (pugi::xml_node l : node.child("lights").children()) {
    if (l.type() != pugi::node_element) continue;
    rm->lights.push_back(std::make_shared<Light>(Int(NumAttr(l, "type")), NumAttr(l, "x"), NumAttr(l, "y"),
                                                 NumAttr(l, "r"), Uint(NumAttr(l, "c")), l.attribute("str").value(),
                                                 NumAttr(l, "a"), NumAttr(l, "s"), NumAttr(l, "sx"), NumAttr(l, "sy")));
  }
  for (pugi::xml_node t : node.child("xgers").children()) {
    if (t.type() != pugi::node_element) continue;
    MapRect r{double(Int(NumAttr(t, "x"))), double(Int(NumAttr(t, "y"))), double(Int(NumAttr(t, "width"))),
              double(Int(NumAttr(t, "height")))};
    rm->triggers.push_back(std::make_shared<Trigger>(t.attribute("script").value(), r, Int(NumAttr(t, "u"))));
  }
  for (pugi::xml_node zl : node.child("field").children()) {
    if (zl.type() != pugi::node_element) continue;
    double zv = NumAttr(zl, "id");
    // Layers outside the eleven are no place for a tile.
    if (!(zv >= 0 && zv < 11)) continue;
    int z = Int(zv);
    FieldColumns& cols = rm->field[z];
    for (pugi::xml_node xc : zl.children()) {
      if (xc.type() != pugi::node_element) continue;
      double xv = NumAttr(xc, "id");
      if (!std::isfinite(xv) || std::fabs(xv) > 1e9) continue;
      int x = Int(xv);
      cols[x];
      for (pugi::xml_node yt : xc.children()) {
        if (yt.type() != pugi::node_element) continue;
        // One pass over the attributes: tiles are most of a map.
        const char *id = "", *key = "", *rot = "", *scl = "", *script = "";
        for (pugi::xml_attribute a : yt.attributes()) {
          const char* an = a.name();
          if (!std::strcmp(an, "id"))
            id = a.value();
          else if (!std::strcmp(an, "bit"))
            key = a.value();
          else if (!std::strcmp(an, "rotation"))
            rot = a.value();
          else if (!std::strcmp(an, "scale"))
            scl = a.value();
          else if (!std::strcmp(an, "script"))
            script = a.value();
        }
        double yv = Num(id);
        if (!std::isfinite(yv) || std::fabs(yv) > 1e9) continue;
        BitPtr b = Bit::Find(key);
        if (!b) {
          Sys::Out(std::string("[MAP] Bit do not exist: ") + key, "AMAP");
          continue;
        }
        map.SwitchMapBit(x, Int(yv), z, Num(rot), Num(scl), b, script);
      }
    }
  }
}
}  // namespace

void Map::RemoveUnit(const UnitPtr& u) { RemoveFrom(room->units, u); }
void Map::RemoveTrigger(const TriggerPtr& t) { RemoveFrom(room->triggers, t); }
void Map::RemoveLight(const LightPtr& l) { RemoveFrom(room->lights, l); }

bool Map::IsEmpty() const {
  if (rooms.size() != 1 || !rooms.count("main")) return false;
  const Room& r = *rooms.at("main");
  return r.units.empty() && r.lights.empty() && r.triggers.empty() && r.TileCount() == 0;
}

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
      for (pugi::xml_node c : doc.document_element().children()) {
        if (c.type() != pugi::node_element) continue;
        std::string n = c.name();
        if (n == "room") {
          ReadRoom(*this, c);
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
    Reset();
    unreadable = true;
    Sys::ErrorCatcher(SysError::Of(e), "Map reading error", "Game.Map");
    return false;
  }
  FilterRooms();
  return true;
}

std::string Map::GetMap() {
  FilterRooms();
  // The player's id; with no player loaded the id read stays.
  std::string id = MapServices::services.PlayerId();
  if (!id.empty()) uid = id;
  MapXmlPrinter p;
  size_t tiles = 0;
  for (const auto& [key, rp] : rooms) tiles += rp->TileCount();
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
      p.AttrNum("db", u->rotation);
      p.AttrNum("scale", u->scale);
      p.Attr("script", u->script);
      p.End();
    }
    p.Close();
    p.Open("field");
    for (const auto& [z, cols] : r.field) {
      p.Open("z", {{"id", std::to_string(z)}});
      for (const auto& [x, rows] : cols) {
        p.Open("x", {{"id", std::to_string(x)}});
        for (const auto& [y, t] : rows) {
          if (!t || !t->bit) continue;
          p.Begin("y");
          p.AttrInt("id", y);
          p.Attr("bit", t->bit->name);
          p.AttrNum("rotation", t->rotation);
          p.AttrNum("scale", t->scale);
          p.Attr("script", t->script);
          p.End();
        }
        p.Close();
      }
      p.Close();
    }
    p.Close();
    p.Close();
  }
  return p.Take();
}
