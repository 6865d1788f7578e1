// Timings of the numeric distribution: the window opened on one item of 10^6 records, its
// figures and class counts checked against R computing them on the values' decimals, beside R
// and beside `cp` of the data file; then the class button's recount of the values held, and the
// bytes the values take.

#include "distribution_bench.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "harness.h"
#include "platform/files/file_system.h"
#include "platform/host/session.h"
#include "shell/program.h"
#include "shell/start_up.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "stats_groups/frm_dist.h"
#include "storage/storage_state.h"

namespace zob::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kRecords = 1000000;
constexpr int kIdWidth = 8;
constexpr int kValueWidth = 12;
constexpr int kClasses = 15;
constexpr double kRTarget = 0.25;
constexpr double kCpTarget = 5.0;
constexpr int kClassRuns = 5;
constexpr double kClassTarget = 0.1;  // seconds a class button may take

// Positive values with three decimals (a "-0.000" would be no number), piled up in the middle
// like a sum of uniform draws.
Bytes makeData() {
  Bytes data;
  data.reserve(kRecords * 256);
  unsigned long long state = 12345;
  auto uniform = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state >> 11) / 9007199254740992.0;
  };
  char cell[32];
  for (long r = 1; r <= kRecords; ++r) {
    const double value = (uniform() + uniform() + uniform() + uniform()) * 250 + 0.5;
    std::snprintf(cell, sizeof cell, "%*ld%*.3f", kIdWidth, r, kValueWidth, value);
    Bytes record = cell;
    record.resize(254, ' ');
    data += record + "\r\n";
  }
  return data;
}

// The figures as both sides write them: N, total, mean, SD, u, maximum, minimum, then the count
// of each class, one a line. The classes are decided on the values' decimals, as the window
// decides them: in thousandths, against the limits times 2k², every figure is a whole number a
// double holds exactly, so a value on a class line is in the class above it.
constexpr char kRProgram[] = R"(
lines <- readLines("data.txt")
v <- suppressWarnings(as.numeric(substr(lines, 9, 20)))
v <- v[!is.na(v)]
k <- 15
mx <- max(v); mn <- min(v)
V <- round(v * 1000); span <- round(mx * 1000) - round(mn * 1000)
above <- 2 * k^2 * (V - round(mn * 1000)) + k * span
counts <- tabulate(above %/% (2 * (k + 1) * span) + 1, nbins = k)
n <- length(v); m <- sum(v) / n; ss <- sum((m - v)^2)
out <- c(n, sum(v), m, sqrt(ss / n), sqrt(ss / (n - 1)), mx, mn, counts)
writeLines(sprintf("%.17g", out), "ref.txt")
)";

// The window's figures, written to dist.txt.
void writeFigures(const FrmDIST& form) {
  const DistributionClasses& c = form.classes();
  std::ofstream out("dist.txt", std::ios::binary);
  char line[64];
  for (double figure :
       {static_cast<double>(c.n), c.total, c.mean, c.sd, c.u, form.distMax, form.distMin}) {
    std::snprintf(line, sizeof line, "%.17g\n", figure);
    out << line;
  }
  for (int i = 1; i <= form.distClassCount; ++i) out << c.count(i) << '\n';
}

std::vector<double> figuresOf(const Bytes& text) {
  std::istringstream in(text);
  std::vector<double> figures;
  for (double x; in >> x;) figures.push_back(x);
  return figures;
}

// N and the counts exactly, the other figures within 1e-9 of R's.
bool sameFigures(const Bytes& result, const Bytes& reference) {
  const std::vector<double> ours = figuresOf(result), theirs = figuresOf(reference);
  if (ours.size() != 7 + kClasses || theirs.size() != ours.size()) return false;
  for (size_t i = 0; i < ours.size(); ++i) {
    const bool exact = i == 0 || i >= 7;
    const double allowed = exact ? 0 : 1e-9 * std::max(1.0, std::fabs(theirs[i]));
    if (std::fabs(ours[i] - theirs[i]) > allowed) {
      std::fprintf(stderr, "figure %zu: %.17g, R %.17g\n", i, ours[i], theirs[i]);
      return false;
    }
  }
  return true;
}

void openDistribution() {
  speech().speechMode = 0;
  storage().currentItem = 1;
  frmDIST().Show();
}

Case distributionCase() {
  Case c{"distribution 1 item 1e6",
         {kIdWidth, kValueWidth},
         makeData,
         [] {
           openDistribution();
           writeFigures(frmDIST());
         },
         [](const Bytes&) { return Bytes(); },
         [](const Bytes&, const Bytes& result) { return !result.empty(); },
         Reference::kR,
         kRTarget};
  c.resultFile = "dist.txt";
  c.rProgram = kRProgram;
  c.agreesWithReference = sameFigures;
  c.cpTarget = kCpTarget;
  return c;
}

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The class button over the values held, and the bytes each value takes.
void timeClassButton() {
  Workspace space;
  const Bytes data = makeData();
  std::ofstream(space / "t.txt", std::ios::binary) << data;
  std::ofstream(space / "Kt.txt", std::ios::binary)
      << "100  ' 0,bench,, 1\r\n1000 'ID,R\r\n1001 'A,R\r\n2000 ' 8\r\n2001 ' 12\r\n";
  platform::setFileSystem(std::make_shared<platform::FileSystem>());
  startFreshProgram();
  auto session = std::make_unique<platform::host::Session>();
  session->start([] { startSystem(u"t.txt"); });
  session->call(openDistribution);
  std::vector<double> seconds;
  FrmDIST& form = frmDIST();
  for (int i = 0; i < kClassRuns; ++i) {
    const auto start = Clock::now();
    session->click(form.cmdCLUP);
    seconds.push_back(secondsSince(start));
  }
  const double bytesPerValue =
      static_cast<double>(form.itemValues().capacity() * sizeof(double)) / form.itemValues().size();
  const double m = median(seconds);
  std::printf("%-26s %9.3f s a press over %zu values held, target %.1f s %s\n",
              "class button (increase)", m, form.itemValues().size(), kClassTarget,
              m <= kClassTarget ? "met" : "MISSED");
  std::printf("%-26s %9.1f bytes a value held, target 8 %s\n", "values held", bytesPerValue,
              bytesPerValue <= 8 ? "met" : "MISSED");
  std::fflush(stdout);
  session->end();
}

}  // namespace

bool runDistributionCases(const std::string& filter) {
  const Case c = distributionCase();
  if (c.name.find(filter) == std::string::npos) return true;
  const bool right = runCases({c}, filter);
  timeClassButton();
  return right;
}

}  // namespace zob::bench
