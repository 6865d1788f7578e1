#pragma once
// Timing of whole-table jobs as the program runs them, beside reference commands on the same data.
//
// Each case builds a table (its data file and item-definition file) in a fresh temporary folder,
// which becomes the current folder. A run puts the case's data in the table, starts the program
// with the table on its command line (the main window opens on it) and times the job, run there
// as an event handler with the program's own yield to the interface, on each host: the headless
// host as a key script drives it, and the window host (on Qt's offscreen platform when no display
// is given). The reference commands write ref.txt in the same folder: `cp` of data.txt, a durable
// copy (`cp`, then fsync of the copy and of the folder, as the jobs make their results last) of
// the bytes the job writes and, for a sort, GNU sort of data.txt. Every timing is the median of
// five runs; each run's result is checked against the bytes the job must give. Each job is judged
// beside the durable copy, beside its own reference, and on the window host beside the headless
// one.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/encoding.h"

namespace zob::bench {

using platform::Bytes;

// What a job is set beside besides the durable copy: `cp` of the table, GNU sort for the sorts, an
// R program for the statistics.
enum class Reference { kCopy, kGnuSort, kR };

// The most the window host may take of a job, in medians of the headless host: what a job does
// per record does not depend on the host.
constexpr double kWindowsHostTarget = 1.10;

struct Case {
  std::string name;
  std::vector<int> itemWidths;
  std::function<Bytes()> makeData;                   // the whole data file
  std::function<void()> job;                         // runs in the program, on the open table
  std::function<Bytes(const Bytes& data)> expected;  // the data file the job must leave
  // Whether a result agrees with the expected bytes; empty: byte for byte.
  std::function<bool(const Bytes& expected, const Bytes& result)> agrees;
  Reference reference;
  double target;  // the most the job's median may take, in medians of the reference; 0: none
  // The file in the table's folder whose bytes are checked; any other than the table is removed
  // before each run.
  std::string resultFile = "t.txt";
  // Writes, beside the data file, the other files the job reads (a second table); empty: none.
  std::function<void(const Bytes& data)> writeOtherFiles = nullptr;
  // For Reference::kR: the program Rscript runs in the table's folder; it reads data.txt and
  // writes its figures to ref.txt.
  std::string rProgram = {};
  // Whether the job's result file agrees with the figures the reference wrote to ref.txt; empty:
  // not compared.
  std::function<bool(const Bytes& result, const Bytes& reference)> agreesWithReference = nullptr;
  // The most the job's median may take in medians of `cp`, besides `target`; 0: none.
  double cpTarget = 0;
  // For Reference::kGnuSort: its key options (LC_ALL=C, the line one field); empty: the first
  // item's bytes, ascending.
  std::string gnuSortKeys = {};
  // The most the job may take in medians of the durable copy of the bytes it writes; 0: none.
  double durableTarget = 0;
  // The file in the table's folder holding the bytes the job writes, which the durable copy
  // copies; empty: resultFile.
  std::string writtenFile = {};
};

// The most a whole-table job may take in durable copies of the bytes it writes.
constexpr double kWholeTableTarget = 1.0;

// The case of a job that writes a whole table or a file of its size, judged beside the durable
// copy of what it writes, the bytes of `writtenFile` (empty: its result file), and no longer
// beside `cp`, which leaves its bytes short of the disk.
Case wholeTableJob(Case c, double durableTarget = kWholeTableTarget, std::string writtenFile = {});

// A data file of `count` records of `items` cells `itemWidth` bytes wide: letters and digits at
// random, each cell filled to a random length and padded with blanks; the same bytes every run.
Bytes randomTextTable(long count, int items, int itemWidth);

// Helpers for cases that are not table jobs.
// The item-definition file of a table whose items 0 .. n have these widths, all left-aligned.
Bytes itemFile(const std::vector<int>& widths);
// A line "Vm...:   N kB" of /proc/self/status, in KiB; 0 when it is not there.
long statusKiB(const std::string& field);
// Starts the peak of resident memory (VmHWM) again from what is resident now.
void resetPeakMemory();
double median(std::vector<double> values);
// Ratios of a job's medians to a reference's, "h/w" or one alone, and with a target (0: none)
// whether the largest kept within it: "met" or "MISSED".
std::string judged(const std::vector<double>& ratios, double target);
// The numbers of each line of a text that holds any, read as far as they go.
std::vector<std::vector<double>> numberLines(const Bytes& text);
// Runs a shell command in the current folder; its time in seconds, or nothing when it failed.
std::optional<double> timeCommand(const std::string& command);
// A temporary folder that is the current folder (and so the program's start folder) while the
// object lives; removed with what it holds when the object goes.
class Workspace {
 public:
  Workspace();
  ~Workspace();
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;
  std::filesystem::path operator/(const std::string& name) const { return folder_ / name; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

// Runs the cases whose name contains `filter` on every host; false when a result was wrong or a
// reference command failed.
bool runCases(const std::vector<Case>& cases, const std::string& filter);

}  // namespace zob::bench
