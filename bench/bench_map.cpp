// Map XML: ReadMap and GetMap of a 16-room map of 20,000 tiles, beside pugixml parsing and printing the
// same text. Baselines: the parse is the least a reader of this text pays (ReadMap starts with exactly
// that parse); parsing and visiting every tile attribute is the least any reader over that parse pays,
// and parsing and reading every tile's values into one plain array is what a plain reader that keeps
// the tiles pays; a save of the parsed document with the same indentation is the plain library's
// writing of the same text.
// The *Pair benchmarks time both sides in turn in one loop, so that load and allocator state hit both alike.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "Game.h"
#include "amap/Bit.h"
#include "amap/Map.h"
#include "amap/Unit.h"

namespace {
const std::string& MapText() {
  static const std::string text = [] {
    Game::WireServices();  // the units read call up through their slots
    const char* keys[] = {"wls.steel", "wls.dirt", "grf.blds1", "wls.pillar", "grf.ladder", "lgc.aaa"};
    for (int i = 0; i < 6; ++i) {
      auto b = std::make_shared<Bit>();
      b->name = keys[i];
      b->edge_type = i < 2 ? 15 : i == 3 ? 3 : 0;
      b->solid = i < 2 || i == 3;
      b->logic = i == 5;
      b->width = b->height = 16;
      Bit::Bits[keys[i]] = b;
    }
    Unit::Units["zom"] = std::make_shared<Unit>("zom", 0, 0, 0, 0, false);
    Map m;
    int placed = 0;
    for (int r = 0; r < 16; ++r) {
      m.SwitchRoom(r == 0 ? "main" : "room_" + std::to_string(r));
      for (int i = 0; i < 1250; ++i, ++placed) {
        int x = i % 50, y = i / 50;
        const char* key = keys[(x * 7 + y * 3) % 6];
        int z = (y % 2) ? 0 : 1;
        m.SwitchMapBit(x, y, z, (i % 11 == 0) ? 1.5707963267948966 : 0, (i % 13 == 0) ? 1.25 : 1, Bit::Bits[key],
                       (i % 17 == 0) ? "w" + std::to_string(i) : "");
      }
      for (int u = 0; u < 20; ++u)
        m.room->units.push_back(std::make_shared<Unit>("zom", u * 40, 100, 0.1 * u, 1, true, "this set sad"));
      for (int l = 0; l < 5; ++l)
        m.room->lights.push_back(std::make_shared<Light>(0, l * 64.5, 80, 0, 0xFFF1DB, "", 0.8, 0.4, 2, 2));
      for (int t = 0; t < 5; ++t)
        m.room->triggers.push_back(std::make_shared<Trigger>("on_action=map goto main 10 20, on_touch=map win",
                                                             MapRect{t * 32.0, 64, 32, 32}, t));
    }
    return m.GetMap();
  }();
  return text;
}

size_t Tiles(const Map& m) {
  size_t n = 0;
  for (const auto& [k, r] : m.rooms) n += r->TileCount();
  return n;
}

void BM_ReadMap(benchmark::State& st) {
  const std::string& text = MapText();
  for (auto _ : st) {
    Map m;
    m.ReadMap(text);
    benchmark::DoNotOptimize(m.rooms.size());
  }
  Map m;
  m.ReadMap(text);
  st.counters["tiles"] = double(Tiles(m));
  st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(text.size()));
}

void BM_PugiParse(benchmark::State& st) {
  const std::string& text = MapText();
  for (auto _ : st) {
    pugi::xml_document doc;
    doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    benchmark::DoNotOptimize(doc.first_child());
  }
  st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(text.size()));
}

void BM_GetMap(benchmark::State& st) {
  Map m;
  m.ReadMap(MapText());
  for (auto _ : st) {
    std::string out = m.GetMap();
    benchmark::DoNotOptimize(out.data());
  }
  st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(MapText().size()));
}

struct StringWriter : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

void BM_PugiPrint(benchmark::State& st) {
  pugi::xml_document doc;
  doc.load_buffer(MapText().data(), MapText().size());
  for (auto _ : st) {
    StringWriter w;
    doc.save(w, "  ", pugi::format_indent | pugi::format_no_declaration);
    benchmark::DoNotOptimize(w.out.data());
  }
  st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(MapText().size()));
}

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point a) { return std::chrono::duration<double, std::milli>(Clock::now() - a).count(); }

// Every attribute of every tile read once: what any reader over the parsed document pays at least.
size_t VisitTiles(const pugi::xml_document& doc) {
  size_t n = 0;
  for (pugi::xml_node r : doc.document_element().children("room"))
    for (pugi::xml_node z : r.child("field").children())
      for (pugi::xml_node x : z.children())
        for (pugi::xml_node y : x.children())
          for (pugi::xml_attribute a = y.first_attribute(); a; a = a.next_attribute()) n += a.value()[0];
  return n;
}

