/*
 * Stores tiles as small cells in one sparse grid per layer and builds a MapBit for a cell only
 * when Object or Get asks for it. A cell's kind and more are numbers counted from 1 into kinds_
 * and extras_, with 0 for none. Once the object exists, its values count instead of the cell's.
 * Walks and edge checks raise walks_, and Place and Remove throw while it is above 0. Placing
 * resets the edge code, which CheckEdges or CheckAllEdges must then work out.
 */
#include "amap/TileField.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "amap/Data.h"
#include "amap/Edges.h"
#include "amap/IFieldChild.h"

namespace {
const std::string& kEmpty = TileField::kNoText;

// The scale a MapBit keeps (its check step clamps it the same way).
double ClampScale(double s) {
  if (std::isnan(s)) return OnS::MIN_SCALE;
  return std::clamp(s, OnS::MIN_SCALE, OnS::MAX_SCALE);
}

// A count, not a flag, so that a walk inside another does not end the outer one's hold; it drops
// even when a callback throws.
struct WalkGuard {
  explicit WalkGuard(int& n) : n(n) { ++n; }
  ~WalkGuard() { --n; }
  int& n;
};
}  // namespace

// ---- TileRef

const std::string& TileRef::Event(int i) const {
  if (MapBit* o = field_->ObjectOf(*cell_)) return o->Event(i);
  const BitPtr& b = GetBit();
  return b ? b->Event(i) : kEmpty;
}

const MapBitPtr& TileRef::Object() const { return field_->Object(*cell_, x, y, z); }

// ---- TileField

TileField& TileField::operator=(TileField&& o) noexcept {
  if (this == &o) return *this;
  layers_ = std::move(o.layers_);
  // by_z_ holds plain pointers to layers owned by layers_. Moving the owners leaves each layer at
  // its address, so the copies stay good, while the source's must be nulled because it no longer
  // owns them.
  std::copy(std::begin(o.by_z_), std::end(o.by_z_), std::begin(by_z_));
  std::fill(std::begin(o.by_z_), std::end(o.by_z_), nullptr);
  kinds_ = std::move(o.kinds_);
  kind_of_ = std::move(o.kind_of_);
  extras_ = std::move(o.extras_);
  free_extras_ = std::move(o.free_extras_);
  std::copy(std::begin(o.recent_kinds_), std::end(o.recent_kinds_), std::begin(recent_kinds_));
  // Old kind numbers would make the source's next KindOf index into an emptied kinds_.
  std::fill(std::begin(o.recent_kinds_), std::end(o.recent_kinds_), 0);
  next_recent_ = o.next_recent_;
  count_ = std::exchange(o.count_, 0);
  o.layers_.clear();
  o.kinds_.clear();
  o.kind_of_.clear();
  o.extras_.clear();
  o.free_extras_.clear();
  return *this;
}

TileField::Layer* TileField::FindOtherLayer(int z) const {
  for (const auto& l : layers_)
    if (l->z == z) return l.get();
  return nullptr;
}

TileField::Layer& TileField::NewLayer(int z) {
  // Keeps layers_ in rising z, the order the walks follow: with 0 and 5 present, 3 goes in before
  // 5. z must not have a layer yet, as nothing here checks for one.
  auto it = std::find_if(layers_.begin(), layers_.end(), [z](const auto& l) { return l->z > z; });
  it = layers_.insert(it, std::make_unique<Layer>());
  (*it)->z = z;
  if (z >= 0 && z < 11) by_z_[z] = it->get();
  return **it;
}

TileCell* TileField::FindCell(int x, int y, int z) const {
  Layer* l = FindLayer(z);
  if (!l) return nullptr;
  TileCell* c = l->grid.Find(x, y);
  return c && c->kind ? c : nullptr;
}

