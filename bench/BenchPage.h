#pragma once
// The figures of a benchmark program in the form docs/PERFORMANCE.md shows them: a table of every
// benchmark (its median when repeated) with the commit and the command that measured it, and each goal
// beside it, met or missed. `--page=docs/PERFORMANCE.md` writes the table into the page between the
// program's two markers ("<!-- figures NAME -->" and "<!-- end figures NAME -->"), so the page is brought
// up to date by running the program, never by hand; the table is printed on standard output as well.
// `--section=NAME` writes another block instead (the same program built at an older commit, for a
// before-and-after).
//
// Goals come from counters a benchmark sets: "goal_cpu_ms" is compared with its CPU time and
// "goal_ratio" with its counter "ratio"; a `PageRatio` compares two benchmarks of the run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench_page {

// One figure worked out from two benchmarks: top / (times x bottom), at most `goal`.
struct PageRatio {
  std::string what, top, bottom;
  double times = 1, goal = 0;
};

inline std::string Shell(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

inline std::string SourceDir() {
  std::string d = GW_SOURCE_DATA_DIR;  // <source>/data/
  if (!d.empty() && d.back() == '/') d.pop_back();
  return d.substr(0, d.rfind('/'));
}

inline std::string Commit() {
  const std::string git = "git -C '" + SourceDir() + "' ";
  std::string c = Shell(git + "rev-parse --short=10 HEAD 2>/dev/null");
  if (c.empty()) return "unknown";
  // Changed or new files of the code and the benchmarks, named: a run on a tree with edits says so.
  std::string changed = Shell(git + "status --porcelain -- src bench 2>/dev/null | cut -c4- | tr '\\n' ' '");
  if (!changed.empty()) c += " with uncommitted changes to " + changed;
  return c;
}

inline double LoadAverage() {
  double l = -1;
  if (FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf", &l) != 1) l = -1;
    std::fclose(f);
  }
  return l;
}

inline std::string Num(double v) {
  char b[32];
  const double a = std::fabs(v);
  if (a >= 100) std::snprintf(b, sizeof b, "%.0f", v);
  else if (a >= 10) std::snprintf(b, sizeof b, "%.1f", v);
  else if (a >= 1) std::snprintf(b, sizeof b, "%.2f", v);
  else std::snprintf(b, sizeof b, "%.3g", v);
  return b;
}

inline double ToMs(double v, benchmark::TimeUnit u) {
  switch (u) {
    case benchmark::kNanosecond: return v / 1e6;
    case benchmark::kMicrosecond: return v / 1e3;
    case benchmark::kMillisecond: return v;
    case benchmark::kSecond: return v * 1e3;
  }
  return v;
}

// Keeps every run for the table while the console shows them as usual.
class Reporter : public benchmark::ConsoleReporter {
 public:
  struct Row {
    std::string name;
    double cpu_ms = 0, wall_ms = 0;
    long long iterations = 0;
    int repetitions = 1;
    std::map<std::string, double> counters;
  };
  std::vector<Row> rows;

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (r.run_type == Run::RT_Aggregate && !median) continue;
      std::string name = r.run_name.str();
      Row row;
      row.name = name;
      row.cpu_ms = ToMs(r.GetAdjustedCPUTime(), r.time_unit);
      row.wall_ms = ToMs(r.GetAdjustedRealTime(), r.time_unit);
      row.iterations = static_cast<long long>(r.iterations);
      for (const auto& [k, c] : r.counters) row.counters[k] = c.value;
      Row* old = Find(name);
      if (median) {  // the median stands for its repetitions
        row.repetitions = old ? old->repetitions : 1;
        if (old) *old = row;
        else rows.push_back(row);
      } else if (old) {
        ++old->repetitions;
      } else {
        rows.push_back(row);
      }
    }
  }
  Row* Find(const std::string& name) {
    for (Row& r : rows)
      if (r.name == name) return &r;
    return nullptr;
  }
};

