// Timings of the results viewer: loadResultText of a large results file beside `cp` of it, and the
// caret-line speech of Down keys near its end. The viewer is modal, so it runs on the headless
// host as a test drives it, the program kept in step with the bench.

#include "viewer_bench.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "harness.h"
#include "platform/files/file_system.h"
#include "platform/host/session.h"
#include "platform/text/strings.h"
#include "program_hosts.h"
#include "speech/speech.h"
#include "viewers/frm_help.h"

namespace zob::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 5;
constexpr int kReportLines = 1000000;
constexpr int kReportLineBytes = 254;
constexpr int kDownKeys = 1000;
constexpr double kLoadTarget = 10.0;  // in medians of `cp`

// A report line of 254 bytes: a serial number, Japanese words, ASCII figures. Every line holds as
// many characters as the next, so that the caret can be put lines from the end by arithmetic.
Bytes reportLine(int n) {
  Bytes serial = std::to_string(n);
  Bytes line = Bytes(8 - serial.size(), '0') + serial + " ";
  const Bytes words = platform::toBytes(u"平均値の差の検定標準偏差");  // 24 bytes
  for (int i = 0; i < 4; ++i) line += words + " 12.345";
  line.resize(kReportLineBytes, '-');
  return line + "\r\n";
}

void writeResultsFile(const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary);
  for (int n = 0; n < kReportLines; ++n) out << reportLine(n);
}

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The results viewer shown on data.txt of the current folder, the program speaking as the user
// has it.
class ViewerRun {
 public:
  double load() {
    startSpeakingProgram();
    session_ = std::make_unique<platform::host::Session>();
    auto start = Clock::now();
    session_->start([] { loadResultText(u"data.txt"); });
    const double seconds = secondsSince(start);
    if (!frmHelpSlot().isLoaded()) throw std::runtime_error("the results file was not shown");
    return seconds;
  }
  // The caret at the start of the line `lines` lines above the last, then Down `lines` times,
  // each saying its line; the seconds of all the keys.
  double downToTheEnd(int lines) {
    session_->call([lines] {
      auto& box = frmHelp().RichTextBox1;
      const int lineUnits = platform::Len(platform::toText(reportLine(0)));
      box.setSelStart(platform::Len(box.Text()) - (lines + 1) * lineUnits);
    });
    const size_t said = session_->journal().size();
    auto start = Clock::now();
    for (int i = 0; i < lines; ++i) session_->key("Down");
    const double seconds = secondsSince(start);
    if (session_->journal().size() != said + lines) throw std::runtime_error("a line was not said");
    return seconds;
  }
  ~ViewerRun() {
    if (session_) session_->end();
  }

 private:
  std::unique_ptr<platform::host::Session> session_;
};

}  // namespace

bool runViewerCases(const std::string& filter) {
  const std::string name = "loadResultText 1e6 lines";
  if (name.find(filter) == std::string::npos) return true;
  Workspace space;
  writeResultsFile(space / "data.txt");
  std::vector<double> load, copy, keys;
  for (int i = 0; i < kRuns; ++i) {
    ViewerRun viewer;
    load.push_back(viewer.load());
    keys.push_back(viewer.downToTheEnd(kDownKeys));
    std::optional<double> cp = timeCommand("cp data.txt ref.txt");
    if (!cp) return false;
    copy.push_back(*cp);
  }
  const double ours = median(load), reference = median(copy);
  std::printf("%-26s %9.3f %9s %8.3f %8s %8s %11.2f %6.1fx %s\n", name.c_str(), ours, "-",
              reference, "-", "-", ours / reference, kLoadTarget,
              ours <= kLoadTarget * reference ? "met" : "MISSED");
  std::printf("%-26s %9.3f ms a key, the caret's line said each time\n",
              "1000 Down keys at the end", median(keys) * 1000 / kDownKeys);
  std::fflush(stdout);
  return true;
}

}  // namespace zob::bench
