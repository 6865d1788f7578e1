// Timing of a group distribution window's redraw: one group of 10^6 values (10^6 records), the
// command "縦拡" as a whole (the table read again, the classes made, the chart drawn), beside R
// reading the same file and drawing hist() of the values into a BMP, and beside `cp` of the data
// file. The class counts are read back from the bars drawn and must equal the counts R works out
// with the same arithmetic. Then the memory the redraw takes beyond what the program held.

#include "mdist_bench.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "harness.h"
#include "platform/files/file_system.h"
#include "platform/host/session.h"
#include "platform/ui/display_list.h"
#include "shell/program.h"
#include "shell/start_up.h"
#include "speech/speech_state.h"
#include "stats_groups/frm_mdist.h"
#include "stats_groups/group_stats_state.h"

namespace zob::bench {
namespace {

constexpr long kRecords = 1000000;
constexpr int kIdWidth = 8;
constexpr int kValueWidth = 12;
constexpr int kGroupWidth = 2;
constexpr int kDataBytes = 254;
constexpr int kClasses = 15;
constexpr double kRTarget = 0.25;
constexpr double kCpTarget = 5.0;
constexpr double kBytesPerValue = 8;
constexpr double kSpareMiB = 16;

// The whole-number chart limits of the data, as the run would leave them.
struct Limits {
  double max = -1e300;
  double min = 1e300;
};
Limits dataLimits;

// Positive values with three decimals piled up in the middle, all of group 1.
Bytes makeData() {
  Bytes data;
  data.reserve(kRecords * (kDataBytes + 2));
  unsigned long long state = 4242;
  auto uniform = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state >> 11) / 9007199254740992.0;
  };
  Limits seen;
  char cells[48];
  for (long r = 1; r <= kRecords; ++r) {
    const double value =
        std::round(((uniform() + uniform() + uniform()) * 300 + 0.5) * 1000) / 1000;
    seen.max = std::max(seen.max, value);
    seen.min = std::min(seen.min, value);
    std::snprintf(cells, sizeof cells, "%*ld%*.3f%*d", kIdWidth, r, kValueWidth, value, kGroupWidth,
                  1);
    Bytes record = cells;
    record.resize(kDataBytes, ' ');
    data += record + "\r\n";
  }
  dataLimits = {std::nearbyint(seen.max), std::nearbyint(seen.min)};
  return data;
}

// The same classes as the window: limits rounded half to even, the value at the top in the last
// class, a value on a class line in the class above it. The classes are decided on the values'
// decimals, as the window decides them: in thousandths, against the lines times 2k², every figure
// is a whole number a double holds exactly (the lines' own doubles put values on a line in the
// class below). The counts go to ref.txt, N first; the histogram to a bitmap.
constexpr char kRProgram[] = R"(
lines <- readLines("data.txt")
v <- suppressWarnings(as.numeric(substr(lines, 9, 20)))
g <- suppressWarnings(as.numeric(substr(lines, 21, 22)))
v <- v[!is.na(v) & !is.na(g) & g == 1]
k <- 15
M <- round(max(v)); m <- round(min(v))
d <- (M - m) / k
low <- m - d / 2; high <- M + d / 2; width <- (high - low) / k
above <- 2 * k^2 * round(v * 1000) - 1000 * (2 * k^2 * m - k * (M - m))
counts <- tabulate(pmin(above %/% (1000 * 2 * (k + 1) * (M - m)) + 1, k), nbins = k)
bmp("hist.bmp", type = "cairo")
hist(v, breaks = c(low + (0:(k - 1)) * width, high))
invisible(dev.off())
writeLines(sprintf("%.17g", c(length(v), counts)), "ref.txt")
)";

// What the last run of the group means would leave for a window of group 1 of item 1 by item 2.
void handOverOneGroup() {
  speech().speechMode = 0;
  GroupStatsState& gs = groupStats();
  gs.groupSummary = {1, dataLimits.max, dataLimits.min, 2, kClasses, 1.0, 1, 1, kRecords};
  gs.groupResult[2][1] = kRecords;
}

// The class counts read back from the bars: a bar of c values stands c / N per cent times the
// vertical factor, 15 twips a unit.
void writeDrawnCounts(const FrmMDIST& window, const char* path) {
  const double v = groupStats().groupSummary[5];
  std::ofstream out(path, std::ios::binary);
  out << kRecords << '\n';
  for (const platform::ui::DrawEntry& e : window.Picture1.entries()) {
    if (e.shape != platform::ui::Shape::kFilledBox) continue;
    const double percent = (e.from.y - e.to.y) / 15 / v;
    out << std::llround(percent * kRecords / 100) << '\n';
  }
}

Bytes numbersOf(const Bytes& text) {
  std::istringstream in(text);
  std::ostringstream out;
  for (double x; in >> x;) out << std::llround(x) << '\n';
  return out.str();
}

Case redrawCase() {
  Case c;
  c.name = "group distribution redraw 1 group 1e6";
  c.itemWidths = {kIdWidth, kValueWidth, kGroupWidth};
  c.makeData = makeData;
  c.job = [] {
    handOverOneGroup();
    FrmMDIST window;
    window.Show();
    window.setCaption(u"群 1の分布");
    window.mnuML.choose();
    writeDrawnCounts(window, "counts.txt");
    window.Unload();
  };
  c.expected = [](const Bytes&) { return Bytes(); };
  c.agrees = [](const Bytes&, const Bytes& result) { return !result.empty(); };
  c.reference = Reference::kR;
  c.target = kRTarget;
  c.resultFile = "counts.txt";
  c.rProgram = kRProgram;
  c.agreesWithReference = [](const Bytes& result, const Bytes& reference) {
    const bool same = numbersOf(result) == numbersOf(reference);
    if (!same) std::fprintf(stderr, "counts drawn:\n%sR:\n%s", result.c_str(), reference.c_str());
    return same;
  };
  c.cpTarget = kCpTarget;
  return c;
}

// The peak of resident memory during one redraw, beyond what was resident before it.
void measureRedrawMemory() {
  Workspace space;
  std::ofstream(space / "t.txt", std::ios::binary) << makeData();
  std::ofstream(space / "Kt.txt", std::ios::binary)
      << itemFile({kIdWidth, kValueWidth, kGroupWidth});
  platform::setFileSystem(std::make_shared<platform::FileSystem>());
  startFreshProgram();
  auto session = std::make_unique<platform::host::Session>();
  session->start([] { startSystem(u"t.txt"); });
  auto window = std::make_unique<FrmMDIST>();
  session->call([&window] {
    handOverOneGroup();
    window->Show();
    window->setCaption(u"群 1の分布");
  });
  const long before = statusKiB("VmRSS");
  resetPeakMemory();
  session->menu(window->mnuML);
  const double grownMiB = (statusKiB("VmHWM") - before) / 1024.0;
  const double allowedMiB = kBytesPerValue * kRecords / (1024.0 * 1024.0) + kSpareMiB;
  std::printf("%-40s %9.1f MiB grown at the peak, target %.1f MiB %s\n",
              "group distribution redraw memory", grownMiB, allowedMiB,
              grownMiB <= allowedMiB ? "met" : "MISSED");
  std::fflush(stdout);
  session->call([&window] { window->Unload(); });
  window.reset();
  session->end();
}

}  // namespace

bool runGroupDistributionCases(const std::string& filter) {
  const Case c = redrawCase();
  if (c.name.find(filter) == std::string::npos) return true;
  const bool right = runCases({c}, filter);
  measureRedrawMemory();
  return right;
}

}  // namespace zob::bench
