// The physics layer beside plain Chipmunk on the same scene: 2,000 boxes resting on 3,000 static tiles.
// Baseline: the same bodies, shapes, filters and friction made with plain Chipmunk calls, each body
// positioned before its shape is added as the layer does, so both step the same contacts: the layer
// drives that engine and does all of its work (it steps a little faster only because it keeps the
// engine's bodies and shapes side by side in memory, see docs/PERFORMANCE.md).
#include <benchmark/benchmark.h>
#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "platform/physics/PhysSpace.h"

namespace {
constexpr double DT = 1.0 / 60;
// The floor and the boxes span the same width, 1500 * 16 = 1000 * 24 = 24,000 units, so each box
// starts above a tile. Changing a count or a spacing alone can leave boxes with nothing to land
// on.
constexpr int TILE_COLUMNS = 1500, TILE_ROWS = 2, BOX_COLUMNS = 1000, BOX_ROWS = 2;
constexpr double TILE = 16, BOX = 12, BOX_GAP = 24;
constexpr uint32_t TILE_BITS = 0x08, UNIT_BITS = 0x10;

PhysVec TilePos(int i) { return {(i % TILE_COLUMNS) * TILE, (i / TILE_COLUMNS) * TILE}; }
// Y grows downwards and the floor's top is at 0. Box 0 starts at y -12.5, its lower edge half a
// unit above the floor; box 1000 opens the second row at y -25.5, its lower edge at -13.5, one
// unit above the box below. Nothing overlaps at the start, and the integer division picks the row.
PhysVec BoxPos(int i) { return {(i % BOX_COLUMNS) * BOX_GAP + 4, -(i / BOX_COLUMNS) * (BOX + 1) - BOX - 0.5}; }

// The scene built through the layer. The listener holds a pointer to this object, so it must stay
// where it was constructed; Layer() keeps it in a static.
struct LayerScene {
  PhysSpace space;
  int begins = 0;
  LayerScene() {
    space.SetGravity({0, 588});
    CbType tile_t = CbType::Make(), unit_t = CbType::Make();
    InteractionFilter tile_f, unit_f;
    tile_f.collision_group = TILE_BITS;
    tile_f.collision_mask = UNIT_BITS;
    tile_f.sensor_group = tile_f.sensor_mask = 0x01;
    unit_f.collision_group = UNIT_BITS;
    unit_f.collision_mask = TILE_BITS | UNIT_BITS;
    unit_f.sensor_group = UNIT_BITS;
    unit_f.sensor_mask = 0x03;
    PhysMaterial unit_m;
    unit_m.static_friction = 1;  // one friction, as plain Chipmunk has
    for (int i = 0; i < TILE_COLUMNS * TILE_ROWS; ++i) {
      auto t = PhysBody::Make(BodyKind::STATIC);
      t->AddBox({0, 0, TILE, TILE})->SetFilter(tile_f);
      t->SetPosition(TilePos(i));
      t->AddCbType(tile_t);
      space.AddBody(t);
    }
    for (int i = 0; i < BOX_COLUMNS * BOX_ROWS; ++i) {
      auto b = PhysBody::Make(BodyKind::DYNAMIC);
      PhysShape* s = b->AddBox({0, 0, BOX, BOX});
      s->SetFilter(unit_f);
      s->SetMaterial(unit_m);
      b->SetPosition(BoxPos(i));
      b->AddCbType(unit_t);
      space.AddBody(b);
    }
    // Registered before the first step, so the boxes' first landings are reported too. The pair
    // names boxes against tiles, not boxes against boxes.
    space.AddListener({InteractionPhase::BEGIN, InteractionKind::COLLISION, unit_t, tile_t,
                       [this](const InteractionEvent&) { ++begins; }});
    // Two simulated seconds, 120 steps of 1/60, let the boxes drop and settle, so that timing
    // starts from a resting pile and not from the fall.
    for (int i = 0; i < 120; ++i) space.Step(DT);
  }
};

// The same scene in plain Chipmunk. The space does not own what is added to it, so the two vectors
// keep every shape and body for the destructor.
struct RawScene {
  cpSpace* space = cpSpaceNew();
  // tidy: rebuild Chipmunk's trees once after building, as the layer does before its first query.
  explicit RawScene(bool tidy) {
    cpSpaceSetGravity(space, cpv(0, 588));
    for (int i = 0; i < TILE_COLUMNS * TILE_ROWS; ++i) {
      // Static bodies are added to the space as well, because the destructor passes every body to
      // cpSpaceRemoveBody, which asserts that the body belongs to the space.
      cpBody* b = cpSpaceAddBody(space, cpBodyNewStatic());
      bodies.push_back(b);
      PhysVec p = TilePos(i);
      cpBodySetPosition(b, cpv(p.x, p.y));
      cpShape* s = cpSpaceAddShape(space, cpBoxShapeNew2(b, cpBBNew(0, 0, TILE, TILE), 0));
      shapes.push_back(s);
      cpShapeSetFriction(s, 1);
      // Chipmunk has one category and one mask per shape, so the layer's collision and sensor bits
      // are merged here: 0x08 | 0x01 = 0x09 as category and 0x10 | 0x01 = 0x11 as mask.
      cpShapeSetFilter(s, cpShapeFilterNew(CP_NO_GROUP, TILE_BITS | 1, UNIT_BITS | 1));
    }
    for (int i = 0; i < BOX_COLUMNS * BOX_ROWS; ++i) {
      // Placed first: a shape added at the origin and moved afterwards starts the scene with every box
      // overlapping every other.
      cpBody* b = cpBodyNew(0, 0);
      PhysVec p = BoxPos(i);
      cpBodySetPosition(b, cpv(p.x, p.y));
      cpSpaceAddBody(space, b);
      bodies.push_back(b);
      cpShape* s = cpSpaceAddShape(space, cpBoxShapeNew2(b, cpBBNew(0, 0, BOX, BOX), 0));
      shapes.push_back(s);
      cpShapeSetFriction(s, 1);
      cpShapeSetDensity(s, 0.001);
      cpShapeSetFilter(s, cpShapeFilterNew(CP_NO_GROUP, UNIT_BITS, TILE_BITS | UNIT_BITS | 3));
    }
    for (int i = 0; i < 120; ++i) cpSpaceStep(space, DT);
    if (tidy) {
      cpBBTreeOptimize(space->staticShapes);
      cpBBTreeOptimize(space->dynamicShapes);
    }
  }
  std::vector<cpShape*> shapes;
  std::vector<cpBody*> bodies;
  ~RawScene() {
    // Shapes go first, since removing a shape still reads its body.
    for (cpShape* sh : shapes) cpSpaceRemoveShape(space, sh), cpShapeFree(sh);
    for (cpBody* b : bodies) cpSpaceRemoveBody(space, b), cpBodyFree(b);
    cpSpaceFree(space);
  }
};

// Built on the first call and then shared by the layer's benchmarks, so construction stays outside
// the timed loops as long as this is called before them. Steps taken by one benchmark carry over
// to the next.
LayerScene& Layer() {
  static LayerScene s;
  return s;
}
RawScene& Raw(bool tidy) {
  // The plain scene is built even when the tidied one is asked for. They are separate objects, so
  // tidying one leaves the other's trees as they grew.
  static RawScene plain(false);
  if (!tidy) return plain;
  static RawScene tidied(true);
  return tidied;
}

// The fixed seed gives both sides the same points, and a shorter list is the start of a longer
// one. The y range of -30 to 32 covers both box rows and both tile rows.
std::vector<PhysVec> Points(int n) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> x(0, TILE_COLUMNS * TILE), y(-30, TILE_ROWS * TILE);
  std::vector<PhysVec> out(n);
  for (auto& p : out) p = {x(rng), y(rng)};
  return out;
}