// Tries four recent numbers first, then the one remembered for the bit. A logic bit has one entry
// per room name, so its whole list is searched last: placed under a, b and then a again, it is
// remembered with b's number while a's is still in kinds_.
uint32_t TileField::KindOf(const BitPtr& bit, const std::string& room) {
  auto matches = [&](uint32_t k) {
    const Kind& kind = kinds_[k - 1];
    return kind.bit == bit && (!bit->logic || kind.room == room);
  };
  for (uint32_t k : recent_kinds_)
    if (k && matches(k)) return k;
  uint32_t found = 0;
  auto it = kind_of_.find(bit.get());
  if (it != kind_of_.end() && matches(it->second)) {
    found = it->second;
  } else {
    // A new bit, or a logic bit placed under another room name.
    if (bit->logic)
      for (uint32_t k = 1; k <= kinds_.size() && !found; ++k)
        if (matches(k)) found = k;
    if (!found) {
      kinds_.push_back(Kind{bit, bit->logic ? room : std::string()});
      // The size after the push, so numbers begin at 1 and 0 is left to mean an empty cell.
      found = static_cast<uint32_t>(kinds_.size());
    }
    kind_of_[bit.get()] = found;
  }
  recent_kinds_[next_recent_] = found;
  next_recent_ = (next_recent_ + 1) % 4;
  return found;
}

void TileField::Walking() const {
  if (walks_)
    throw std::logic_error(
        "Tiles placed or removed during TileField::Walk or an edge check: collect them first, or walk with "
        "Map::ForEachMapBit, which walks a copy");
}

void TileField::Place(int x, int y, int z, const BitPtr& bit, double rotation, double scale,
                      std::string_view script, const std::string& room) {
  if (!bit) throw std::invalid_argument("TileField::Place needs a bit; Map::SwitchMapBit removes with none");
  Place(x, y, z, KindOf(bit, room), rotation, scale, script);
}

void TileField::Place(int x, int y, int z, uint32_t kind, double rotation, double scale, std::string_view script) {
  Walking();
  if (kind == 0 || kind > kinds_.size()) throw std::invalid_argument("TileField::Place: no such kind");
  // The script first: it may be the text of the tile this replaces.
  std::string own = script == "null" ? std::string() : std::string(script);
  TileCell& c = MakeLayer(z).grid.At(x, y);
  if (c.kind)
    Release(c);
  else
    ++count_;
  scale = ClampScale(scale);
  c.kind = kind;
  c.edge = -1;
  // Judged after the clamp, on the scale that will be kept. A tile that is not turned and has no
  // script takes no extra slot.
  c.turned = !(rotation == 0 && scale == 1);
  if (c.turned || !own.empty()) {
    Extra& e = MoreOf(c);
    e.script = std::move(own);
    e.rotation = rotation;
    e.scale = scale;
  }
}

TileField::Extra& TileField::MoreOf(const TileCell& c) const {
  if (!c.more) {
    // A freed slot is listed by plain index while a cell stores index + 1, so freed slot 4 comes
    // back as more 5.
    if (free_extras_.empty()) {
      extras_.emplace_back();
      const_cast<TileCell&>(c).more = static_cast<uint32_t>(extras_.size());
    } else {
      const_cast<TileCell&>(c).more = free_extras_.back() + 1;
      free_extras_.pop_back();
    }
  }
  return extras_[c.more - 1];
}

void TileField::Release(TileCell& c) {
  if (c.more) {
    Extra& e = extras_[c.more - 1];
    // Out of the slot before it dies: a dying tile must find its cell already free.
    MapBitPtr gone = std::move(e.object);
    e = Extra();
    free_extras_.push_back(c.more - 1);
  }
  c = TileCell{};
}

bool TileField::Remove(int x, int y, int z, BitPtr* removed_bit) {
  Walking();
  TileCell* c = FindCell(x, y, z);
  if (!c) return false;
  if (removed_bit) {
    MapBit* o = ObjectOf(*c);
    *removed_bit = o ? o->bit : kinds_[c->kind - 1].bit;
  }
  Release(*c);
  --count_;
  return true;
}

