// Timings of the frequency count of data kinds and of the results viewer.
//
// The count: one item of 10^6 records holding 1,000 kinds, counted into KEKKA.TXT as the window's
// run does it (yielding at every record, the help viewer filled), beside R taking table() of the
// same fields, ordered by code point; the counts must agree, and the job is also set beside cp.
// The viewer: "読み込" and "保存" of a results file of 10^6 lines, each beside cp of it, the saved
// bytes checked against the loaded ones; and a results file of 50 MB loaded and read through by
// the keys on both hosts, the window host judged beside the headless one.

#include "kekka_bench.h"

#include <QKeyEvent>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/files/file_system.h"
#include "platform/host/session.h"
#include "platform/text/strings.h"
#include "program_hosts.h"
#include "speech/speech.h"
#include "stats_groups/data_kind_report.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "viewers/frm_kekka.h"

namespace zob::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kRecords = 1000000;
constexpr int kKinds = 1000;
constexpr int kRuns = 5;
constexpr double kViewerTarget = 10.0;  // in medians of `cp`

// Record k: its number in 8 bytes, then one of the kinds "K000" .. "K999" in 6 bytes, drawn
// with a fixed seed.
Bytes kindTable() {
  std::mt19937 draw(41);
  std::uniform_int_distribution<int> kind(0, kKinds - 1);
  Bytes data;
  data.reserve(kRecords * 256);
  char cells[16];
  for (long k = 1; k <= kRecords; ++k) {
    std::snprintf(cells, sizeof cells, "%8ldK%03d  ", k, kind(draw));
    Bytes record(cells);
    record.resize(254, ' ');
    data += record + "\r\n";
  }
  return data;
}

// The kind lines the data must give, as "name count" pairs in order.
std::map<Bytes, long> countsOf(const Bytes& data) {
  std::map<Bytes, long> counts;
  for (size_t at = 0; at + 256 <= data.size(); at += 256) ++counts[data.substr(at + 8, 6)];
  return counts;
}

// "name count" lines from the report's kind lines "[" field "]" count ...
Bytes countsInReport(const Bytes& report) {
  std::istringstream lines(report);
  Bytes line, pairs;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] != '[') continue;
    pairs +=
        Bytes(trimBlanks(line.substr(1, 10))) + " " + Bytes(trimBlanks(line.substr(12, 10))) + "\n";
  }
  return pairs;
}

Bytes expectedSection(const Bytes& data) {
  Bytes pairs;
  for (const auto& [name, count] : countsOf(data)) {
    pairs += Bytes(trimBlanks(name)) + " " + std::to_string(count) + "\n";
  }
  return pairs;
}

constexpr char kRProgram[] =
    "x <- readLines(\"data.txt\")\n"
    "k <- table(substr(x, 9, 14))\n"
    "o <- order(names(k), method = \"radix\")\n"
    "writeLines(paste(trimws(names(k)[o]), as.integer(k)[o]), \"ref.txt\")\n";

Bytes readHostFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Lines of a results file up to `lines` of them or `bytes` bytes, whichever comes first.
void writeResultsFile(const std::filesystem::path& path, long lines, long bytes) {
  std::ofstream out(path, std::ios::binary);
  const Bytes words = platform::toBytes(u"ﾃﾞｰﾀ種類 頻度 ﾊﾟｰｾﾝﾄ 度数分布 ");
  for (long n = 0; n < lines && out.tellp() < bytes; ++n)
    out << n << " " << words << n % 997 << "\r\n";
}

// The results viewer on data.txt of the current folder, as the user has it.
class ViewerRun {
 public:
  ViewerRun() {
    startSpeakingProgram();
    session_ = std::make_unique<platform::host::Session>();
    session_->start([] {
      frmKEKKA().Show();
      frmKEKKA().Text1.setText(u"data.txt");
    });
  }
  double press(platform::ui::CommandButton& (*button)()) {
    auto start = Clock::now();
    session_->click(button());
    return secondsSince(start);
  }
  ~ViewerRun() { session_->end(); }

 private:
  std::unique_ptr<platform::host::Session> session_;
};

platform::ui::CommandButton& loadButton() {
  return frmKEKKA().Command9;
}
platform::ui::CommandButton& saveButton() {
  return frmKEKKA().Command2;
}

void printAgainstCp(const std::string& name, const std::vector<double>& ours,
                    const std::vector<double>& cp) {
  const double o = median(ours), r = median(cp);
  std::printf("%-26s %9.3f %9s %8.3f %8s %8s %11.2f %6.1fx %s\n", name.c_str(), o, "-", r, "-", "-",
              o / r, kViewerTarget, o <= kViewerTarget * r ? "met" : "MISSED");
}

