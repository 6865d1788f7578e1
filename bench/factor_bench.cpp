// Timing of the factor analysis: tables whose items hold values of two factors (items 1-4 load
// mostly on the first, the others on the second), the job with 2 factors, SMC, iterated (25
// cycles at most, eps .001) and varimax to .00001, its questions answered through the job's
// dialog seam, run by the correlation window's run frame into KEKKA.TXT: on 10^6 records of 8
// items without scores, and on 200,000 records of 7 items with every case's scores reported.
// Beside it R reads the same file and works out the same solution: cor, solve for the SMC, the
// principal factor cycles with eigen, and varimax(A, normalize = TRUE, eps = 1e-10): Kaiser's
// normalisation as in the job, and run to the same maximum (R's default eps 1e-5 stops about 1e-3
// short of it here); with scores, the regression estimates of the standardised values, written
// to a file as the job writes its report. The final rotated loadings of the report must agree
// with R's to 1e-3, after matching columns and signs. Peak memory may grow by 8 bytes a value
// (61 MiB for the larger table) and 16 MiB.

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

constexpr int kSerialWidth = 8;
constexpr int kMostItems = 8;
constexpr int kValueWidth = 8;
constexpr int kDataBytes = 254;
constexpr double kWithin = 1e-3;

// One table the job reads.
struct FactorTable {
  int records;
  int items;
  bool scores;  // every case's scores reported
};

