#include "harness.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/files/file_system.h"
#include "platform/ui/runtime.h"
#include "program_hosts.h"
#include "shell/program.h"
#include "shell/start_up.h"
#include "storage/records.h"

namespace zob::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 5;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

Bytes readHost(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeHost(const fs::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// What the set-up wrote is on the disk before a timing starts, so that no timing pays for the
// writing of another.
void startWithIdleDisk() {
  ::sync();
}

void fsyncPath(const fs::path& path, int flags) {
  int fd = open(path.c_str(), flags);
  if (fd < 0 || fsync(fd) != 0) throw std::runtime_error("cannot fsync " + path.string());
  close(fd);
}

// The bytes a job wrote, kept for the durable copy.
const char kWritten[] = "written.txt";

// `cp` of what the job wrote, then the copy and its folder brought to the disk.
std::optional<double> timeDurableCopy() {
  auto start = Clock::now();
  if (std::system((std::string("cp ") + kWritten + " ref.txt").c_str()) != 0) return std::nullopt;
  fsyncPath("ref.txt", O_RDONLY);
  fsyncPath(".", O_RDONLY | O_DIRECTORY);
  return secondsSince(start);
}

const std::string kGnuSort = "LC_ALL=C sort -s -t \"$(printf '\\t')\" ";

enum class Host { kHeadless, kWindows };

struct JobRun {
  double seconds = 0;
  double peakGrowthMiB = 0;  // how far the job raised the process's peak resident memory
  bool completed = false;
};

// One run of the job on a fresh copy of the table, the program started on it by `host`.
JobRun runJob(const Case& c, Host host, const Workspace& space) {
  fs::copy_file(space / "data.txt", space / "t.txt", fs::copy_options::overwrite_existing);
  writeHost(space / "Kt.txt", itemFile(c.itemWidths));
  if (c.resultFile != "t.txt") fs::remove(space / c.resultFile);
  startWithIdleDisk();
  platform::setFileSystem(std::make_shared<platform::FileSystem>());
  JobRun run;
  auto start = [&] {
    startFreshProgram();
    startSystem(u"t.txt");
    if (!platform::fileSystem().isOpen(kTableFile)) platform::ui::End();
    // A user asks for a job only once the program's windows are up: their first drawing belongs
    // to the start, not to the job.
    idleForAMoment();
    resetPeakMemory();
    const long residentBefore = statusKiB("VmRSS");
    auto begin = Clock::now();
    try {
      c.job();
      run.completed = true;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s: %s\n", c.name.c_str(), error.what());
    }
    run.seconds = secondsSince(begin);
    run.peakGrowthMiB = (statusKiB("VmHWM") - residentBefore) / 1024.0;
    platform::ui::End();
  };
  if (host == Host::kHeadless) {
    runHeadless(start);
  } else {
    runInWindows(start);
  }
  platform::fileSystem().Close();
  return run;
}

enum class JobResult { kRight, kWrong, kFailed };

// Runs the job once on `host` and tells whether it completed with the right result.
JobResult runJobChecked(const Case& c, Host host, const Workspace& space, const Bytes& expected,
                        std::vector<double>& seconds, double& peakGrowthMiB, Bytes& result) {
  JobRun run = runJob(c, host, space);
  seconds.push_back(run.seconds);
  peakGrowthMiB = std::max(peakGrowthMiB, run.peakGrowthMiB);
  result = readHost(space / c.resultFile);
  if (!run.completed) return JobResult::kFailed;
  return (c.agrees ? c.agrees(expected, result) : result == expected) ? JobResult::kRight
                                                                      : JobResult::kWrong;
}

// Runs a reference once; false when it failed.
bool runReference(const std::function<std::optional<double>()>& timed,
                  std::vector<double>& seconds) {
  fs::remove("ref.txt");
  startWithIdleDisk();
  std::optional<double> s = timed();
  if (s) seconds.push_back(*s);
  return s.has_value();
}

// The timings of every run of a case, the job's and the references' taken in turns, so that a
// change in the machine's load meets them all alike.
struct Timings {
  std::vector<double> headless, windows, cp, durable, sort;
  double peakGrowthMiB = 0;
  bool right = true;
  bool jobFailed = false;  // a run ended in a failure instead of its result
  bool referencesRan = true;
  Bytes lastResult;  // the job's result file of the last run
};

// The command that runs the case's own reference (GNU sort, R), if it has one.
std::optional<std::string> ownReferenceCommand(const Case& c) {
  if (c.reference == Reference::kGnuSort)
    return kGnuSort +
           (c.gnuSortKeys.empty() ? "-k1.1,1." + std::to_string(c.itemWidths[0]) : c.gnuSortKeys) +
           " data.txt -o ref.txt";
  if (c.reference == Reference::kR) return "Rscript --vanilla ref.R > /dev/null";
  return std::nullopt;
}

void keepWrittenBytes(const Case& c, const Workspace& space) {
  std::error_code missing;
  fs::copy_file(space / (c.writtenFile.empty() ? c.resultFile : c.writtenFile), space / kWritten,
                fs::copy_options::overwrite_existing, missing);
}

// Runs the job and the references in turns; the case's own reference runs last, so ref.txt
// holds its output at the end.
Timings timeCase(const Case& c, const Workspace& space, const Bytes& expected) {
  const std::optional<std::string> ownReference = ownReferenceCommand(c);
  Timings t;
  for (int i = 0; i < kRuns; ++i) {
    for (Host host : {Host::kHeadless, Host::kWindows}) {
      std::vector<double>& seconds = host == Host::kHeadless ? t.headless : t.windows;
      const JobResult result =
          runJobChecked(c, host, space, expected, seconds, t.peakGrowthMiB, t.lastResult);
      t.right = result == JobResult::kRight && t.right;
      t.jobFailed = result == JobResult::kFailed || t.jobFailed;
    }
    if (i == 0) keepWrittenBytes(c, space);
    t.referencesRan = runReference([] { return timeCommand("cp data.txt ref.txt"); }, t.cp) &&
                      runReference(timeDurableCopy, t.durable) && t.referencesRan;
    if (ownReference)
      t.referencesRan =
          runReference([&] { return timeCommand(*ownReference); }, t.sort) && t.referencesRan;
  }
  if (c.agreesWithReference && t.referencesRan)
    t.right = c.agreesWithReference(t.lastResult, readHost(space / "ref.txt")) && t.right;
  return t;
}

std::string secondsText(const std::vector<double>& seconds) {
  if (seconds.empty()) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", median(seconds));
  return text;
}

void printHeader() {
  std::printf("%-38s %8s %8s %7s %7s %7s  %-21s %-21s %-16s %9s %s\n", "job (median of 5, seconds)",
              "headless", "windows", "cp", "durable", "sort/R", "h/w in durable copies",
              "h/w in cp, sort or R", "windows/headless", "memory", "result");
}

// The job's ratios to a reference's median, headless then windows; "-" when it did not run.
std::string judgedBeside(double h, double w, const std::vector<double>& reference, double target) {
  if (reference.empty()) return "-";
  const double r = median(reference);
  return judged({h / r, w / r}, target);
}

bool runCase(const Case& c) {
  Workspace space;
  const Bytes data = c.makeData();
  writeHost(space / "data.txt", data);
  if (c.writeOtherFiles) c.writeOtherFiles(data);
  if (c.reference == Reference::kR) writeHost(space / "ref.R", c.rProgram);
  const Timings t = timeCase(c, space, c.expected(data));

  const std::vector<double>& reference = c.reference == Reference::kCopy ? t.cp : t.sort;
  const double h = median(t.headless), w = median(t.windows);
  const bool ran = t.referencesRan;
  std::printf("%-38s %8.3f %8.3f %7s %7s %7s  %-21s %-21s %-16s %6.1fMiB %s\n", c.name.c_str(), h,
              w, secondsText(t.cp).c_str(), secondsText(t.durable).c_str(),
              secondsText(t.sort).c_str(),
              ran ? judgedBeside(h, w, t.durable, c.durableTarget).c_str() : "-",
              ran ? judgedBeside(h, w, reference, c.target).c_str() : "-",
              judged({w / h}, kWindowsHostTarget).c_str(), t.peakGrowthMiB,
              t.jobFailed ? "job failed"
              : !t.right  ? "WRONG"
              : !ran      ? "reference failed"
                          : "right");
  if (c.cpTarget > 0 && ran)
    std::printf("%-38s beside cp: %s\n", "", judgedBeside(h, w, t.cp, c.cpTarget).c_str());
  std::fflush(stdout);
  return t.right && ran;
}

}  // namespace

std::string judged(const std::vector<double>& ratios, double target) {
  std::string text;
  for (double ratio : ratios) {
    char one[16];
    std::snprintf(one, sizeof one, "%s%.2f", text.empty() ? "" : "/", ratio);
    text += one;
  }
  if (target <= 0) return text;
  char verdict[32];
  std::snprintf(verdict, sizeof verdict, " %.2gx %s", target,
                *std::max_element(ratios.begin(), ratios.end()) <= target ? "met" : "MISSED");
  return text + verdict;
}

Case wholeTableJob(Case c, double durableTarget, std::string writtenFile) {
  c.durableTarget = durableTarget;
  c.writtenFile = std::move(writtenFile);
  c.cpTarget = 0;
  if (c.reference == Reference::kCopy) c.target = 0;
  return c;
}

// A line "Vm...:   N kB" of /proc/self/status, in KiB; 0 when it is not there.
long statusKiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  return 0;
}