// The tiles' values read into one plain array (numbers parsed, bits found by key through a cache of the
// last keys): a plain reader that keeps the tiles and nothing else.
struct FlatTile {
  int x, y, z;
  const Bit* bit;
  double rotation, scale;
  const char* script;
};
double Number(const char* s) {
  if (s[0] >= '0' && s[0] <= '9' && !s[1]) return s[0] - '0';
  return std::strtod(s, nullptr);
}
size_t ReadFlat(const pugi::xml_document& doc, std::vector<FlatTile>& out) {
  out.clear();
  const char* keys[4] = {};
  const Bit* found[4] = {};
  int next = 0;
  for (pugi::xml_node r : doc.document_element().children("room"))
    for (pugi::xml_node z : r.child("field").children()) {
      int zi = int(Number(z.attribute("id").value()));
      for (pugi::xml_node x : z.children()) {
        int xi = int(Number(x.attribute("id").value()));
        for (pugi::xml_node y : x.children()) {
          const char *id = "", *key = "", *rot = "", *scl = "", *script = "";
          for (pugi::xml_attribute a = y.first_attribute(); a; a = a.next_attribute()) {
            const char* an = a.name();
            if (!std::strcmp(an, "id")) id = a.value();
            else if (!std::strcmp(an, "bit")) key = a.value();
            else if (!std::strcmp(an, "rotation")) rot = a.value();
            else if (!std::strcmp(an, "scale")) scl = a.value();
            else if (!std::strcmp(an, "script")) script = a.value();
          }
          const Bit* bit = nullptr;
          for (int i = 0; i < 4 && !bit; ++i)
            if (keys[i] && !std::strcmp(keys[i], key)) bit = found[i];
          if (!bit) {
            bit = Bit::Find(key).get();
            keys[next] = key;
            found[next] = bit;
            next = (next + 1) % 4;
          }
          out.push_back({xi, int(Number(id)), zi, bit, Number(rot), Number(scl), script});
        }
      }
    }
  return out.size();
}

void BM_ReadMapPair(benchmark::State& st) {
  const std::string& text = MapText();
  double read = 0, parse = 0, walk = 0, flat = 0;
  std::vector<FlatTile> tiles;
  tiles.reserve(30000);
  for (auto _ : st) {
    auto a = Clock::now();
    {
      Map m;
      m.ReadMap(text);
      benchmark::DoNotOptimize(m.rooms.size());
    }
    read += Since(a);
    a = Clock::now();
    {
      pugi::xml_document doc;
      doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
      benchmark::DoNotOptimize(doc.first_child());
    }
    parse += Since(a);
    a = Clock::now();
    {
      pugi::xml_document doc;
      doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
      benchmark::DoNotOptimize(VisitTiles(doc));
    }
    walk += Since(a);
    a = Clock::now();
    {
      pugi::xml_document doc;
      doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
      benchmark::DoNotOptimize(ReadFlat(doc, tiles));
    }
    flat += Since(a);
  }
  double n = double(st.iterations());
  st.counters["read_ms"] = read / n;
  st.counters["parse_ms"] = parse / n;
  st.counters["parse_visit_ms"] = walk / n;
  st.counters["parse_flat_ms"] = flat / n;
  st.counters["ratio"] = read / parse;
}

BENCHMARK(BM_ReadMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMapPair)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugiParse)->Unit(benchmark::kMillisecond);
void BM_GetMapPair(benchmark::State& st) {
  Map m;
  m.ReadMap(MapText());
  pugi::xml_document doc;
  doc.load_buffer(MapText().data(), MapText().size());
  double get = 0, save = 0;
  for (auto _ : st) {
    auto a = Clock::now();
    {
      std::string out = m.GetMap();
      benchmark::DoNotOptimize(out.data());
    }
    get += Since(a);
    a = Clock::now();
    {
      StringWriter w;
      doc.save(w, "  ", pugi::format_indent | pugi::format_no_declaration);
      benchmark::DoNotOptimize(w.out.data());
    }
    save += Since(a);
  }
  double n = double(st.iterations());
  st.counters["get_ms"] = get / n;
  st.counters["save_ms"] = save / n;
  st.counters["ratio"] = get / save;
}

BENCHMARK(BM_GetMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugiPrint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetMapPair)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  // The map reader logs a line per read on stdout; keep the report readable by sending it elsewhere.
  int report_fd = dup(1);
  if (!std::freopen("/dev/null", "w", stdout)) return 1;
  std::ofstream report("/dev/fd/" + std::to_string(report_fd));
  benchmark::Initialize(&argc, argv);
  benchmark::ConsoleReporter console;
  console.SetOutputStream(&report);
  console.SetErrorStream(&report);
  MapText();
  benchmark::RunSpecifiedBenchmarks(&console);
  benchmark::Shutdown();
  return 0;
}
