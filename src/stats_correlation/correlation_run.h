#pragma once
// The frame that the runs of the correlation window (frm_rp.h) share, and the seam through which
// the window hands a run its job. The window gathers what the user chose (CorrelationChoice) and
// calls runCorrelationJob with the job it serves; the frame opens KEKKA.TXT, writes the
// header (the job's title, "ﾌｧｲﾙ名:" and the table's path, the date and, from column 15, the
// time), shows the help viewer as the run's progress display with its buttons off, and calls the
// job, which writes its report through CorrelationRun. Then:
// - the job done: the file closed, otherPath set to it, the job cleared, the viewer showing
//   the whole file under its path with its buttons on and the focus in its box, after the job's
//   closing words, if it has them, are said; or, for a job that does not show its results, the
//   file closed, the viewer closed and endJob keeping the range;
// - the job stopped: the viewer closed, "強制終了!!" written, the file closed, endJob keeping the
//   range (or, for a job whose window ends the job itself when it stops it, a beep and nothing
//   more);
// - the job's data refused (the job told why): the same without "強制終了!!";
// - a results file that cannot be opened or written (a job's writes throw platform::RuntimeError,
//   as does a failed read of the table): a beep and "ディスクエラーです", the file closed, the
//   viewer closed, endJob keeping the range. The table is never written.

#include <functional>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/text/encoding.h"
#include "sheet/job.h"

namespace zob {

using platform::Text;

// What the user chose in the window, read when the run starts.
struct CorrelationChoice {
  std::vector<int> group1;  // items marked "1", in item order
  std::vector<int> group2;  // items marked "2", in item order
  bool check1 = false;      // Check1 ticked: group 1 against group 2
  bool check2 = false;      // Check2 ticked (the Pearson matrix: the values as they are)
  long firstRecord = 1;     // the designated record range, else the whole table (1 .. count)
  long lastRecord = 0;
};

// What a job writes to and reports through while it runs.
class CorrelationRun {
 public:
  // One Print # statement into the results file; a failure throws platform::RuntimeError.
  void print(const std::vector<platform::PrintItem>& items);
  void print(const Text& line) { print(std::vector<platform::PrintItem>{line}); }
  // Lets pending clicks and keys be handled: the stop button among them.
  void yield();
  // The stop asked for: the job is kStop (the window's cancel or its close box).
  bool stopRequested() const;
  // The viewer shows this text alone, and it is announced (paced).
  void progress(const Text& text);
  // The viewer shows this text alone; nothing is said.
  void show(const Text& text);
  // Announced (paced).
  void say(const Text& text);

  // The run's start as the header gives it.
  Text date;
  Text time;
};

enum class CorrelationEnd { kDone, kStopped, kDataRefused, kFileFault };

struct CorrelationJob {
  Job job;                // the job that runs it
  const char16_t* title;  // the report's first line and the viewer's caption while it runs
  // KEKKA.TXT where the window's Label4 says, rather than in the results-folder dialog's folder.
  bool pathInLabel4;
  std::function<CorrelationEnd(const CorrelationChoice&, CorrelationRun&)> run;
  // The viewer's caption while the job runs; none: the title.
  const char16_t* progressCaption = nullptr;
  // The designated range of any kind gives the run's records, not only a range of records.
  bool rangeOfAnyKind = false;
  // The job done, the viewer shows the whole results file; else it closes.
  bool showsResults = true;
  // Said, after the speech's pause, when the results of a done job are shown; none: nothing.
  const char16_t* closing = nullptr;
  // Stopped, the job beeps and leaves the job kStop: its window's cancel has ended the job
  // on the sheet already.
  bool stopLeftToWindow = false;
};

// A window's flag that a run is under way, set for a scope and cleared however the run ends.
struct RunningFlag {
  explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~RunningFlag() { flag_ = false; }
  RunningFlag(const RunningFlag&) = delete;
  RunningFlag& operator=(const RunningFlag&) = delete;
  bool& flag_;
};

// The records a run covers: those of the designated record range, or with rangeOfAnyKind the
// record bounds of a range of any kind; without one every record of the table.
void chooseRunRecords(CorrelationChoice& choice, bool rangeOfAnyKind);

// Runs the job into the results file at `path`, emptied first when `fresh`; kFileFault when the
// file could not be opened or written (told).
CorrelationEnd runCorrelationJob(const CorrelationJob& job, const CorrelationChoice& choice,
                                 const Text& path, bool fresh);

}  // namespace zob
