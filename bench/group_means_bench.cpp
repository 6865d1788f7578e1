// Timing of the group means run: a table of 10^6 records whose item 1 holds a random value and
// item 2 one of 30 groups, the run over item 1 by item 2 with speech off (the report written to
// KEKKA.TXT, the 30 charts drawn), beside R reading the same file and working out per group N,
// sum, mean, both SDs, maximum and minimum and every pair's pooled t and variance ratio. After
// the run the job writes the figures it handed to the charts at full precision, which must agree
// with R's to 1e-9 relative; the N of every group is also checked against a count of the data.

#include "group_means_bench.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "speech/speech_state.h"
#include "stats_groups/frm_cdmes.h"
#include "stats_groups/group_figures.h"
#include "stats_groups/group_stats_state.h"
#include "storage/storage_state.h"

namespace zob::bench {
namespace {

constexpr int kRecords = 1000000;
constexpr int kSerialWidth = 8;
constexpr int kValueWidth = 12;
constexpr int kGroupWidth = 2;
constexpr int kDataBytes = 254;
constexpr double kRelative = 1e-9;

Bytes groupData() {
  std::mt19937_64 random(35);
  std::uniform_real_distribution<double> value(-5000, 5000);
  std::uniform_int_distribution<int> group(1, kMaxGroups);
  Bytes data;
  data.reserve(static_cast<size_t>(kRecords) * (kDataBytes + 2));
  char cells[64];
  for (int n = 1; n <= kRecords; ++n) {
    std::snprintf(cells, sizeof cells, "%*d%*.3f%*d", kSerialWidth, n, kValueWidth, value(random),
                  kGroupWidth, group(random));
    Bytes record = cells;
    record.resize(kDataBytes, ' ');
    data += record + "\r\n";
  }
  return data;
}

// "g N" for every group, counted from the data.
Bytes groupCounts(const Bytes& data) {
  std::map<int, long> counts;
  for (size_t at = 0; at + kDataBytes <= data.size(); at += kDataBytes + 2)
    ++counts[std::stoi(data.substr(at + kSerialWidth + kValueWidth, kGroupWidth))];
  std::ostringstream out;
  for (const auto& [g, n] : counts) out << g << ' ' << n << '\n';
  return out.str();
}

// Group g as the run handed it over: N, the mean and N·SD².
GroupSpread spreadOf(const std::array<std::array<double, kGroupSlots>, 7>& r, int g) {
  const mpq_class n = r[2][g], sd = r[3][g];
  return {n, r[1][g], n * sd * sd};
}

// What the run handed over, at full precision: "g N sum mean sd u max min" for every group, then
// "g j t F" for every pair.
void writeFigures(const char* path) {
  const auto& r = groupStats().groupResult;
  std::ofstream out(path, std::ios::binary);
  out.precision(17);
  for (int g = 1; g <= kMaxGroups; ++g) {
    out << g << ' ' << r[2][g] << ' ' << r[0][g] << ' ' << r[1][g] << ' ' << r[3][g] << ' '
        << r[4][g] << ' ' << r[5][g] << ' ' << r[6][g] << '\n';
  }
  for (int g = 2; g <= kMaxGroups; ++g) {
    for (int j = 1; j < g; ++j) {
      const PairTF p = pairTF(spreadOf(r, g), spreadOf(r, j));
      out << g << ' ' << j << ' ' << p.t << ' ' << p.F << '\n';
    }
  }
}

bool sameFigures(const Bytes& ours, const Bytes& reference) {
  const auto a = numberLines(ours), b = numberLines(reference);
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].size() != b[i].size()) return false;
    for (size_t k = 0; k < a[i].size(); ++k) {
      const double scale = std::max({std::fabs(a[i][k]), std::fabs(b[i][k]), 1e-12});
      if (std::fabs(a[i][k] - b[i][k]) > kRelative * scale) {
        std::fprintf(stderr, "line %zu field %zu: %.17g against R's %.17g\n", i + 1, k + 1, a[i][k],
                     b[i][k]);
        return false;
      }
    }
  }
  return true;
}

// The first two fields of every group line against the counts.
bool countsAgree(const Bytes& counts, const Bytes& figures) {
  const auto expected = numberLines(counts), ours = numberLines(figures);
  if (ours.size() < expected.size()) return false;
  for (size_t i = 0; i < expected.size(); ++i) {
    if (ours[i][0] != expected[i][0] || ours[i][1] != expected[i][1]) return false;
  }
  return true;
}

constexpr char kRProgram[] = R"(x <- readLines("data.txt")
v <- as.numeric(substr(x, 9, 20))
g <- as.integer(substr(x, 21, 22))
ok <- !is.na(v) & !is.na(g)
s <- split(v[ok], g[ok])
n <- sapply(s, length)
total <- sapply(s, sum)
m <- sapply(s, mean)
u <- sapply(s, sd)
sdn <- u * sqrt((n - 1) / n)
mx <- sapply(s, max)
mn <- sapply(s, min)
f <- function(x) format(x, digits = 17)
out <- paste(names(s), n, f(total), f(m), f(sdn), f(u), f(mx), f(mn))
for (a in 2:length(s)) for (b in 1:(a - 1)) {
  pooled <- ((n[a] - 1) * u[a]^2 + (n[b] - 1) * u[b]^2) / (n[a] + n[b] - 2)
  t <- (m[a] - m[b]) / sqrt(pooled * (1 / n[a] + 1 / n[b]))
  ratio <- max(u[a]^2, u[b]^2) / min(u[a]^2, u[b]^2)
  out <- c(out, paste(a, b, f(t), f(ratio)))
}
writeLines(out, "ref.txt")
)";

}  // namespace

std::vector<Case> groupMeansCases() {
  Case c;
  c.name = "group means 30 groups 1e6";
  c.itemWidths = {kSerialWidth, kValueWidth, kGroupWidth};
  c.makeData = groupData;
  c.job = [] {
    speech().speechMode = 0;  // the run ends with its windows up, nothing said or shown
    storage().currentItem = 1;
    frmCDMES().runGroupStatistics(2);
    writeFigures("figures.txt");
  };
  c.expected = groupCounts;
  c.agrees = countsAgree;
  c.reference = Reference::kR;
  c.target = 0.25;
  c.resultFile = "figures.txt";
  c.rProgram = kRProgram;
  c.agreesWithReference = sameFigures;
  c.cpTarget = 5.0;
  return {c};
}

}  // namespace zob::bench
