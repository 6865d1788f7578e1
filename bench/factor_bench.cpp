// Timing of the factor analysis: a table of 10^6 records whose items 1-8 hold values of two
// factors (items 1-4 load mostly on the first, 5-8 on the second), the job with 2 factors, SMC,
// iterated (25 cycles at most, eps .001), varimax to .00001 and no scores, its questions
// answered through the job's dialog seam, run by the correlation window's run frame into
// KEKKA.TXT. Beside it R reads the same file and works out the same solution: cor, solve for
// the SMC, the principal factor cycles with eigen, and varimax(A, normalize = TRUE, eps = 1e-10):
// Kaiser's normalisation as in the job, and run to the same maximum (R's default eps 1e-5 stops
// about 1e-3 short of it here). The final rotated loadings of the report must agree with R's to
// 1e-3, after matching columns and signs. Peak memory may grow by 8 bytes a value (61 MiB here) and
// 16 MiB.

#include "factor_bench.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/number/number.h"
#include "sheet/sheet_state.h"
#include "speech/speech_state.h"
#include "stats_correlation/factor_job.h"
#include "stats_correlation/frm_rp.h"
#include "viewers/frm_outf.h"
#include "viewers/results_file.h"

namespace zob::bench {
namespace {

constexpr int kRecords = 1000000;
constexpr int kSerialWidth = 8;
constexpr int kItems = 8;
constexpr int kValueWidth = 8;
constexpr int kDataBytes = 254;
constexpr double kWithin = 1e-3;

Bytes factorData() {
  const double loadings[kItems][2] = {{0.8, 0.1}, {0.7, 0.2}, {0.75, 0}, {0.6, 0.3},
                                      {0.1, 0.8}, {0.2, 0.7}, {0, 0.75}, {0.3, 0.6}};
  std::mt19937_64 random(45);
  std::normal_distribution<double> normal;
  Bytes data;
  data.reserve(static_cast<size_t>(kRecords) * (kDataBytes + 2));
  char cell[32];
  for (int n = 1; n <= kRecords; ++n) {
    std::snprintf(cell, sizeof cell, "%*d", kSerialWidth, n);
    Bytes record = cell;
    const double f1 = normal(random), f2 = normal(random);
    for (const auto& l : loadings) {
      const double unique = std::sqrt(1 - l[0] * l[0] - l[1] * l[1]);
      const double x = 50 + 10 * (l[0] * f1 + l[1] * f2 + unique * normal(random));
      std::snprintf(cell, sizeof cell, "%*.3f", kValueWidth, x);
      record += cell;
    }
    record.resize(kDataBytes, ' ');
    data += record + "\r\n";
  }
  return data;
}

// The answers of the run's questions, in the order it asks them.
class Answers : public FactorDialogs {
 public:
  void announce(const Text&) override {}
  Text askText(const Text&, const Text&, const Text&) override { return next(); }
  Text inputBox(const Text&, const Text&, const Text&) override { return next(); }
  int askCMsg(const Text&) override { return static_cast<int>(platform::Val(next())); }
  void beep() override { throw std::runtime_error("an answer or the data was refused"); }
  void showProgress(const Text&) override {}

