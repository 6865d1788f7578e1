// Timing of the trend window's record-value trend over 10^5 and 10^6 records of 8 numeric items:
// 初期状態 as a whole (the block's extremes scanned, the scales reset, every record drawn as a
// line and the picture kept in the first thumbnail), then the picture saved as a BMP as the bitmap
// dialog saves it; beside R reading the same file and drawing the same lines with matplot() into
// a BMP of the picture's size. Both give the bitmap's size and the value axis's top and foot,
// which must agree. Then the memory the whole job takes beyond what the program held, at 10^6.

#include "trend_graph_bench.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "harness.h"
#include "host_qt/painting.h"
#include "platform/files/file_system.h"
#include "platform/host/session.h"
#include "platform/ui/picturebox.h"
#include "sheet/sheet_state.h"
#include "shell/program.h"
#include "shell/start_up.h"
#include "speech/speech_state.h"
#include "stats_groups/frm_line.h"
#include "stats_groups/group_stats_state.h"

namespace zob::bench {
namespace {

constexpr int kIdWidth = 8;
constexpr int kItems = 8;
constexpr int kValueWidth = 6;
constexpr int kDataBytes = 254;
constexpr double kRTarget = 1.0;
constexpr double kMostMiB = 256;
constexpr long kLargest = 1000000;

// Whole numbers from -500 to 3000 with a rise across the items, as a growth record has.
Bytes trendData(long records) {
  std::mt19937_64 random(47);
  std::uniform_int_distribution<int> spread(-500, 2300);
  Bytes data;
  data.reserve(static_cast<size_t>(records) * (kDataBytes + 2));
  char cells[24];
  for (long r = 1; r <= records; ++r) {
    std::snprintf(cells, sizeof cells, "%*ld", kIdWidth, r);
    Bytes record = cells;
    for (int item = 1; item <= kItems; ++item) {
      std::snprintf(cells, sizeof cells, "%*d", kValueWidth, spread(random) + 100 * (item - 1));
      record += cells;
    }
    record.resize(kDataBytes, ' ');
    data += record + "\r\n";
  }
  return data;
}

// The bitmap's size in pixels: Picture1's inner size (10650 x 6012 twips less its border) at 15
// twips a pixel.
long pixels(double twips) {
  return std::lround((twips - 2 * platform::ui::kPictureBorder) / 15);
}
const long kBitmapWidth = pixels(10650);
const long kBitmapHeight = pixels(6012);

long littleEndian32(const Bytes& bytes, size_t at) {
  unsigned long value = 0;
  for (int k = 3; k >= 0; --k) value = value << 8 | static_cast<unsigned char>(bytes[at + k]);
  return static_cast<long>(static_cast<int32_t>(value));
}

// 初期状態 and the BMP, as the window's menu and the bitmap dialog run them; the figures are the
// saved bitmap's size from its header and the value axis's top and foot.
void trendJob() {
  speech().speechMode = 0;
  sheet().rangeKind = 0;
  FrmLINE& window = frmLINE();
  window.Show();
  window.mnuSYOKI.choose();
  platform::ui::SavePicture(window.Picture1.Image(), u"trend.bmp");
  std::ifstream in("trend.bmp", std::ios::binary);
  Bytes header(26, '\0');
  in.read(header.data(), static_cast<std::streamsize>(header.size()));
  std::ofstream out("figures.txt", std::ios::binary);
  if (!in || header.compare(0, 2, "BM") != 0) return;  // no bitmap: no figures
  out << littleEndian32(header, 18) << '\n'
      << std::abs(littleEndian32(header, 22)) << '\n'
      << groupStats().chartMax << '\n'
      << window.lineMinimum << '\n';
}

// The same lines: one per record over the 8 items, drawn by matplot() into a BMP of the
// picture's size; then that size and the whole-number top and foot (the smallest value, or 0).
std::string rProgram() {
  const std::string size =
      "width = " + std::to_string(kBitmapWidth) + ", height = " + std::to_string(kBitmapHeight);
  return "x <- readLines(\"data.txt\")\n"
         "m <- sapply(0:7, function(k) as.numeric(substr(x, 9 + 6 * k, 14 + 6 * k)))\n"
         "bmp(\"trend.bmp\", " +
         size +
         ", type = \"cairo\")\n"
         "matplot(1:8, t(m), type = \"l\", lty = 1, col = \"black\")\n"
         "invisible(dev.off())\n"
         "writeLines(format(c(" +
         std::to_string(kBitmapWidth) + ", " + std::to_string(kBitmapHeight) +
         ", round(max(m)), min(0, round(min(m))))), \"ref.txt\")\n";
}

Bytes numbersOf(const Bytes& text) {
  Bytes out;
  for (const std::vector<double>& line : numberLines(text))
    for (double x : line) out += std::to_string(std::llround(x)) + '\n';
  return out;
}

Case trendCase(const std::string& name, long records) {
  Case c;
  c.name = name;
  c.itemWidths = {kIdWidth,    kValueWidth, kValueWidth, kValueWidth, kValueWidth,
                  kValueWidth, kValueWidth, kValueWidth, kValueWidth};
  c.makeData = [records] { return trendData(records); };
  c.job = trendJob;
  c.expected = [](const Bytes&) { return Bytes(); };
  c.agrees = [](const Bytes&, const Bytes& result) { return numberLines(result).size() == 4; };
  c.reference = Reference::kR;
  c.target = records == kLargest ? kRTarget : 0;
  c.resultFile = "figures.txt";
  c.rProgram = rProgram();
  c.agreesWithReference = [](const Bytes& result, const Bytes& reference) {
    const bool same = numbersOf(result) == numbersOf(reference);
    if (!same) std::fprintf(stderr, "ours:\n%sR:\n%s", result.c_str(), reference.c_str());
    return same;
  };
  return c;
}

// The peak of resident memory during the whole job at 10^6 records, beyond what was resident
// before it, without windows.
void measureTrendMemory() {
  Workspace space;
  std::ofstream(space / "t.txt", std::ios::binary) << trendData(kLargest);
  std::ofstream(space / "Kt.txt", std::ios::binary)
      << itemFile({kIdWidth, kValueWidth, kValueWidth, kValueWidth, kValueWidth, kValueWidth,
                   kValueWidth, kValueWidth, kValueWidth});
  platform::setFileSystem(std::make_shared<platform::FileSystem>());
  startFreshProgram();
  auto session = std::make_unique<platform::host::Session>(platform::host::SessionOptions{
      .inputAtYields = false, .pictureWriter = platform::host::savePicture});
  session->start([] { startSystem(u"t.txt"); });
  const long before = statusKiB("VmRSS");
  resetPeakMemory();
  session->call(trendJob);
  const double grownMiB = (statusKiB("VmHWM") - before) / 1024.0;
  std::printf("%-40s %9.1f MiB grown at the peak, target %.1f MiB %s\n",
              "trend record values memory 1e6", grownMiB, kMostMiB,
              grownMiB < kMostMiB ? "met" : "MISSED");
  std::fflush(stdout);
  session->call([] { frmLINE().Unload(); });
  session->end();
}

}  // namespace

bool runTrendGraphCases(const std::string& filter) {
  std::vector<Case> cases = {trendCase("trend record values 8 items 1e5", 100000),
                             trendCase("trend record values 8 items 1e6", kLargest)};
  std::erase_if(cases, [&](const Case& c) { return c.name.find(filter) == std::string::npos; });
  if (cases.empty()) return true;
  const bool right = runCases(cases, filter);
  if (cases.back().name.ends_with("1e6")) measureTrendMemory();
  return right;
}

}  // namespace zob::bench
