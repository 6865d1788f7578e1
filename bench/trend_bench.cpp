// Timing of the trend graph's reading of a table: 10^6 records whose items 1 .. 4 hold numbers
// (item 1 a digit 0 .. 9, the others random decimals). The block maximum and minimum of items
// 1 .. 4 over every record, beside R taking range() of the same columns; and the search mode of
// item means (the records whose item 1 is exactly "3"; mean and both SDs of items 1 .. 4) with
// its report to KEKKA.TXT, beside R doing the same. The figures, read back from the job's own
// texts, must agree with R's to 1e-9 relative.

#include "trend_bench.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "search/search_state.h"
#include "sheet/sheet_state.h"
#include "speech/speech_state.h"
#include "stats_groups/block_range.h"
#include "stats_groups/frm_line.h"
#include "stats_groups/trend_modes.h"
#include "storage/storage_state.h"
#include "viewers/results_file.h"

namespace zob::bench {
namespace {

constexpr int kRecords = 1000000;
constexpr int kSerialWidth = 8;
constexpr int kValueWidth = 12;
constexpr int kDataBytes = 254;
constexpr double kRelative = 1e-9;

Bytes trendData() {
  std::mt19937_64 random(39);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_real_distribution<double> value(-5000, 5000);
  Bytes data;
  data.reserve(static_cast<size_t>(kRecords) * (kDataBytes + 2));
  char cells[80];
  for (int n = 1; n <= kRecords; ++n) {
    std::snprintf(cells, sizeof cells, "%*d%*d%*.3f%*.3f%*.3f", kSerialWidth, n, kValueWidth,
                  digit(random), kValueWidth, value(random), kValueWidth, value(random),
                  kValueWidth, value(random));
    Bytes record = cells;
    record.resize(kDataBytes, ' ');
    data += record + "\r\n";
  }
  return data;
}

std::vector<double> numbersOf(const Bytes& text) {
  std::istringstream in(text);
  std::vector<double> numbers;
  for (double x; in >> x;) numbers.push_back(x);
  return numbers;
}

// Every number of ours within 1e-9 relative of R's, as many of them.
bool sameFigures(const Bytes& ours, const Bytes& reference) {
  const std::vector<double> a = numbersOf(ours), b = numbersOf(reference);
  if (a.empty() || a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::fabs(a[i] - b[i]) > kRelative * std::max(1e-12, std::fabs(b[i]))) {
      std::fprintf(stderr, "figure %zu: %.17g against R's %.17g\n", i + 1, a[i], b[i]);
      return false;
    }
  }
  return true;
}

void quiet() {
  speech().speechMode = 0;
  sheet().rangeKind = 0;
}

// The scan's "max[min" as two numbers.
void scanJob() {
  quiet();
  const Text scanned = scanMaxMin(1, 4, 1, kRecords);
  std::ofstream("figures.txt") << platform::toBytes(scanned.substr(0, scanned.find(u'['))) << ' '
                               << platform::toBytes(scanned.substr(scanned.find(u'[') + 1)) << '\n';
}

// The report's figures after each label of the search mode's entries, one entry a line.
void searchJob() {
  quiet();
  frmLINE();
  const Text& table = storage().filePath;
  openResultsFile(table.substr(0, table.rfind(u'\\')), true);  // beside the table, afresh
  trendSearchMeans({.searched = u"3",
                    .allItems = false,
                    .wholeCell = true,
                    .caseMatters = true,
                    .searchItem = 1});
  closeResultsFileQuietly();
}

Bytes searchFigures(const Bytes& report) {
  std::ostringstream out;
  for (size_t at = report.find("M="); at != Bytes::npos; at = report.find("M=", at + 1)) {
    const size_t end = report.find("\xa5", at);  // the next entry's "･"
    Bytes entry = report.substr(at, end == Bytes::npos ? Bytes::npos : end - at);
    for (const char* label : {"M=", "SDu =", "SD=", "N ="}) {
      const size_t p = entry.find(label);
      if (p != Bytes::npos) entry.replace(p, std::string(label).size(), " ");
    }
    out << entry << '\n';
  }
  return out.str();
}

constexpr char kScanR[] = R"(x <- readLines("data.txt")
v <- c(as.numeric(substr(x, 9, 20)), as.numeric(substr(x, 21, 32)),
       as.numeric(substr(x, 33, 44)), as.numeric(substr(x, 45, 56)))
writeLines(format(range(v)[2:1], digits = 17), "ref.txt")
)";

constexpr char kSearchR[] = R"(x <- readLines("data.txt")
hit <- x[trimws(substr(x, 9, 20)) == "3"]
out <- c()
for (k in 0:3) {
  v <- as.numeric(substr(hit, 9 + 12 * k, 20 + 12 * k))
  n <- length(v)
  u <- sd(v)
  f <- function(x) format(x, digits = 17)
  out <- c(out, paste(f(mean(v)), f(u * sqrt((n - 1) / n)), f(u), n))
}
writeLines(out, "ref.txt")
)";

Case trendCase(const char* name, std::function<void()> job, const char* rProgram) {
  Case c;
  c.name = name;
  c.itemWidths = {kSerialWidth, kValueWidth, kValueWidth, kValueWidth, kValueWidth};
  c.makeData = trendData;
  c.job = std::move(job);
  c.expected = [](const Bytes&) { return Bytes(); };
  c.agrees = [](const Bytes&, const Bytes& result) { return !result.empty(); };
  c.reference = Reference::kR;
  c.target = 0.25;
  c.resultFile = "figures.txt";
  c.rProgram = rProgram;
  c.agreesWithReference = sameFigures;
  c.cpTarget = 5.0;
  return c;
}

}  // namespace

std::vector<Case> trendCases() {
  Case search = trendCase(
      "trend search means item 1 = 3, 4 items 1e6",
      [] {
        searchJob();
        std::ifstream in("KEKKA.TXT", std::ios::binary);
        std::ostringstream report;
        report << in.rdbuf();
        std::ofstream("figures.txt") << searchFigures(report.str());
      },
      kSearchR);
  return {trendCase("trend block max and min 4 items 1e6", scanJob, kScanR), search};
}

}  // namespace zob::bench