InteractionFilter SolidFilter() {
  InteractionFilter f;
  f.collision_group = f.collision_mask = TILE_BITS | UNIT_BITS;
  return f;
}
// Chipmunk needs each side's category to meet the other's mask. For a tile 0x09 & 0x18 and 0x18 &
// 0x11 are both nonzero, and for a box 0x10 & 0x18 and 0x18 & 0x1B are, so queries find both
// kinds.
const cpShapeFilter RAW_SOLID = cpShapeFilterNew(CP_NO_GROUP, TILE_BITS | UNIT_BITS, TILE_BITS | UNIT_BITS);
}  // namespace

static void BM_StepLayer(benchmark::State& st) {
  LayerScene& s = Layer();
  for (auto _ : st) s.space.Step(DT);
  st.counters["bodies"] = static_cast<double>(s.space.Bodies().size());
}
BENCHMARK(BM_StepLayer)->Unit(benchmark::kMillisecond);

static void BM_StepRawChipmunk(benchmark::State& st) {
  RawScene& s = Raw(false);
  for (auto _ : st) cpSpaceStep(s.space, DT);
}
BENCHMARK(BM_StepRawChipmunk)->Unit(benchmark::kMillisecond);

// Both scenes stepped in turn within each iteration, so that load from elsewhere hits both alike.
static void BM_StepRatioLayerOverRaw(benchmark::State& st) {
  LayerScene& layer = Layer();
  RawScene& raw = Raw(false);
  double t_layer = 0, t_raw = 0;
  using Clock = std::chrono::steady_clock;
  for (auto _ : st) {
    auto a = Clock::now();
    layer.space.Step(DT);
    auto b = Clock::now();
    cpSpaceStep(raw.space, DT);
    auto c = Clock::now();
    t_layer += std::chrono::duration<double>(b - a).count();
    t_raw += std::chrono::duration<double>(c - b).count();
  }
  // A ratio of summed times, so long steps weigh more than short ones; below 1 the layer is
  // faster. The time reported for the benchmark itself covers both steps.
  st.counters["ratio"] = t_layer / t_raw;
}
BENCHMARK(BM_StepRatioLayerOverRaw)->Unit(benchmark::kMillisecond);