// Starts the peak of resident memory (VmHWM) again from what is resident now.
void resetPeakMemory() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

// The item-definition file of a table whose items 0 .. n have these widths, all left-aligned.
Bytes itemFile(const std::vector<int>& widths) {
  const int last = static_cast<int>(widths.size()) - 1;
  Bytes file = "100  ' 0,bench,, " + std::to_string(last) + "\r\n";
  for (int i = 0; i <= last; ++i)
    file += std::to_string(1000 + i) + " 'item" + std::to_string(i) + ",L\r\n";
  for (int i = 0; i <= last; ++i)
    file += std::to_string(2000 + i) + " ' " + std::to_string(widths[i]) + "\r\n";
  return file;
}

Bytes randomTextTable(long count, int items, int itemWidth) {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::mt19937_64 random(20261214);
  std::uniform_int_distribution<int> letter(0, sizeof kAlphabet - 2);
  std::uniform_int_distribution<int> length(0, itemWidth);
  const Bytes tail = Bytes(kRecordDataBytes - items * itemWidth, ' ') + "\r\n";
  Bytes data;
  data.reserve(static_cast<size_t>(count) * (items * itemWidth + tail.size()));
  for (long n = 0; n < count; ++n) {
    for (int item = 0; item < items; ++item) {
      const int filled = length(random);
      for (int i = 0; i < filled; ++i) data += kAlphabet[letter(random)];
      data += Bytes(itemWidth - filled, ' ');
    }
    data += tail;
  }
  return data;
}

std::vector<std::vector<double>> numberLines(const Bytes& text) {
  std::vector<std::vector<double>> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::vector<double> numbers;
    for (double x; fields >> x;) numbers.push_back(x);
    if (!numbers.empty()) lines.push_back(std::move(numbers));
  }
  return lines;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::optional<double> timeCommand(const std::string& command) {
  auto start = Clock::now();
  int status = std::system(command.c_str());
  double seconds = secondsSince(start);
  if (status != 0) return std::nullopt;
  return seconds;
}

Workspace::Workspace() : previous_(fs::current_path()) {
  std::string pattern = (fs::temp_directory_path() / "zob_bench_XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  folder_ = pattern;
  fs::current_path(folder_);
}

Workspace::~Workspace() {
  fs::current_path(previous_);
  platform::setFileSystem(std::make_shared<platform::FileSystem>());
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

bool runCases(const std::vector<Case>& cases, const std::string& filter) {
  printHeader();
  bool allGood = true;
  for (const Case& c : cases)
    if (c.name.find(filter) != std::string::npos) allGood = runCase(c) && allGood;
  return allGood;
}

}  // namespace zob::bench