const MapBitPtr& TileField::Object(const TileCell& c, int x, int y, int z) const {
  // Gives even a plain cell a slot, which keeps the object so that later calls return the same
  // one. c must hold a tile, since its kind indexes kinds_.
  Extra& e = MoreOf(c);
  if (e.object) return e.object;
  const Kind& k = kinds_[c.kind - 1];
  const BitPtr& bit = k.bit;
  auto t = std::make_shared<MapBit>(x, y, z, bit, e.rotation, e.scale, e.script);
  t->solid = bit->solid;
  if (bit->logic) t->data.Set(Data::ROOM, k.room);
  // The tile runs its bit's scripts wherever it has none of its own.
  for (int i = 0; i < OnS::ON_ACT_LEN; ++i)
    if (t->Event(i).empty()) t->Event(i) = bit->Event(i);
  t->edge = c.edge;
  e.script.clear();
  e.object = std::move(t);
  return e.object;
}

MapBitPtr TileField::Get(int x, int y, int z) const {
  TileCell* c = FindCell(x, y, z);
  return c ? Object(*c, x, y, z) : nullptr;
}

std::vector<int> TileField::Layers() const {
  std::vector<int> out;
  for (const auto& l : layers_) out.push_back(l->z);
  return out;
}

std::vector<int> TileField::Columns(int z) const {
  std::vector<int> out;
  if (Layer* l = FindLayer(z))
    for (const auto& c : l->grid.Columns()) out.push_back(c.x);
  return out;
}

void TileField::Walk(const std::function<void(const TileRef&)>& fn) const {
  for (const auto& l : layers_) Walk(l->z, fn);
}

void TileField::Walk(int z, const std::function<void(const TileRef&)>& fn) const {
  Layer* l = FindLayer(z);
  if (!l) return;
  WalkGuard g(walks_);
  for (const auto& col : l->grid.Columns())
    for (const auto& b : col.blocks)
      for (int i = 0; i < Grid::kRows; ++i)
        if (b->cells[i].kind) fn(TileRef(this, &b->cells[i], col.x, b->y0 + i, z));
}

void TileField::Walk(int z, int x0, int y0, int x1, int y1, const std::function<void(const TileRef&)>& fn) const {
  Layer* l = FindLayer(z);
  if (!l || x1 < x0 || y1 < y0) return;
  WalkGuard g(walks_);
  const auto& cols = l->grid.Columns();
  auto col = std::lower_bound(cols.begin(), cols.end(), x0, [](const auto& c, int x) { return c.x < x; });
  for (; col != cols.end() && col->x <= x1; ++col)
    for (const auto& b : col->blocks) {
      if (b->y0 + Grid::kRows <= y0) continue;
      if (b->y0 > y1) break;
      // Cuts the inclusive rows y0 to y1 down to this block: with y0 at 35 and a block that starts
      // at 32, from is 3.
      const int from = std::max(0, y0 - b->y0), to = std::min(Grid::kRows - 1, y1 - b->y0);
      for (int i = from; i <= to; ++i)
        if (b->cells[i].kind) fn(TileRef(this, &b->cells[i], col->x, b->y0 + i, z));
    }
}

// Each open call is matched by one close, columns inside layers. Remove leaves blocks in place, so
// a column whose tiles are all gone can still be opened and closed with nothing between.
void TileField::WalkTables(const std::function<void(int)>& open_layer, const std::function<void(int)>& open_column,
                           const std::function<void(const TileRef&)>& tile, const std::function<void()>& close) const {
  WalkGuard g(walks_);
  for (const auto& l : layers_) {
    open_layer(l->z);
    for (const auto& col : l->grid.Columns()) {
      open_column(col.x);
      for (const auto& b : col.blocks)
        for (int i = 0; i < Grid::kRows; ++i)
          if (b->cells[i].kind) tile(TileRef(this, &b->cells[i], col.x, b->y0 + i, l->z));
      close();
    }
    close();
  }
}

// ---- Edge codes

TileField::Look TileField::LookOf(const TileCell* c) const {
  if (!c || !c->kind) return {};
  // An object's rotation and scale are read afresh, as turned was only set at placing.
  if (MapBit* o = ObjectOf(*c)) return {o->bit.get(), o->rotation == 0 && o->scale == 1};
  return {kinds_[c->kind - 1].bit.get(), !c->turned};
}

