// The sort of the table's records by one item: all records, or the designated record range.
// Three questions (confirmation, key item, direction), then the sort with the progress dialog,
// whose stop leaves the table as it was. Afterwards no record range is designated.

#include <optional>

#include "files/sort_questions.h"
#include "platform/error.h"
#include "platform/ui/runtime.h"
#include "sheet/cursor.h"
#include "sheet/range_jobs.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "shell/main_window.h"
#include "speech/frm_doe.h"
#include "speech/job_progress.h"
#include "speech/question_dialogs.h"
#include "storage/record_cache.h"
#include "storage/record_sort.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// The records kept in order and the range gone, however the sort ended.
void endSort(ProgressDialogHooks& progress) {
  progress.unloadDialog();
  hideRangeMask();
  StorageState& st = storage();
  loadPage(storage(), st.currentRecord);
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  sheet().endRecordRange();
  refreshSheet(st.currentItem);
}

}  // namespace

// A range designated from its higher end sorts the same records. The current record is written
// back first, so the sort moves its edit with it.
void MainWindow::mnuSORT_Click() {
  if (!tableOpenOrBeep()) return;
  SheetState& sh = sheet();
  StorageState& st = storage();
  const bool range = sh.rangeKind == kRecordRange;
  const long first = range ? sh.rangeFirstRecord : 1;
  const long last = range ? sh.rangeLastRecord : recordCount(storage(), kTableFile);
  const bool confirmed = confirmRecordSort(range, first, last);
  hideRangeMask();
  if (!confirmed) {
    sh.endRecordRange();
    refreshSheet(st.currentItem);
    return;
  }
  std::optional<SortKey> key = askSortKey(
      [] { return askCMsg(u"昇順ですか？\r昇順は　はい  降順の場合は いいえ を選択して下さい"); });
  if (!key) return;
  writeBackRecord();
  ProgressDialogHooks progress;
  progress.showTitle(u"並べ替え中");
  frmDOE().Timer1.setEnabled(true);
  try {
    if (std::optional<RecordBlock> records =
            existingRecords(first, last, recordCount(storage(), kTableFile)))
      sortRecords(storage(), records->first, records->last, {*key}, yieldStopRequested);
  } catch (const platform::RuntimeError&) {
    endSort(progress);
    throw;
  }
  endSort(progress);
}

}  // namespace zob
