// Timing of the correlation matrix: a table of 10^6 records with 8 numeric items (some blank, some
// 0), all 8 marked for group 1 in the window the statistics menu opens, run as that window runs it
// (read, 64 pairs, KEKKA.TXT written and shown) with speech off, beside R reading the same file and
// working out cor() pairwise with the zeros and blanks as missing. Every pair's value line is
// checked against the one its exact r gives: n counted from the data, r worked out from the cells'
// decimals in integers and rounded to 15 digits from 60; and every r against R's to 1e-12. A second
// table, whose items share little or nothing, has pairs of r near 0, whose printed digits the
// decimals' own roundings reach when the cells are read as doubles.

#include "correlation_bench.h"

#include <gmpxx.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include "sheet/form1.h"
#include "speech/speech_state.h"
#include "stats_correlation/frm_rp.h"
#include "stats_correlation/pearson.h"

namespace zob::bench {
namespace {

constexpr int kRecords = 1000000;
constexpr int kItems = 8;
constexpr int kSerialWidth = 8;
constexpr int kValueWidth = 10;
constexpr int kDataBytes = 254;
constexpr double kAgreement = 1e-12;

// How much of each item is the records' common part.
using Weights = std::array<double, kItems>;
constexpr Weights kRising = {1.0 / 8, 2.0 / 8, 3.0 / 8, 4.0 / 8, 5.0 / 8, 6.0 / 8, 7.0 / 8, 1};
constexpr Weights kNearZero = {0.01, 0, 0, 0.004, 0, 0, 0.002, 0};

Bytes correlationData(const Weights& weights) {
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
      const double value = 50 + 10 * (common * weights[k - 1] + normal(random));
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

// A cell of the data in hundredths: blanks and "0.00" are 0.
long hundredths(std::string_view cell) {
  const Bytes text(cell);
  const size_t point = text.find('.');
  if (point == Bytes::npos) return 0;
  const long whole = std::strtol(text.substr(0, point).c_str(), nullptr, 10);
  const long part = std::strtol(text.substr(point + 1).c_str(), nullptr, 10);
  return text.find('-') == Bytes::npos ? whole * 100 + part : whole * 100 - part;
}

// √q rounded to 15 significant digits, from 60 worked out in binary floating point of 256 bits:
// the 45 past the 15th decide, unless they lie too near the half-way point to tell, which is
// reported.
double rootTo15Digits(const mpq_class& q) {
  if (q == 0) return 0;
  const mpf_class root = sqrt(mpf_class(q, 256));
  char text[96];
  gmp_snprintf(text, sizeof text, "%.59Fe", root.get_mpf_t());  // "d.ddd...de-05"
  const std::string form(text);
  const std::string digits = form.substr(0, 1) + form.substr(2, 59);
  const int exponent = std::atoi(form.c_str() + form.find('e') + 1);
  const std::string past = digits.substr(15);
  const bool nearHalf = (past[0] == '5' && past.find_first_not_of('0', 1) == std::string::npos) ||
                        (past[0] == '4' && past.find_first_not_of('9', 1) == std::string::npos);
  if (nearHalf) throw std::runtime_error("60 digits do not decide the rounding of " + form);
  long long kept = std::stoll(digits.substr(0, 15));
  if (past[0] >= '5') ++kept;
  return std::strtod((std::to_string(kept) + "e" + std::to_string(exponent - 14)).c_str(), nullptr);
}

// The value lines of every pair in order, as their exact r and n give them.
Bytes exactValueLines(const Bytes& data) {
  struct Sums {
    long n = 0;
    __int128 x = 0, y = 0, xx = 0, yy = 0, xy = 0;
  };
  std::vector<Sums> pairs(kItems * kItems);
  for (size_t at = 0; at + kDataBytes <= data.size(); at += kDataBytes + 2) {
    long value[kItems];
    for (int k = 0; k < kItems; ++k)
      value[k] = hundredths(
          std::string_view(data).substr(at + kSerialWidth + k * kValueWidth, kValueWidth));
    for (int i = 0; i < kItems; ++i)
      for (int j = 0; j < kItems; ++j) {
        if (value[i] == 0 || value[j] == 0) continue;
        Sums& s = pairs[i * kItems + j];
        const __int128 x = value[i], y = value[j];
        ++s.n;
        s.x += x;
        s.y += y;
        s.xx += x * x;
        s.yy += y * y;
        s.xy += x * y;
      }
  }
  const auto exact = [](__int128 v) {
    const bool negative = v < 0;
    const auto m = static_cast<unsigned __int128>(negative ? -v : v);
    mpz_class z = static_cast<unsigned long>(m >> 64);
    z = (z << 64) + static_cast<unsigned long>(m & ~0UL);
    return negative ? mpz_class(-z) : z;
  };
  Bytes lines;
  for (int i = 0; i < kItems; ++i)
    for (int j = 0; j < kItems; ++j) {
      const Sums& s = pairs[i * kItems + j];
      const mpz_class xy = s.n * exact(s.xy) - exact(s.x) * exact(s.y);
      const mpz_class xx = s.n * exact(s.xx) - exact(s.x) * exact(s.x);
      const mpz_class yy = s.n * exact(s.yy) - exact(s.y) * exact(s.y);
      const double r = rootTo15Digits(mpq_class(xy * xy, xx * yy));
      lines += platform::toBytes(pairValueLine(i + 1, j + 1, s.n, xy < 0 ? -r : r)) + "\n";
    }
  return lines;
}

// The report's value lines and its end: equal to those of the exact r.
bool valueLinesExact(const Bytes& expected, const Bytes& report) {
  std::istringstream in(report);
  Bytes lines;
  for (std::string line; std::getline(in, line);) {
    if (line.ends_with('\r')) line.pop_back();
    if (line.find(',') != std::string::npos) lines += line + "\n";
  }
  if (lines != expected) {
    std::istringstream ours(lines), exact(expected);
    for (std::string a, b; std::getline(ours, a) && std::getline(exact, b);)
      if (a != b) std::fprintf(stderr, "written \"%s\", exact \"%s\"\n", a.c_str(), b.c_str());
    return false;
  }
  return report.ends_with("9999\r\nRECORD 1 - " + std::to_string(kRecords) + " \r\n");
}

// The report's "i j n r" lines.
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
  const auto matrixCase = [](std::string name, const Weights& weights) {
    Case c;
    c.name = std::move(name);
    c.itemWidths = {kSerialWidth};
    for (int k = 1; k <= kItems; ++k) c.itemWidths.push_back(kValueWidth);
    c.makeData = [&weights] { return correlationData(weights); };
    c.job = [] {
      speech().speechMode = 0;
      form1().mnuRP.choose();
      FrmRP& form = frmRP();
      for (int item = 1; item <= kItems; ++item) {
        form.Grid1.setRow(item);
        form.Grid1.setText(u"1");
      }
      form.Command1.userClick();
    };
    c.expected = exactValueLines;
    c.agrees = valueLinesExact;
    c.reference = Reference::kR;
    c.target = 0.25;
    c.resultFile = "KEKKA.TXT";
    c.rProgram = kRProgram;
    c.agreesWithReference = sameR;
    c.cpTarget = 5.0;
    return c;
  };
  return {matrixCase("correlation 8 items 1e6", kRising),
          matrixCase("correlation near 0 8 items 1e6", kNearZero)};
}

}  // namespace zob::bench
