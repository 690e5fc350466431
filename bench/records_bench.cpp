// The profile record's field table against plain nlohmann::json for the same object, both directions:
// the table reads and writes through that library, so the library alone is its limit.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "playerdata/SesnProfile.h"

namespace {
// One fixed record for both directions, so the field table and the plain library handle the same
// values and their times can be compared.
SesnProfile Sample() {
  SesnProfile p;
  p.data_version = 913;
  p.cnr_1 = 1234;
  p.cnr_2 = -55;
  p.cnr_3 = 900;
  p.um0 = p.um1 = p.um2 = "16760972,helmet_3,jacket_2,jeans_1,hugo1987,12,face_04,23000";
  p.skills = "101000000000101";
  p.appruns = 40;
  p.myid = "611031405089";
  // Entries are a name, a colon and a row of digits, and each ends with a comma, the last one too.
  p.maps = "zomtober:01111111111111111,snowjungle:00000000000000000,welcome404:00000000000000000,"
           "moon1999:00000000000000000,";
  p.time_qv = 1700000000;
  return p;
}
}  // namespace

static void BM_ProfileWrite_FieldTable(benchmark::State& state) {
  SesnProfile p = Sample();
  for (auto _ : state) benchmark::DoNotOptimize(p.ToJson());
}
BENCHMARK(BM_ProfileWrite_FieldTable);

static void BM_ProfileWrite_NlohmannDump(benchmark::State& state) {
  // Parsed from the table's own output, so dump writes the same object; the tree is ready before
  // timing starts.
  nlohmann::json j = nlohmann::json::parse(Sample().ToJson());
  for (auto _ : state) benchmark::DoNotOptimize(j.dump());
}
BENCHMARK(BM_ProfileWrite_NlohmannDump);

static void BM_ProfileRead_FieldTable(benchmark::State& state) {
  std::string text = Sample().ToJson();
  for (auto _ : state) {
    // A fresh record on each pass, so no values carry over; its construction is timed as well.
    SesnProfile p;
    p.ReadJson(nlohmann::json::parse(text));
    benchmark::DoNotOptimize(p.cnr_1);
  }
}
BENCHMARK(BM_ProfileRead_FieldTable);

// Parses the same text as BM_ProfileRead_FieldTable, so the gap between the two is the cost of
// making the record and filling it from the parsed tree.
static void BM_ProfileRead_NlohmannParseOnly(benchmark::State& state) {
  std::string text = Sample().ToJson();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
}
BENCHMARK(BM_ProfileRead_NlohmannParseOnly);

BENCHMARK_MAIN();