 private:
  Text next() {
    if (at_ == std::size(kAnswers)) throw std::runtime_error("asked more than answered");
    return kAnswers[at_++];
  }
  // Factors, SMC, iterated, cycles, eps, no cycle report, no rotation report, varimax eps, no
  // scores.
  static constexpr const char16_t* kAnswers[] = {u"2", u"1", u"2",      u"25", u".001",
                                                 u"7", u"7", u".00001", u"7"};
  size_t at_ = 0;
};

// The run as the correlation window starts it, the items marked in its grid, through the run
// frame into KEKKA.TXT, with the questions answered here.
void runFactorAnalysis() {
  speech().speechMode = 0;
  sheet().jobTag = u"FACTOR";
  FrmRP& form = frmRP();
  for (int item = 1; item <= kItems; ++item) {
    form.Grid1.setRow(item);
    form.Grid1.setText(u"1");
  }
  Answers answers;
  const CorrelationJob job = {u"FACTOR", kFactorTitle, false,
                              [&answers](const CorrelationChoice& choice, CorrelationRun& run) {
                                return factorJobAnsweredBy(answers, choice, run);
                              }};
  runCorrelationJob(job, form.choice(false), resultsPath(frmOUTF().Dir1.Path()), true);
  if (sheet().jobTag != u"") throw std::runtime_error("the run did not complete");
  form.Unload();
}

// The rows of the last loading table of the report ("  0001  I " and a loading every 8 bytes).
std::vector<std::vector<double>> finalLoadings(const Bytes& report) {
  const size_t final = report.rfind("Final Varimax criterion");
  std::vector<std::vector<double>> rows;
  if (final == Bytes::npos) return rows;
  std::istringstream in(report.substr(final));
  for (std::string line; std::getline(in, line);) {
    if (line.size() < 10 || line.substr(6, 3) != "  I") continue;
    std::vector<double> row;
    for (int j = 0; j < 2; ++j) row.push_back(std::stod(line.substr(10 + 8 * j, 8)));
    rows.push_back(row);
  }
  return rows;
}

// Each of our columns matches one of R's up to its sign.
bool sameRotation(const Bytes& report, const Bytes& reference) {
  const auto ours = finalLoadings(report), r = numberLines(reference);
  if (ours.size() != kItems || r.size() != kItems) return false;
  for (int j = 0; j < 2; ++j) {
    bool found = false;
    for (int k = 0; k < 2 && !found; ++k) {
      for (double sign : {1.0, -1.0}) {
        double worst = 0;
        for (int i = 0; i < kItems; ++i)
          worst = std::max(worst, std::fabs(ours[i][j] - sign * r[i][k]));
        if (worst <= kWithin) found = true;
      }
    }
    if (!found) {
      std::fprintf(stderr, "rotated factor %d matches none of R's; ours, then R's:\n", j + 1);
      for (int i = 0; i < kItems; ++i)
        std::fprintf(stderr, "%8.4f %8.4f   %8.4f %8.4f\n", ours[i][0], ours[i][1], r[i][0],
                     r[i][1]);
      return false;
    }
  }
  return true;
}

bool reportComplete(const Bytes&, const Bytes& report) {
  return report.find(platform::toBytes(u"ケース（被験者）数＝ 1000000 ")) != Bytes::npos &&
         finalLoadings(report).size() == kItems;
}

constexpr char kRProgram[] = R"(x <- readLines("data.txt")
X <- sapply(0:7, function(j) as.numeric(substr(x, 9 + 8 * j, 16 + 8 * j)))
R <- cor(X)
h <- 1 - 1 / diag(solve(R))
for (cycle in 0:25) {
  Rh <- R
  diag(Rh) <- h
  e <- eigen(Rh, symmetric = TRUE)
  A <- e$vectors[, 1:2] %*% diag(sqrt(e$values[1:2]))
  settled <- all(abs(rowSums(A^2) - h) < .001)
  h <- rowSums(A^2)
  if (settled) break
}
v <- unclass(varimax(A, normalize = TRUE, eps = 1e-10)$loadings)
writeLines(apply(v, 1, function(r) paste(format(r, digits = 17), collapse = " ")), "ref.txt")
)";

}  // namespace

std::vector<Case> factorCases() {
  Case c;
  c.name = "factor analysis 8 items 1e6";
  c.itemWidths = {kSerialWidth, kValueWidth, kValueWidth, kValueWidth, kValueWidth,
                  kValueWidth,  kValueWidth, kValueWidth, kValueWidth};
  c.makeData = factorData;
  c.job = runFactorAnalysis;
  c.expected = [](const Bytes&) { return Bytes(); };
  c.agrees = reportComplete;
  c.reference = Reference::kR;
  c.target = 0.25;
  c.resultFile = "KEKKA.TXT";
  c.rProgram = kRProgram;
  c.agreesWithReference = sameRotation;
  c.cpTarget = 5.0;
  return {c};
}

}  // namespace zob::bench