static void BM_PointQueries10kLayer(benchmark::State& st) {
  LayerScene& s = Layer();
  auto pts = Points(10000);
  InteractionFilter f = SolidFilter();
  size_t found = 0;
  for (auto _ : st)
    for (PhysVec p : pts) found += s.space.BodiesUnderPoint(p, f).size();
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_PointQueries10kLayer)->Unit(benchmark::kMillisecond);

static void BM_PointQueries10kRawChipmunk(benchmark::State& st) {
  RawScene& s = Raw(st.range(0) != 0);
  auto pts = Points(10000);
  std::vector<cpBody*> out;
  size_t found = 0;
  for (auto _ : st)
    for (PhysVec p : pts) {
      out.clear();
      // With a distance of 0 only shapes that contain the point are reported. Each body has one
      // shape, so no body is listed twice.
      cpSpacePointQuery(
          s.space, cpv(p.x, p.y), 0, RAW_SOLID,
          [](cpShape* sh, cpVect, cpFloat, cpVect, void* d) {
            static_cast<std::vector<cpBody*>*>(d)->push_back(cpShapeGetBody(sh));
          },
          &out);
      found += out.size();
    }
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_PointQueries10kRawChipmunk)->ArgName("tidy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_RayCasts1kAllHitsLayer(benchmark::State& st) {
  LayerScene& s = Layer();
  auto pts = Points(1000);
  InteractionFilter f = SolidFilter();
  size_t found = 0;
  // Each ray runs 150 right and 40 down. Even one starting at y -30 ends at y 10, below the
  // floor's top, so rays from above can cross boxes and then tiles.
  for (auto _ : st)
    for (PhysVec p : pts) found += s.space.RayCastAll(p, {p.x + 150, p.y + 40}, f).size();
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_RayCasts1kAllHitsLayer)->Unit(benchmark::kMillisecond);

static void BM_RayCasts1kAllHitsRawChipmunk(benchmark::State& st) {
  RawScene& s = Raw(st.range(0) != 0);
  auto pts = Points(1000);
  std::vector<std::pair<double, cpShape*>> out;
  size_t found = 0;
  for (auto _ : st)
    for (PhysVec p : pts) {
      out.clear();
      cpSpaceSegmentQuery(
          s.space, cpv(p.x, p.y), cpv(p.x + 150, p.y + 40), 0, RAW_SOLID,
          [](cpShape* sh, cpVect, cpVect, cpFloat a, void* d) {
            static_cast<std::vector<std::pair<double, cpShape*>>*>(d)->push_back({a, sh});
          },
          &out);
      // Chipmunk reports hits in tree order, so they are sorted by their fraction along the ray,
      // nearest first.
      std::sort(out.begin(), out.end());
      found += out.size();
    }
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_RayCasts1kAllHitsRawChipmunk)->ArgName("tidy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_RayCasts1kFirstHitLayer(benchmark::State& st) {
  LayerScene& s = Layer();
  auto pts = Points(1000);
  InteractionFilter f = SolidFilter();
  RayHit hit;
  size_t found = 0;
  for (auto _ : st)
    for (PhysVec p : pts) found += s.space.RayCast(p, {p.x + 150, p.y + 40}, f, &hit);
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_RayCasts1kFirstHitLayer)->Unit(benchmark::kMillisecond);

// Here found counts rays that hit something, at most one per ray, where the all-hits version
// counts shapes.
static void BM_RayCasts1kFirstHitRawChipmunk(benchmark::State& st) {
  RawScene& s = Raw(st.range(0) != 0);
  auto pts = Points(1000);
  cpSegmentQueryInfo info;
  size_t found = 0;
  for (auto _ : st)
    for (PhysVec p : pts)
      found += cpSpaceSegmentQueryFirst(s.space, cpv(p.x, p.y), cpv(p.x + 150, p.y + 40), 0, RAW_SOLID, &info) != nullptr;
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_RayCasts1kFirstHitRawChipmunk)->ArgName("tidy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
