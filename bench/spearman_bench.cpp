// Timing of the Spearman run: a table of 10^6 records with eight number items, items 1 to 4
// against items 5 to 8 (16 pairs), zeros left out, as a whole run from the rank correlation
// window into KEKKA.TXT (the values read once, each item put in order once, the report written,
// the run yielding between pairs, the file shown in the viewer),
// beside R reading the same file and running cor(x, y, method = "spearman") per pair with the
// zeros missing, and beside `cp` of the data file. The pairs' counts must agree with a count of
// the data and the coefficients with R's.

#include "spearman_bench.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "sheet/form1.h"
#include "speech/speech_state.h"
#include "stats_correlation/frm_rs.h"

namespace zob::bench {
namespace {

constexpr long kRecords = 1000000;
constexpr int kSerialWidth = 8;
constexpr int kValueWidth = 4;
constexpr int kItems = 8;
constexpr int kDataBytes = 254;

// Values 1 to 500 (many ties) with one in twenty 0; item k + 4 follows item k loosely.
Bytes numberData() {
  std::mt19937_64 random(46);
  std::uniform_int_distribution<int> value(1, 500), noise(-150, 150), zero(0, 19);
  Bytes data;
  data.reserve(static_cast<size_t>(kRecords) * (kDataBytes + 2));
  char cell[16];
  for (long n = 1; n <= kRecords; ++n) {
    std::snprintf(cell, sizeof cell, "%*ld", kSerialWidth, n);
    Bytes record = cell;
    int values[kItems];
    for (int k = 0; k < kItems; ++k) {
      const int v = k < 4 ? value(random) : values[k - 4] + noise(random);
      values[k] = v;
      std::snprintf(cell, sizeof cell, "%*d", kValueWidth, zero(random) == 0 ? 0 : v);
      record += cell;
    }
    record.resize(kDataBytes, ' ');
    data += record + "\r\n";
  }
  return data;
}

int cellValue(const Bytes& data, size_t record, int item) {
  return std::stoi(data.substr(record + kSerialWidth + (item - 1) * kValueWidth, kValueWidth));
}

// The "   n=" line of every pair in order, counted from the data, one a line.
Bytes pairCounts(const Bytes& data) {
  std::ostringstream lines;
  for (int i = 1; i <= 4; ++i) {
    for (int j = 5; j <= 8; ++j) {
      long n = 0;
      for (size_t at = 0; at + kDataBytes <= data.size(); at += kDataBytes + 2)
        n += cellValue(data, at, i) != 0 && cellValue(data, at, j) != 0;
      lines << "   n= " << n << " \n";
    }
  }
  return lines.str();
}

bool holdsEveryCountInOrder(const Bytes& counts, const Bytes& report) {
  std::istringstream in(counts);
  size_t from = 0;
  for (std::string line; std::getline(in, line);) {
    from = report.find(line + "\r\n", from);
    if (from == Bytes::npos) return false;
  }
  return true;
}

// The consistency coefficients of the report, in order.
std::vector<double> consistencies(const Bytes& report) {
  std::vector<double> figures;
  for (size_t at = report.find("   Rs="); at != Bytes::npos; at = report.find("   Rs=", at + 1)) {
    if (at != 0 && report[at - 1] != '\n') continue;  // the correctness of the same line
    figures.push_back(platform::Val(platform::toText(report.substr(at + 6, 24))));
  }
  return figures;
}

bool sameCoefficients(const Bytes& report, const Bytes& reference) {
  const std::vector<double> ours = consistencies(report);
  std::istringstream in(reference);
  std::vector<double> theirs;
  for (double x; in >> x;) theirs.push_back(x);
  if (ours.size() != 16 || theirs.size() != 16) return false;
  for (size_t k = 0; k < 16; ++k) {
    if (std::fabs(ours[k] - theirs[k]) > 1e-12) {
      std::fprintf(stderr, "pair %zu: %.17g against R's %.17g\n", k + 1, ours[k], theirs[k]);
      return false;
    }
  }
  return true;
}

constexpr char kRProgram[] = R"(x <- readLines("data.txt")
item <- function(k) {
  v <- as.numeric(substr(x, 9 + (k - 1) * 4, 8 + k * 4))
  v[v == 0] <- NA
  v
}
v <- lapply(1:8, item)
r <- c()
for (i in 1:4) for (j in 5:8) r <- c(r, cor(v[[i]], v[[j]], method = "spearman", use = "complete.obs"))
writeLines(sprintf("%.17g", r), "ref.txt")
)";

// Items 1-4 against items 5-8 over the whole table, zeros left out, typed into the rank
// correlation window the statistics menu opens and its run button pressed: KEKKA.TXT in the window's folder, shown whole in
// the viewer at the end.
void rankTheEightItems() {
  speech().speechMode = 0;
  form1().mnuRS.choose();
  FrmRS& form = frmRS();
  form.Text1.setText(u"1");
  form.Text2.setText(u"4");
  form.Text3.setText(u"5");
  form.Text4.setText(u"8");
  form.Command1.userClick();
  if (frmRSSlot().isLoaded()) throw std::runtime_error("the Spearman run did not complete");
}

}  // namespace

std::vector<Case> spearmanCases() {
  Case c;
  c.name = "spearman 4 x 4 items 1e6";
  c.itemWidths = {kSerialWidth, kValueWidth, kValueWidth, kValueWidth, kValueWidth,
                  kValueWidth,  kValueWidth, kValueWidth, kValueWidth};
  c.makeData = numberData;
  c.job = rankTheEightItems;
  c.expected = pairCounts;
  c.agrees = holdsEveryCountInOrder;
  c.reference = Reference::kR;
  c.target = 0.25;
  c.resultFile = "KEKKA.TXT";
  c.rProgram = kRProgram;
  c.agreesWithReference = sameCoefficients;
  c.cpTarget = 5.0;
  return {c};
}

}  // namespace zob::bench