void TileField::SetEdge(TileCell& c, const Look& me, const TileCell* up, const TileCell* right,
                        const TileCell* down, const TileCell* left) {
  // A neighbour counts when it is a plain tile of the same bit (or of a bit of the same name).
  auto same = [&](const TileCell* n) {
    Look o = LookOf(n);
    return o.bit && o.plain && (o.bit == me.bit || o.bit->name == me.bit->name);
  };
  bool u = same(up), d = same(down);
  int code;
  if (me.bit->edge_type == Edges::V3) {
    // In a vertical run 16 is the top end, 14 the bottom end, and 15 a tile with both neighbours
    // or none.
    code = (d && !u) ? 16 : (u && !d) ? 14 : 15;
  } else {
    // One bit per side: neighbours above and to the right give 8 + 4 = 12, all four give 15.
    code = (u ? 8 : 0) + (same(right) ? 4 : 0) + (d ? 2 : 0) + (same(left) ? 1 : 0);
  }
  if (MapBit* o = ObjectOf(c)) {
    MapBit& t = *o;
    if (code != t.edge) {
      t.edge = code;
      if (t.visual) t.visual->Shake(&t);
    }
  } else {
    c.edge = static_cast<int16_t>(code);
  }
}

void TileField::CheckEdges(int x, int y, int z) {
  Layer* l = FindLayer(z);
  if (!l) return;
  WalkGuard guard(walks_);  // a visual refreshed here must not place tiles
  const Grid& g = l->grid;
  // A change at x, y can alter the code of that cell and its four side neighbours only, so one
  // call after a change there is enough. The cell itself may be empty after a removal.
  const int cells[5][2] = {{x, y - 1}, {x + 1, y}, {x, y + 1}, {x - 1, y}, {x, y}};
  for (const auto& p : cells) {
    const int cx = p[0], cy = p[1];
    TileCell* c = g.Find(cx, cy);
    Look me = LookOf(c);
    if (!me.bit || me.bit->edge_type == Edges::NONE || !me.plain) continue;
    SetEdge(*c, me, g.Find(cx, cy - 1), g.Find(cx + 1, cy), g.Find(cx, cy + 1), g.Find(cx - 1, cy));
  }
}

// Gives the same codes as CheckEdges on every tile, but takes neighbours from the adjoining
// columns and blocks instead of searching the grid for each. Codes depend on bits, rotation and
// scale and never on other codes, so the order of cells does not matter.
void TileField::CheckAllEdges() {
  WalkGuard guard(walks_);  // a visual refreshed here must not place tiles
  for (const auto& l : layers_) {
    auto& cols = l->grid.Columns();
    for (size_t ci = 0; ci < cols.size(); ++ci) {
      auto& col = cols[ci];
      // Entries side by side in the list need not touch in the room: after column 3 may come 5,
      // and then neither is the other's neighbour.
      const Grid::Column* left = ci > 0 && cols[ci - 1].x == col.x - 1 ? &cols[ci - 1] : nullptr;
      const Grid::Column* right = ci + 1 < cols.size() && cols[ci + 1].x == col.x + 1 ? &cols[ci + 1] : nullptr;
      for (size_t bi = 0; bi < col.blocks.size(); ++bi) {
        auto& b = *col.blocks[bi];
        const Grid::Block* above =
            bi > 0 && col.blocks[bi - 1]->y0 == b.y0 - Grid::kRows ? col.blocks[bi - 1] : nullptr;
        const Grid::Block* below =
            bi + 1 < col.blocks.size() && col.blocks[bi + 1]->y0 == b.y0 + Grid::kRows ? col.blocks[bi + 1]
                                                                                      : nullptr;
        for (int i = 0; i < Grid::kRows; ++i) {
          TileCell& c = b.cells[i];
          if (!c.kind) continue;
          Look me = LookOf(&c);
          if (!me.bit || me.bit->edge_type == Edges::NONE || !me.plain) continue;
          const int y = b.y0 + i;
          const TileCell* up = i > 0 ? &b.cells[i - 1] : above ? &above->cells[Grid::kRows - 1] : nullptr;
          const TileCell* down = i + 1 < Grid::kRows ? &b.cells[i + 1] : below ? &below->cells[0] : nullptr;
          SetEdge(c, me, up, right ? right->Find(y) : nullptr, down, left ? left->Find(y) : nullptr);
        }
      }
    }
  }
}