Bytes factorData(const FactorTable& table) {
  const double loadings[kMostItems][2] = {{0.8, 0.1}, {0.7, 0.2}, {0.75, 0}, {0.6, 0.3},
                                          {0.1, 0.8}, {0.2, 0.7}, {0, 0.75}, {0.3, 0.6}};
  std::mt19937_64 random(45);
  std::normal_distribution<double> normal;
  Bytes data;
  data.reserve(static_cast<size_t>(table.records) * (kDataBytes + 2));
  char cell[32];
  for (int n = 1; n <= table.records; ++n) {
    std::snprintf(cell, sizeof cell, "%*d", kSerialWidth, n);
    Bytes record = cell;
    const double f1 = normal(random), f2 = normal(random);
    for (int item = 0; item < table.items; ++item) {
      const double* l = loadings[item];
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
  // Factors, SMC, iterated, cycles, eps, no cycle report, no rotation report, varimax eps, and
  // the scores reported (6) or not (7).
  explicit Answers(bool scores)
      : answers_{u"2", u"1", u"2", u"25", u".001", u"7", u"7", u".00001", scores ? u"6" : u"7"} {}
  void announce(const Text&) override {}
  Text askText(const Text&, const Text&, const Text&) override { return next(); }
  Text inputBox(const Text&, const Text&, const Text&) override { return next(); }
  int askCMsg(const Text&) override { return static_cast<int>(platform::Val(next())); }
  void beep() override { throw std::runtime_error("an answer or the data was refused"); }
  void tell(const Text&) override { throw std::runtime_error("an answer was refused"); }
  void showProgress(const Text&) override {}

 private:
  Text next() {
    if (at_ == answers_.size()) throw std::runtime_error("asked more than answered");
    return answers_[at_++];
  }
  std::vector<Text> answers_;
  size_t at_ = 0;
};

// The run as the correlation window starts it, the items marked in its grid, through the run
// frame into KEKKA.TXT, with the questions answered here.
void runFactorAnalysis(const FactorTable& table) {
  speech().speechMode = 0;
  sheet().job = Job::kFactorAnalysis;
  FrmRP& form = frmRP();
  for (int item = 1; item <= table.items; ++item) {
    form.Grid1.setRow(item);
    form.Grid1.setText(u"1");
  }
  Answers answers(table.scores);
  const CorrelationJob job = {Job::kFactorAnalysis, kFactorTitle, false,
                              [&answers](const CorrelationChoice& choice, CorrelationRun& run) {
                                return factorJobAnsweredBy(answers, choice, run);
                              }};
  runCorrelationJob(job, form.choice(false), resultsPath(frmOUTF().Dir1.Path()), true);
  if (sheet().job != Job::kNone) throw std::runtime_error("the run did not complete");
  form.Unload();
}

// The rows of the last loading table of the report ("  0001  I " and a loading every 8 bytes).
std::vector<std::vector<double>> finalLoadings(const Bytes& report) {
  const size_t final = report.rfind("Final Varimax criterion");
  std::vector<std::vector<double>> rows;
  if (final == Bytes::npos) return rows;
  const size_t end = report.find("<<<  Estimation of factor scores", final);
  std::istringstream in(report.substr(final, end == Bytes::npos ? end : end - final));
  for (std::string line; std::getline(in, line);) {
    if (line.size() < 10 || line.substr(6, 3) != "  I") continue;
    std::vector<double> row;
    for (int j = 0; j < 2; ++j) row.push_back(std::stod(line.substr(10 + 8 * j, 8)));
    rows.push_back(row);
  }
  return rows;
}

// Each of our columns matches one of R's up to its sign.
bool sameRotation(const Bytes& report, const Bytes& reference, int items) {
  const auto ours = finalLoadings(report), r = numberLines(reference);
  if (static_cast<int>(ours.size()) != items || static_cast<int>(r.size()) != items) return false;
  for (int j = 0; j < 2; ++j) {
    bool found = false;
    for (int k = 0; k < 2 && !found; ++k) {
      for (double sign : {1.0, -1.0}) {
        double worst = 0;
        for (int i = 0; i < items; ++i)
          worst = std::max(worst, std::fabs(ours[i][j] - sign * r[i][k]));
        if (worst <= kWithin) found = true;
      }
    }
    if (!found) {
      std::fprintf(stderr, "rotated factor %d matches none of R's; ours, then R's:\n", j + 1);
      for (int i = 0; i < items; ++i)
        std::fprintf(stderr, "%8.4f %8.4f   %8.4f %8.4f\n", ours[i][0], ours[i][1], r[i][0],
                     r[i][1]);
      return false;
    }
  }
  return true;
}

// The case count, the final loadings and, when they were asked for, the last case's scores.
bool reportComplete(const Bytes& report, const FactorTable& table) {
  Bytes lastScores = std::to_string(table.records);
  lastScores.resize(10, ' ');
  const Bytes cases =
      platform::toBytes(u"ケース（被験者）数＝ ") + std::to_string(table.records) + " ";
  return report.find(cases) != Bytes::npos &&
         static_cast<int>(finalLoadings(report).size()) == table.items &&
         (!table.scores || report.find("\r\n" + lastScores) != Bytes::npos);
}

// R's run on `items` items; with `scores`, the scores written to scores.txt.
std::string rProgram(const FactorTable& table) {
  std::string program =
      "x <- readLines(\"data.txt\")\nX <- sapply(0:" + std::to_string(table.items - 1) +
      R"(, function(j) as.numeric(substr(x, 9 + 8 * j, 16 + 8 * j)))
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
  if (table.scores)
    program += R"(S <- scale(X) %*% solve(R, v)
write.table(round(S, 3), "scores.txt", quote = FALSE, col.names = FALSE)
)";
  return program;
}

Case factorCase(const std::string& name, const FactorTable& table) {
  Case c;
  c.name = name;
  c.itemWidths = {kSerialWidth};
  c.itemWidths.resize(table.items + 1, kValueWidth);
  c.makeData = [table] { return factorData(table); };
  c.job = [table] { runFactorAnalysis(table); };
  c.expected = [](const Bytes&) { return Bytes(); };
  c.agrees = [table](const Bytes&, const Bytes& report) { return reportComplete(report, table); };
  c.reference = Reference::kR;
  c.target = 0.25;
  c.resultFile = "KEKKA.TXT";
  c.rProgram = rProgram(table);
  c.agreesWithReference = [table](const Bytes& report, const Bytes& reference) {
    return sameRotation(report, reference, table.items);
  };
  return c;
}

}  // namespace

std::vector<Case> factorCases() {
  Case large = factorCase("factor analysis 8 items 1e6", {1000000, 8, false});
  large.cpTarget = 5.0;
  return {large, factorCase("factor analysis 7 items 2e5, scores", {200000, 7, true})};
}

}  // namespace zob::bench
