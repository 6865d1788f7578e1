#pragma once
// Whole-table jobs on records: inserting blank records, deleting records and blanking a block
// of cells. Each rebuilds the table through the work files of table_swap.h, so a stop, an error
// or a crash leaves the table wholly old or wholly new. Bytes after the last whole record (a
// record cut short) stay behind the records, as they were.
//
// A job talks to its surroundings only through JobHooks: the progress dialog, the runtime's
// event loop, speech, the message dialog and the clip file. The base class does nothing (and
// never asks to stop), which is what a job run without any screen needs. Every job clears the
// stop request when it starts, so a stop left over from an earlier job cannot end it unseen.
//
// Each job expects the table's data file open as #1 with the current record written back; it
// leaves #1 open on the table, the cursor within record 1 .. record count + 1 and the page
// loaded around it (resetTableModel). The caller then ends the job on the screen: clears the
// range and the job, unloads the progress dialog, renews the caption, redraws. File
// failures are thrown as platform::RuntimeError with the table as it was, still open as #1, and
// no work file left behind; only a failure between the two renames of a data and definition
// file pair leaves its journal, so that the next open of the table finishes the swap. Item
// numbers outside 0 .. itemCount raise RuntimeError 9. Each job works on the table it is given.

#include <functional>
#include <string_view>

#include "storage/open_table.h"

namespace zob {

class JobHooks {
 public:
  virtual ~JobHooks() = default;
  // Sets the stop request back to "not asked".
  virtual void clearStopRequest() {}
  // The progress dialog's title, shown before the first record.
  virtual void showTitle(const Text&) {}
  // The progress dialog's label (" 40%完了").
  virtual void showProgress(const Text&) {}
  // The progress dialog's other label: a record just written, as a sign of life.
  virtual void showWrittenRecord(const Text&) {}
  // Lets the runtime deliver pending events; true when the user has asked the job to stop.
  virtual bool yieldStopRequested() { return false; }
  // Speaks a text as a paced announcement.
  virtual void announce(const Text&) {}
  // Gives the words just announced time to be heard: waits `seconds` when speech is on.
  virtual void pauseForSpeech(double /*seconds*/) {}
  // Beeps and shows the message dialog.
  virtual void reportMessage(const Text& /*message*/, const Text& /*title*/) {}
  // Copies the block (records and items, each pair in order) to the clip file before it is
  // deleted or blanked; true when the user stopped that.
  virtual bool clipFileStopped(long /*firstRecord*/, long /*lastRecord*/, int /*firstItem*/,
                               int /*lastItem*/) {
    return false;
  }
};

enum class JobEnd {
  kCompleted,  // the table was replaced
  kStopped,    // the user stopped it; the table is unchanged
  kRefused,    // nothing to do or not allowed; the table is unchanged
};

// The progress of a job over its records: the title at once, then for each record the label
// whenever the rounded percentage reaches another multiple of ten.
class JobProgress {
 public:
  JobProgress(JobHooks& hooks, const Text& title);
  // Before a record: p = 100 * done / total, rounded half to even, shown as Str(p) & "%完了"
  // when it is a multiple of ten; then yields. True when the job must stop.
  bool step(double done, double total);
  // Before a record that counts for no percentage: yields only.
  bool yieldOnly() { return hooks_.yieldStopRequested(); }

 private:
  void showPercent(double done, double total);

  JobHooks& hooks_;
  long shownPercent_ = -1;  // none shown yet
  // Steps of quietTotal_ from quietFrom_ to before quietUntil_ reach no further multiple of ten.
  double quietTotal_ = 0;
  double quietFrom_ = 0;
  double quietUntil_ = 0;
};

// Inserts the whole part of `count` blank records in front of the current record (after the
// last one when the cursor is on the line past the end). Announces Str(count) &
// "業挿入されました。" when done. The caller switches ID auto numbering off.
JobEnd insertRecords(OpenTable& table, double count, JobHooks& hooks);

// The k-th record (1-based) of a run that a job writes, made from the record it takes the place
// of (254 data bytes; blanks where there was none, and for every inserted record).
using RunRecord = std::function<Bytes(long k, std::string_view old)>;

// Rewrites the table with a run of `count` records from record `first` (1 .. ): inserted in
// front of it, or written over records first .. first + count - 1, adding records past the end
// (blank ones between the last record and `first`). `title` heads the progress dialog, whose
// label counts every record of the new table. `beforeCommit` runs once the whole run is made and
// before the table is replaced. A stop, or a failure thrown by `make` or `beforeCommit`, leaves
// the table as it was.
JobEnd writeRecordRun(
    OpenTable& table, long first, long count, bool insert, const Text& title, const RunRecord& make,
    JobHooks& hooks, const std::function<void()>& beforeCommit = [] {});

// Deletes records fromRec .. toRec (either order) after the clip file holds them. The cursor
// then stays within 1 .. the new record count.
JobEnd deleteRecords(OpenTable& table, long fromRec, long toRec, JobHooks& hooks);

// Blanks items fromItem .. toItem of records fromRec .. toRec (each pair in either order) after
// the clip file holds them; the bytes after the last item stay as they are. Records past the
// end of the table are not made. A stop leaves every record as it was.
JobEnd eraseRange(OpenTable& table, long fromRec, long toRec, int fromItem, int toItem,
                  JobHooks& hooks);

}  // namespace zob
