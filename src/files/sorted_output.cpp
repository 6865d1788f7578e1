/*
 * Copies the open table into the output named in the dialog, with some or all records in key
 * order, then lets the user stay or move to the copy. sortIntoFile and sortByKeyTable both prepare
 * the output first and hand writeOutputCopy the plan made by sortedTable; the end question comes
 * only after a complete copy. The plan reads the range from the sheet state, so the range must
 * still stand when the copy starts. showSortEnd and showKeySortedTable do the redrawing as a
 * separate, later step.
 */
#include "files/sorted_output.h"

#include <algorithm>

#include "files/form_hozon.h"
#include "files/output_jobs.h"
#include "files/sort_questions.h"
#include "platform/error.h"
#include "platform/number/number.h"
#include "platform/ui/runtime.h"
#include "sheet/form1.h"
#include "sheet/range_jobs.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "speech/job_progress.h"
#include "speech/question_dialogs.h"
#include "speech/speech.h"
#include "storage/record_cache.h"
#include "storage/record_sort.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::Str;

constexpr char16_t kSortLine[] =
    u"元のﾌｧｲﾙで作業しますか。元のﾌｧｲﾙの場合 はい、並べ替えﾌｧｲﾙの場合 いいえ を押して下さい。";
constexpr char16_t kKeyTableLine[] =
    u"元のﾌｧｲﾙで作業しますか、抽出ﾌｧｲﾙにいきますか。元のﾌｧｲﾙの場合　はい　、並べ替えﾌｧｲﾙの場"
    u"合 いいえ を押して下さい。";

// What a sorted copy takes: every record of the table, those of a designated record range
// (either way round) or else all of them sorted.
TableCopy sortedTable(std::vector<SortKey> keys) {
  const SheetState& sh = sheet();
  const long count = recordCount(storage(), kTableFile);
  // Every record is copied whatever the range; only sortFirst .. sortLast change places. With 100
  // records and a range marked from 9 up to 4, records 1 to 100 go out and 4 to 9 are sorted among
  // themselves.
  TableCopy copy{
      .first = 1, .last = count, .keys = std::move(keys), .sortFirst = 1, .sortLast = count};
  if (sh.rangeKind == kRecordRange) {
    copy.sortFirst = std::min(sh.rangeFirstRecord, sh.rangeLastRecord);
    copy.sortLast = std::max(sh.rangeFirstRecord, sh.rangeLastRecord);
  }
  return copy;
}

// The direction question, said first with the title of the confirmation.
int askSortDirection(const Text& title) {
  const Text question =
      u"昇順 あ、い、う、え.　の順 ですか？\r   降順 の場合は いいえ を選択して下さい";
  Text said = question + title;
  announce(said);
  return askCMsg(question);
}

}  // namespace

SortEnd sortIntoFile() {
  const DrivePath output = outputOfNameBox();
  std::optional<PreparedOutput> prepared = prepareOutput(output, ExistingOutput::kAppendedTo);
  if (!prepared) return SortEnd::kNotWritten;
  SheetState& sh = sheet();
  const bool range = sh.rangeKind == kRecordRange;
  const bool confirmed = confirmRecordSort(range, sh.rangeFirstRecord, sh.rangeLastRecord);
  // The mask goes whichever way the question was answered, but on OK the range itself is kept,
  // because sortedTable still needs it.
  hideRangeMask();
  if (!confirmed) {
    sh.clearRange();
    sh.job = Job::kNone;
    return SortEnd::kNotConfirmed;
  }
  const Text title = range ? u"指定範囲の記録の並べ替え" : u"全記録の並べ替え";
  const std::optional<SortKey> key = askSortKey([&] { return askSortDirection(title); });
  // Unlike the declined sort above, this leaves the range and the job as they are, since the
  // dialog stays open for another try.
  if (!key) return SortEnd::kNoKey;
  ProgressDialogHooks progress;
  // A stop asked for during an earlier job could otherwise end this sort at once.
  progress.clearStopRequest();
  progress.showTitle(u"ソート中");
  bool sorted;
  try {
    sorted = writeOutputCopy(*prepared, sortedTable({*key}), yieldStopRequested);
  } catch (const platform::RuntimeError& failure) {
    progress.unloadDialog();
    reportFailedWrite(failure);
    return SortEnd::kNotWritten;
  }
  // A stopped sort skips the end question and leaves the job set; showSortEnd clears it.
  if (!sorted) return SortEnd::kStopped;
  progress.unloadDialog();
  dropRange();
  sh.job = Job::kNone;
  if (!askToStayOnTable(kSortLine)) switchToOutput(output);
  return SortEnd::kSorted;
}

void showSortEnd(SortEnd end) {
  StorageState& st = storage();
  switch (end) {
    case SortEnd::kNotConfirmed:
      refreshSheet(st.currentItem);
      setMainCaption();
      updateStatusBoxes(st.currentRecord, st.currentItem, u"");
      break;
    case SortEnd::kStopped:
      sheet().job = Job::kNone;
      showCursorPage();
      break;
    case SortEnd::kSorted:
      showTableFromStart();
      break;
    // The dialog is still open after these ends, so the table behind it is left alone.
    case SortEnd::kNotWritten:
    case SortEnd::kNoKey:
      break;
  }
}

// Runs as the window's sort does: yielding to the runtime, with no way to stop it.
bool sortByKeyTable(const std::vector<SortKey>& keys) {
  const DrivePath output = outputOfNameBox();
  std::optional<PreparedOutput> prepared = prepareOutput(output, ExistingOutput::kAppendedTo);
  if (!prepared) return false;
  try {
    // The callback answers false each time, so the copy ends by completing or by throwing, and the
    // returned value needs no look.
    writeOutputCopy(*prepared, sortedTable(keys), [] {
      platform::ui::DoEvents();
      return false;
    });
  } catch (const platform::RuntimeError& failure) {
    reportFailedWrite(failure);
    return false;
  }
  dropRange();
  sheet().job = Job::kNone;
  if (!askToStayOnTable(kKeyTableLine)) switchToOutput(output);
  return true;
}

void showKeySortedTable() {
  showTableFromStart();
  sheet().job = Job::kNone;
  dropRange();
  const StorageState& st = storage();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  setMainCaption();
}

}  // namespace zob
