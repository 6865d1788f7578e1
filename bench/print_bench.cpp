// Timing of the data listing: every item of 10^6 records printed ruled with the item header into
// the headless printer with a printer log, beside `cp` of the data file, and the memory the print
// takes per printed line (the growth of the peak resident memory). Only the headless host: the
// window host would render the document to a PDF or a print queue, which is not the program's work
// being timed.

#include "print_bench.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>

#include "harness.h"
#include "platform/files/file_system.h"
#include "platform/host/script_runner.h"
#include "platform/host/session.h"
#include "platform/ui/devices.h"
#include "platform/ui/printer.h"
#include "platform/ui/runtime.h"
#include "scoring/frm_print.h"
#include "shell/program.h"
#include "shell/start_up.h"
#include "storage/records.h"

namespace zob::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 5;
constexpr long kRecords = 1000000;
constexpr double kTarget = 10.0;             // in medians of `cp`
constexpr double kMostBytesPerLine = 200.0;  // of peak memory growth

// ID, a name and nine other items: 118 bytes of the 254.
const std::vector<int> kWidths = {8, 20, 10, 10, 10, 10, 10, 10, 10, 10, 10};

Bytes recordOf(long n) {
  Bytes id = std::to_string(n);
  Bytes data = Bytes(8 - id.size(), ' ') + id + platform::toBytes(u"山田太郎            ");
  for (int i = 0; i < 9; ++i) data += "  " + std::to_string(100000 + (n * 7 + i) % 900000) + "  ";
  data.resize(254, ' ');
  return data + "\r\n";
}

struct PrintRun {
  double seconds = 0;
  double peakGrowthBytes = 0;
  size_t lines = 0;
};

// Printed lines in a printer log: its lines but the "#page N" ones.
size_t linesLogged(const std::filesystem::path& log) {
  std::ifstream in(log, std::ios::binary);
  size_t lines = 0;
  for (std::string line; std::getline(in, line);) lines += !line.starts_with("#page ");
  return lines;
}

// The program's run as the key-script runner makes it with a printer log: no document kept
// beyond the page being printed, each one appended to the log once complete.
PrintRun printAll(const std::filesystem::path& logFile) {
  platform::setFileSystem(std::make_shared<platform::FileSystem>());
  PrintRun run;
  {
    std::ofstream log(logFile, std::ios::binary | std::ios::trunc);
    platform::host::Session session({.inputAtYields = false});
    session.runtime().devices().printer().setKeepsDocuments(false);
    session.host().setSpooler([&log] { return platform::host::printerLogSpool(log); });
    session.start([&run] {
      startFreshProgram();
      startSystem(u"t.txt");
      FrmPRINT& form = frmPRINT();
      form.Show();
      form.Option2.setValue(true);
      form.Check1.setValue(1);
      form.Check2.setValue(1);
      resetPeakMemory();
      const long residentBefore = statusKiB("VmRSS");
      const auto begin = Clock::now();
      form.Command1.userClick();
      run.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
      run.peakGrowthBytes = (statusKiB("VmHWM") - residentBefore) * 1024.0;
      platform::ui::End();
    });
    session.end();
  }
  platform::fileSystem().Close();
  run.lines = linesLogged(logFile);
  std::filesystem::remove(logFile);
  return run;
}

}  // namespace

bool runPrintCases(const std::string& filter) {
  const std::string name = "print ruled with header 1e6";
  if (name.find(filter) == std::string::npos) return true;
  Workspace space;
  {
    std::ofstream data(space / "data.txt", std::ios::binary);
    for (long n = 1; n <= kRecords; ++n) data << recordOf(n);
  }
  std::ofstream(space / "Kt.txt", std::ios::binary) << itemFile(kWidths);
  std::vector<double> ours, copy;
  double bytesPerLine = 0;
  for (int i = 0; i < kRuns; ++i) {
    std::filesystem::copy_file(space / "data.txt", space / "t.txt",
                               std::filesystem::copy_options::overwrite_existing);
    const PrintRun run = printAll(space / "printed.log");
    if (run.lines < 2 * kRecords) {
      std::fprintf(stderr, "%s: %zu lines printed\n", name.c_str(), run.lines);
      return false;
    }
    ours.push_back(run.seconds);
    bytesPerLine = std::max(bytesPerLine, run.peakGrowthBytes / static_cast<double>(run.lines));
    std::optional<double> cp = timeCommand("cp data.txt ref.txt");
    if (!cp) return false;
    copy.push_back(*cp);
  }
  const double job = median(ours), reference = median(copy);
  std::printf("%-26s %9.3f %9s %8.3f %8s %8s %11.2f %6.1fx %s\n", name.c_str(), job, "-", reference,
              "-", "-", job / reference, kTarget, job <= kTarget * reference ? "met" : "MISSED");
  std::printf("%-26s %9.1f bytes of peak memory a printed line (at most %.0f: %s)\n",
              "  its memory", bytesPerLine, kMostBytesPerLine,
              bytesPerLine < kMostBytesPerLine ? "met" : "MISSED");
  std::fflush(stdout);
  return true;
}

}  // namespace zob::bench