inline std::string Table(Reporter& rep, const std::vector<PageRatio>& ratios, const std::string& command,
                         double load_before, double load_after) {
  std::ostringstream o;
  char date[32];
  std::time_t now = std::time(nullptr);
  std::strftime(date, sizeof date, "%Y-%m-%d", std::gmtime(&now));
  o << "Measured at commit `" << Commit() << "` by `" << command << "` on " << date << " ("
    << sysconf(_SC_NPROCESSORS_ONLN) << " cores, load average " << Num(load_before) << " before and "
    << Num(load_after) << " after; medians where repeated; CPU time is the benchmark thread's).\n\n";
  o << "| Benchmark | CPU time | Wall time | Figures | Goal |\n|---|---|---|---|---|\n";
  for (const Reporter::Row& r : rep.rows) {
    std::string figures, goal;
    for (const auto& [k, v] : r.counters) {
      if (k == "goal_cpu_ms") {
        goal = "CPU ≤ " + Num(v) + " ms: " + (r.cpu_ms <= v ? "**met**" : "**missed**");
        continue;
      }
      if (k == "goal_ratio") {
        auto it = r.counters.find("ratio");
        const double ratio = it == r.counters.end() ? NAN : it->second;
        goal = "ratio ≤ " + Num(v) + ": " + (ratio <= v ? "**met**" : "**missed**");
        continue;
      }
      if (!figures.empty()) figures += ", ";
      figures += k + " " + Num(v);
    }
    o << "| `" << r.name << "` | " << Num(r.cpu_ms) << " ms | " << Num(r.wall_ms) << " ms | " << figures << " | "
      << goal << " |\n";
  }
  for (const PageRatio& pr : ratios) {
    Reporter::Row* top = rep.Find(pr.top);
    Reporter::Row* bottom = rep.Find(pr.bottom);
    if (!top || !bottom || bottom->cpu_ms <= 0) continue;
    const double v = top->cpu_ms / (pr.times * bottom->cpu_ms);
    o << "| " << pr.what << " | | | ratio " << Num(v) << " | ratio ≤ " << Num(pr.goal) << ": "
      << (v <= pr.goal ? "**met**" : "**missed**") << " |\n";
  }
  return o.str();
}

// Replaces the program's block in the page; false when the markers are missing.
inline bool WritePage(const std::string& path, const std::string& section, const std::string& table) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  std::string page = ss.str();
  const std::string begin = "<!-- figures " + section + " -->", end = "<!-- end figures " + section + " -->";
  size_t a = page.find(begin), b = page.find(end);
  if (a == std::string::npos || b == std::string::npos || b < a) return false;
  a += begin.size();
  page = page.substr(0, a) + "\n" + table + page.substr(b);
  std::ofstream out(path + ".tmp", std::ios::binary);
  out << page;
  out.close();
  return out.good() && std::rename((path + ".tmp").c_str(), path.c_str()) == 0;
}

// The program's main: runs the benchmarks (the console report on standard error, since the game logs
// on standard output), then prints the table and writes it into the page when asked.
inline int Main(int argc, char** argv, const std::string& section, const std::vector<PageRatio>& ratios = {}) {
  std::string command = "./build/" + section;
  std::string page, block = section;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    std::string a = argv[i];
    if (a.rfind("--page=", 0) == 0) {
      page = a.substr(7);
      continue;
    }
    if (a.rfind("--section=", 0) == 0) {  // another block of the page (a run of an older build)
      block = a.substr(10);
      continue;
    }
    if (i > 0) command += " " + a;
    args.push_back(argv[i]);
  }
  int n = int(args.size());
  benchmark::Initialize(&n, args.data());
  const int report_fd = dup(1);
  if (!std::freopen("/dev/null", "w", stdout)) return 1;
  Reporter rep;
  rep.SetOutputStream(&std::cerr);
  rep.SetErrorStream(&std::cerr);
  const double before = LoadAverage();
  benchmark::RunSpecifiedBenchmarks(&rep);
  const std::string table = Table(rep, ratios, command, before, LoadAverage());
  if (FILE* out = fdopen(report_fd, "w")) {
    std::fputs(table.c_str(), out);
    std::fclose(out);
  }
  int rc = 0;
  if (!page.empty() && !WritePage(page, block, table)) {
    std::cerr << "no block for " << block << " in " << page << "\n";
    rc = 1;
  }
  benchmark::Shutdown();
  return rc;
}
}  // namespace bench_page
