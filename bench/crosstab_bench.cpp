// Timing of the cross tabulation: a table of 10^6 records with two category items, the first
// holding 1 to 5 and the second 1 to 16, crossed as one pair of group 1 into KEKKA.TXT as a whole
// run from the correlation window (records read, counted, tested, the report written, the run
// yielding between pairs), beside R reading the same file and running
// chisq.test(table(x, y), correct = FALSE), and beside `cp` of the data file. The report's count
// rows must agree with a count of the data, and its chi-square, degrees of freedom and P with R's.

#include "crosstab_bench.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>
#include <string>

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "sheet/form1.h"
#include "speech/speech_state.h"
#include "stats_correlation/frm_rp.h"

namespace zob::bench {
namespace {

constexpr long kRecords = 1000000;
constexpr int kSerialWidth = 8;
constexpr int kCategoryWidth = 2;
constexpr int kColumns = 5;
constexpr int kRows = 16;
constexpr int kDataBytes = 254;

// Independent categories but for one record in fifty, whose second item follows the first.
Bytes categoryData() {
  std::mt19937_64 random(44);
  std::uniform_int_distribution<int> column(1, kColumns), row(1, kRows), linked(0, 49);
  Bytes data;
  data.reserve(static_cast<size_t>(kRecords) * (kDataBytes + 2));
  char cells[32];
  for (long n = 1; n <= kRecords; ++n) {
    const int x = column(random);
    const int y = linked(random) == 0 ? 3 * x : row(random);
    std::snprintf(cells, sizeof cells, "%*ld%*d%*d", kSerialWidth, n, kCategoryWidth, x,
                  kCategoryWidth, y);
    Bytes record = cells;
    record.resize(kDataBytes, ' ');
    data += record + "\r\n";
  }
  return data;
}

// The count rows of the report ("   1|  12345|  12501|...|  62519|"), counted from the data, one
// a line: each count right-aligned in as many places as the grand total has digits.
Bytes countRows(const Bytes& data) {
  std::array<std::array<long, kColumns + 1>, kRows + 1> counts{};
  long records = 0;
  for (size_t at = 0; at + kDataBytes <= data.size(); at += kDataBytes + 2) {
    const int x = std::stoi(data.substr(at + kSerialWidth, kCategoryWidth));
    const int y = std::stoi(data.substr(at + kSerialWidth + kCategoryWidth, kCategoryWidth));
    ++counts[y][x];
    ++records;
  }
  const int places = std::max(4, static_cast<int>(std::to_string(records).size()));
  std::ostringstream rows;
  char cell[32];
  for (int y = 1; y <= kRows; ++y) {
    std::snprintf(cell, sizeof cell, "%4d|", y);
    rows << cell;
    long total = 0;
    for (int x = 1; x <= kColumns; ++x) {
      std::snprintf(cell, sizeof cell, "%*ld|", places, counts[y][x]);
      rows << cell;
      total += counts[y][x];
    }
    std::snprintf(cell, sizeof cell, "%*ld|", places, total);
    rows << cell << '\n';
  }
  return rows.str();
}

bool holdsEveryRow(const Bytes& rows, const Bytes& report) {
  std::istringstream in(rows);
  for (std::string row; std::getline(in, row);)
    if (report.find(row + "\r\n") == Bytes::npos) return false;
  return true;
}

// "---Chi-Square= x---Df= v---Phi= f---P= p" of the report: x, v and p.
std::vector<double> testFigures(const Bytes& report) {
  const size_t at = report.find("---Chi-Square=");
  if (at == Bytes::npos) return {};
  const Bytes line = report.substr(at, report.find("\r\n", at) - at);
  std::vector<double> figures;
  for (const char* key : {"Chi-Square=", "Df=", "P="}) {
    const size_t from = line.find(key);
    if (from == Bytes::npos) return {};
    figures.push_back(platform::Val(platform::toText(line.substr(from + std::strlen(key)))));
  }
  return figures;
}

// Chi-square to 1e-12 of R's (each the double of the same sum), the degrees of freedom exactly, P
// to 1e-9 of R's (a tail moves by about χ²/2 times a relative change of χ²).
bool sameTest(const Bytes& report, const Bytes& reference) {
  const std::vector<double> ours = testFigures(report);
  std::istringstream in(reference);
  std::vector<double> theirs;
  for (double x; in >> x;) theirs.push_back(x);
  if (ours.size() != 3 || theirs.size() != 3) return false;
  const double allowed[] = {1e-12, 0, 1e-9};
  for (size_t i = 0; i < 3; ++i) {
    if (std::fabs(ours[i] - theirs[i]) > allowed[i] * std::fabs(theirs[i])) {
      std::fprintf(stderr, "figure %zu: %.17g against R's %.17g\n", i + 1, ours[i], theirs[i]);
      return false;
    }
  }
  return true;
}

constexpr char kRProgram[] = R"(x <- readLines("data.txt")
a <- as.integer(substr(x, 9, 10))
b <- as.integer(substr(x, 11, 12))
r <- chisq.test(table(a, b), correct = FALSE)
writeLines(sprintf("%.17g", c(r$statistic, r$parameter, r$p.value)), "ref.txt")
)";

// The cross tabulation chosen from the main window's statistics menu, items 1 and 2 marked "1" in
// the window it opens, and its run button pressed: KEKKA.TXT where the window's Label4 says.
void crossTheTwoItems() {
  speech().speechMode = 0;
  form1().mnuCROS.choose();
  FrmRP& form = frmRP();
  for (int item = 1; item <= 2; ++item) {
    form.Grid1.setRow(item);
    form.Grid1.setText(u"1");
  }
  form.Command1.userClick();
}

}  // namespace

std::vector<Case> crossTabulationCases() {
  Case c;
  c.name = "cross tabulation 5 x 16 1e6";
  c.itemWidths = {kSerialWidth, kCategoryWidth, kCategoryWidth};
  c.makeData = categoryData;
  c.job = crossTheTwoItems;
  c.expected = countRows;
  c.agrees = holdsEveryRow;
  c.reference = Reference::kR;
  c.target = 0.25;
  c.resultFile = "KEKKA.TXT";
  c.rProgram = kRProgram;
  c.agreesWithReference = sameTest;
  c.cpTarget = 5.0;
  return {c};
}

}  // namespace zob::bench