constexpr long kScrolledFileBytes = 50'000'000;
constexpr int kLineKeys = 100;
constexpr double kScrollingWindowsTarget = 2.0;  // in medians of the headless host

// The viewer on data.txt, loaded by its button, the caret put in its text as the user tabs there.
void loadIntoResultsViewer() {
  startSpeakingProgram();
  frmKEKKA().Show();
  frmKEKKA().Text1.setText(u"data.txt");
  frmKEKKA().Command9.onClick();
  frmKEKKA().RichTextBox1.SetFocus();
}

// Down through the first lines, to the end, up through the last lines, back to the start and down
// again: the caret ends kLineKeys lines down.
std::vector<UserKey> readingKeys() {
  const UserKey down{"Down", Qt::Key_Down};
  std::vector<UserKey> keys(kLineKeys, down);
  keys.push_back({"Ctrl+End", Qt::Key_End, Qt::ControlModifier});
  keys.insert(keys.end(), kLineKeys, {"Up", Qt::Key_Up});
  keys.push_back({"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier});
  keys.insert(keys.end(), kLineKeys, down);
  return keys;
}

}  // namespace

std::vector<Case> kindCountCases() {
  Case c{"kind count 1e6, 1000 kinds",
         {8, 6},
         kindTable,
         [] {
           KindCountJob job{platform::fileSystem().CurDir(), true, {1}, 1, kRecords};
           if (writeKindCounts(job) != KindCountEnd::kDone)
             throw std::runtime_error("the count did not end");
         },
         expectedSection,
         [](const Bytes& expected, const Bytes& result) {
           return result.starts_with(platform::toBytes(u"ﾃﾞｰﾀ頻度集計\r\n")) &&
                  countsInReport(result) == expected;
         },
         Reference::kR,
         0.25};
  c.resultFile = "KEKKA.TXT";
  c.rProgram = kRProgram;
  c.agreesWithReference = [](const Bytes& result, const Bytes& reference) {
    return countsInReport(result) == reference;
  };
  c.cpTarget = 5.0;
  return {c};
}

bool runResultsViewerCases(const std::string& filter) {
  const std::string name = "results viewer 1e6 lines";
  if (name.find(filter) == std::string::npos) return true;
  Workspace space;
  writeResultsFile(space / "data.txt", kRecords, std::numeric_limits<long>::max());
  const Bytes original = readHostFile(space / "data.txt");
  std::vector<double> load, save, copy;
  bool same = true;
  for (int i = 0; i < kRuns; ++i) {
    {
      ViewerRun viewer;
      load.push_back(viewer.press(loadButton));
      save.push_back(viewer.press(saveButton));
    }
    same = same && readHostFile(space / "data.txt") == original;
    std::optional<double> cp = timeCommand("cp data.txt ref.txt");
    if (!cp) return false;
    copy.push_back(*cp);
  }
  printAgainstCp("results viewer load 1e6", load, copy);
  printAgainstCp("results viewer save 1e6", save, copy);
  if (!same) std::printf("%-26s the saved file differs from the loaded one: WRONG\n", "");
  std::fflush(stdout);
  return same;
}

bool runResultsScrollingCases(const std::string& filter) {
  const std::string name = "results viewer 50MB read through";
  if (name.find(filter) == std::string::npos) return true;
  Workspace space;
  writeResultsFile(space / "data.txt", std::numeric_limits<long>::max(), kScrolledFileBytes);
  const std::vector<UserKey> keys = readingKeys();
  std::vector<double> headless, windows;
  bool read = true;
  const Text text = platform::toText(readHostFile(space / "data.txt"));
  size_t lineAfterTheKeys = 0;
  for (int n = 0; n < kLineKeys; ++n) lineAfterTheKeys = text.find(u"\r\n", lineAfterTheKeys) + 2;
  auto checkRead = [&] {
    const auto& box = frmKEKKA().RichTextBox1;
    read = read && box.Text() == text && box.SelStart() == static_cast<int>(lineAfterTheKeys);
  };
  for (int i = 0; i < kRuns; ++i) {
    headless.push_back(runHeadlessWithKeys(loadIntoResultsViewer, keys, checkRead));
    windows.push_back(runInWindowsWithKeys(loadIntoResultsViewer, keys, checkRead));
  }
  const double h = median(headless), w = median(windows);
  std::printf("%-38s %8.3f %8.3f %7s %7s %7s  %-21s %-21s %-16s %9s %s\n", name.c_str(), h, w, "-",
              "-", "-", "-", "-", judged({w / h}, kScrollingWindowsTarget).c_str(), "-",
              read ? "right" : "WRONG");
  std::fflush(stdout);
  return read;
}

}  // namespace zob::bench
