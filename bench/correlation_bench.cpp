// Timing of the correlation matrix: a table of 10^6 records with 8 numeric items (some blank, some
// 0), all 8 marked for group 1, run as the window runs it (read, 64 pairs, KEKKA.TXT written and
// shown) with speech off, beside R reading the same file and working out cor() pairwise with the
// zeros and blanks as missing. Every pair's n is checked against a count of the data, and every r
// against R's to 1e-12.

#include "correlation_bench.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>

#include "sheet/sheet_state.h"
#include "speech/speech_state.h"
#include "stats_correlation/frm_rp.h"

namespace zob::bench {
namespace {

constexpr int kRecords = 1000000;
constexpr int kItems = 8;
constexpr int kSerialWidth = 8;
constexpr int kValueWidth = 10;
constexpr int kDataBytes = 254;
constexpr double kAgreement = 1e-12;

Bytes correlationData() {
  std::mt19937_64 random(43);
  std::normal_distribution<double> normal(0, 1);
  std::uniform_int_distribution<int> percent(0, 99);
  Bytes data;
  data.reserve(static_cast<size_t>(kRecords) * (kDataBytes + 2));
  char cell[32];
  for (int n = 1; n <= kRecords; ++n) {
    std::snprintf(cell, sizeof cell, "%*d", kSerialWidth, n);
    Bytes record = cell;
    const double common = normal(random);
    for (int k = 1; k <= kItems; ++k) {
      const double value = 50 + 10 * (common * k / kItems + normal(random));
      const int draw = percent(random);
      if (draw == 0) {
        record += Bytes(kValueWidth, ' ');
      } else {
        std::snprintf(cell, sizeof cell, "%*.2f", kValueWidth, draw == 1 ? 0.0 : value);
        record += cell;
      }
    }
    record.resize(kDataBytes, ' ');
    data += record + "\r\n";
  }
  return data;
}

// What the data holds that a cell reads 0 from: blanks and "0.00".
bool missing(std::string_view cell) {
  const double value = std::strtod(Bytes(cell).c_str(), nullptr);
  return value == 0;
}

// "i j n" for every pair of items, counted from the data.
Bytes pairCounts(const Bytes& data) {
  long n[kItems + 1][kItems + 1] = {};
  for (size_t at = 0; at + kDataBytes <= data.size(); at += kDataBytes + 2) {
    bool present[kItems + 1];
    for (int k = 1; k <= kItems; ++k)
      present[k] = !missing(
          std::string_view(data).substr(at + kSerialWidth + (k - 1) * kValueWidth, kValueWidth));
    for (int i = 1; i <= kItems; ++i)
      for (int j = 1; j <= kItems; ++j) n[i][j] += present[i] && present[j];
  }
  std::ostringstream out;
  for (int i = 1; i <= kItems; ++i)
    for (int j = 1; j <= kItems; ++j) out << i << ' ' << j << ' ' << n[i][j] << '\n';
  return out.str();
}

// The value lines " i , j , n , r " of the report, as "i j n r" lines.
std::vector<std::vector<double>> valueLines(const Bytes& report) {
  std::istringstream in(report);
  Bytes values;
  for (std::string line; std::getline(in, line);) {
    if (line.find(',') == std::string::npos) continue;
    for (char& c : line) c = c == ',' ? ' ' : c;
    values += line + '\n';
  }
  return numberLines(values);
}

// Every pair in order with the n counted, and the report's end.
bool countsAgree(const Bytes& counts, const Bytes& report) {
  const auto expected = numberLines(counts), ours = valueLines(report);
  if (ours.size() != expected.size()) return false;
  for (size_t i = 0; i < expected.size(); ++i) {
    if (ours[i].size() != 4) return false;
    for (int k = 0; k < 3; ++k)
      if (ours[i][k] != expected[i][k]) return false;
  }
  return report.ends_with("9999\r\nRECORD 1 - " + std::to_string(kRecords) + " \r\n");
}

// R's "i j r" lines beside the report's r.
bool sameR(const Bytes& report, const Bytes& reference) {
  const auto ours = valueLines(report), theirs = numberLines(reference);
  if (ours.size() != theirs.size()) return false;
  for (size_t i = 0; i < ours.size(); ++i) {
    if (std::fabs(ours[i][3] - theirs[i][2]) > kAgreement) {
      std::fprintf(stderr, "pair %zu: r %.17g against R's %.17g\n", i + 1, ours[i][3],
                   theirs[i][2]);
      return false;
    }
  }
  return true;
}

constexpr char kRProgram[] = R"(x <- readLines("data.txt")
m <- sapply(1:8, function(k) suppressWarnings(as.numeric(substr(x, 9 + 10 * (k - 1), 8 + 10 * k))))
m[!is.na(m) & m == 0] <- NA
r <- cor(m, use = "pairwise.complete.obs")
out <- character(0)
for (i in 1:8) for (j in 1:8) out <- c(out, paste(i, j, format(r[i, j], digits = 17)))
writeLines(out, "ref.txt")
)";

}  // namespace

std::vector<Case> correlationCases() {
  Case c;
  c.name = "correlation 8 items 1e6";
  c.itemWidths = {kSerialWidth};
  for (int k = 1; k <= kItems; ++k) c.itemWidths.push_back(kValueWidth);
  c.makeData = correlationData;
  c.job = [] {
    speech().speechMode = 0;
    sheet().job = Job::kPearson;
    FrmRP& form = frmRP();
    for (int item = 1; item <= kItems; ++item) {
      form.Grid1.setRow(item);
      form.Grid1.setText(u"1");
    }
    form.Command1.userClick();
  };
  c.expected = pairCounts;
  c.agrees = countsAgree;
  c.reference = Reference::kR;
  c.target = 0.25;
  c.resultFile = "KEKKA.TXT";
  c.rProgram = kRProgram;
  c.agreesWithReference = sameR;
  c.cpTarget = 5.0;
  return {c};
}

}  // namespace zob::bench
