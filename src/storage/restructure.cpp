/*
 * Rebuilds the table for each job by reading the old records in order and putting the new sequence
 * into a TableSwap. The order of steps matters: the stop request is cleared first, a block to be
 * deleted or blanked goes to the clip file, and then the records and the short tail are put.
 * Leaving before commit leaves the table as it was, which is how a stop works at any record. After
 * commit, resetTableModel brings the open table's state in line with the new file.
 */
#include "storage/restructure.h"

#include <algorithm>
#include <utility>

#include "platform/number/number.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/table_swap.h"

namespace zob {

// The hooks are kept by reference and must outlive this object.
JobProgress::JobProgress(JobHooks& hooks, const Text& title) : hooks_(hooks) {
  hooks_.showTitle(title);
}

// The quiet range holds for one total and from quietFrom_ on, so another total or a step backwards
// is worked out afresh.
bool JobProgress::step(double done, double total) {
  // Most records change no label: those are only yielded for.
  if (!(total == quietTotal_ && done >= quietFrom_ && done < quietUntil_)) showPercent(done, total);
  return hooks_.yieldStopRequested();
}

void JobProgress::showPercent(double done, double total) {
  const long p = platform::CLng(100 * done / total);
  if (p % 10 == 0 && p != shownPercent_) {
    shownPercent_ = p;
    hooks_.showProgress(platform::Str(p) + u"%完了");
  }
  quietTotal_ = total;
  quietFrom_ = done;
  // Leaves the quiet range empty for the early return below, so the next step is worked out again.
  quietUntil_ = done;
  if (p < 0 || !(total > 0)) return;
  // The percentage cannot round up to the next multiple of ten before half a percent below it;
  // the margin keeps the division's rounding on the safe side.
  const double next = (p / 10 + 1) * 10;
  // With a total of 1000 and p at 0 the range ends just below 95: step 95 is 9.5 percent, which
  // rounds to 10 and must show its label.
  quietUntil_ = (next - 0.5) * total / 100 * (1 - 1e-9);
}

JobEnd insertRecords(OpenTable& table, double count, JobHooks& hooks) {
  const Bytes& blank = table.blankRecord;
  // Ignores both arguments, as every inserted record is the same blank one.
  auto make = [&](long, std::string_view) { return blank; };
  // The whole part of a count that is no whole number is what the loop made of it.
  JobEnd end = writeRecordRun(table, table.currentRecord, static_cast<long>(std::max(count, 0.0)),
                              true, u"行挿入中", make, hooks);
  if (end == JobEnd::kCompleted) hooks.announce(platform::Str(count) + u"業挿入されました。");
  return end;
}

// With 10 records, first 5 and count 3, inserting keeps 1 .. 4, writes the run and then keeps 5 ..
// 10; overwriting keeps 8 .. 10 after the run instead.
JobEnd writeRecordRun(OpenTable& table, long first, long count, bool insert, const Text& title,
                      const RunRecord& make, JobHooks& hooks,
                      const std::function<void()>& beforeCommit) {
  hooks.clearStopRequest();
  const Bytes& blank = table.blankRecord;
  TableReader reader(table);
  const long n = reader.count();
  first = std::max(first, 1L);
  const long before = std::min(first - 1, n);         // records kept in front of the run
  const long after = insert ? first : first + count;  // the first record kept behind it
  // Counts the records of the new table: in the case above 13 when inserting and 10 when
  // overwriting. With first 13 and count 2 both give 14, the blank records 11 and 12 included.
  const double total = insert ? std::max(first - 1, n) + count : std::max(n, first + count - 1);
  TableSwap swap(table);
  JobProgress progress(hooks, title);
  long written = 0;
  // Returns false for a stop, which is asked for before the record is written.
  auto put = [&](std::string_view record) {
    if (progress.step(++written, total)) return false;
    swap.put(record);
    return true;
  };
  for (long i = 1; i <= before; ++i)
    if (!put(reader.get(i))) return JobEnd::kStopped;
  for (long i = n + 1; i < first; ++i)
    if (!put(blank)) return JobEnd::kStopped;
  for (long k = 1; k <= count; ++k) {
    const long at = first + k - 1;
    // CR LF is cut off, so `make` sees data bytes only.
    std::string_view old =
        !insert && at <= n ? reader.get(at).substr(0, kRecordDataBytes) : std::string_view(blank);
    if (!put(make(k, old))) return JobEnd::kStopped;
  }
  for (long i = std::max(after, 1L); i <= n; ++i)
    if (!put(reader.get(i))) return JobEnd::kStopped;
  swap.putAsIs(reader.tail());
  // Runs while the old table is still in place, so that a throw from it ends the job with nothing
  // replaced.
  beforeCommit();
  swap.commit();
  resetTableModel(table);
  return JobEnd::kCompleted;
}

JobEnd deleteRecords(OpenTable& table, long fromRec, long toRec, JobHooks& hooks) {
  hooks.clearStopRequest();
  // lo and hi are references to the two parameters, which must therefore stay unchanged below.
  auto [lo, hi] = std::minmax(fromRec, toRec);
  // Comes before the swap is set up, so a stop while copying ends the job with no record written.
  if (hooks.clipFileStopped(lo, hi, 0, table.itemCount)) return JobEnd::kStopped;
  TableReader reader(table);
  const long n = reader.count();
  TableSwap swap(table);
  JobProgress progress(hooks, u"記録削除中");
  long kept = 0;
  for (long i = 1; i <= n; ++i) {
    if (progress.step(i, n)) return JobEnd::kStopped;
    if (i < lo || i > hi) swap.put(reader.get(i)), ++kept;
  }
  swap.putAsIs(reader.tail());
  swap.commit();
  // Deleting 8 .. 10 of 10 records moves a cursor at 9 to 7; with no record left it is 1. This
  // must precede resetTableModel, which loads the page around the cursor.
  table.currentRecord = std::clamp(table.currentRecord, 1L, std::max(kept, 1L));
  resetTableModel(table);
  return JobEnd::kCompleted;
}

JobEnd eraseRange(OpenTable& table, long fromRec, long toRec, int fromItem, int toItem,
                  JobHooks& hooks) {
  hooks.clearStopRequest();
  auto [firstRec, lastRec] = std::minmax(fromRec, toRec);
  auto [firstItem, lastItem] = std::minmax(fromItem, toItem);
  // The size is itemCount + 1 because item itemCount is itself valid; a bad number raises before
  // the clip file is touched.
  checkIndex(firstItem, table.itemCount + 1);
  checkIndex(lastItem, table.itemCount + 1);
  if (hooks.clipFileStopped(firstRec, lastRec, firstItem, lastItem)) return JobEnd::kStopped;
  TableReader reader(table);
  const long n = reader.count();
  TableSwap swap(table);
  JobProgress progress(hooks, u"消去中");
  const Bytes blanks(kRecordDataBytes, ' ');
  Bytes record;  // one buffer for every record changed
  for (long r = 1; r <= n; ++r) {
    bool inBlock = r >= firstRec && r <= lastRec;
    // The percentage runs against lastRec, not from the start of the block: for block 41 .. 80 the
    // first label is 60%, at record 48.
    if (inBlock ? progress.step(r, lastRec) : progress.yieldOnly()) return JobEnd::kStopped;
    if (!inBlock) {
      swap.put(reader.get(r));
      continue;
    }
    record = reader.get(r);
    // overwriteCell needs 254 bytes; a longer record keeps its length and so its CR LF.
    record.resize(std::max(record.size(), blanks.size()), ' ');
    // Each item is blanked by its own start and width, and overwriteCell stops at the end of the
    // data if an item reaches past it.
    for (int c = firstItem; c <= lastItem; ++c)
      overwriteCell(record, table.itemStart[c],
                    std::string_view(blanks).substr(0, std::max(table.itemWidth[c], 0)));
    swap.put(record);
  }
  swap.putAsIs(reader.tail());
  swap.commit();
  resetTableModel(table);
  return JobEnd::kCompleted;
}

}  // namespace zob
