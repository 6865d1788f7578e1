/*
 * Runs the commands on a designated range, from the question to the storage call. Each deletion,
 * insertion or erasure stores the pending input before the table is rewritten and gives up if that
 * fails; the progress dialog belongs to a hooks object and is unloaded once the storage call
 * returns. The range comes from the shared sheet state, except for record deletion, which takes
 * its bounds as arguments and leaves its question to confirmRecordDeletion. finishRangeCommand
 * clears the job and the range afterwards.
 */
#include "sheet/range_jobs.h"

#include <algorithm>
#include <cstdlib>

#include "editing/clip_file.h"
#include "platform/number/number.h"
#include "platform/ui/runtime.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "speech/job_progress.h"
#include "speech/question_dialogs.h"
#include "storage/item_restructure.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/restructure.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::Str;
using platform::Text;
using platform::ui::Beep;

// "項目 3" for one item, "項目 3から項目 5の範囲<tail>" for several (numbers with a sign place).
Text span(const Text& noun, long first, long last, const Text& tail) {
  if (first == last) return noun + Str(first);
  return noun + Str(first) + u"から" + noun + Str(last) + tail;
}

// The entry-item flags follow the items that remain after items first .. last were deleted;
// flags past the new last item keep what they held.
void closeUpEntryFlags(int first, int last, int itemsBefore) {
  // Deleting items 2 to 3 of 0 to 5 moves flag 4 to 2 and flag 5 to 3. Copying in place works
  // because kept never runs ahead of i.
  auto& flags = sheet().entryItem;
  auto [lo, hi] = std::minmax(first, last);
  int kept = 0;
  for (int i = 0; i <= itemsBefore; ++i)
    if (i < lo || i > hi) flags[kept++] = flags[i];
}

}  // namespace

// The bounds are ordered, then cut to 1 .. recordCount: 8 and 3 in a table of 5 records give 3 to
// 5, while 7 to 9 give nothing. An empty table gives nothing too, as lo is at least 1 and hi is 0.
std::optional<RecordBlock> existingRecords(long from, long to, long recordCount) {
  long lo = std::max(std::min(from, to), 1L);
  long hi = std::min(std::max(from, to), recordCount);
  if (lo > hi) return std::nullopt;
  return RecordBlock{lo, hi};
}

Text recordSpanText(long first, long last) {
  return span(u"記録", first, last, u"の範囲の記録");
}

bool confirmRecordDeletion(long first, long last) {
  Text message = recordSpanText(first, last) +
                 u"を　削除し、以後のﾃﾞｰﾀを前に詰めます。削除部はクリップファイルになります｡"
                 u"なお記録数の多い場合は時間がかかります。";
  return askOkCancel(message, u"指定範囲の記録の排除") == kAnswerOk;
}

// False means that the pending input could not be stored or that no record of the block exists;
// true means that deleteRecords ran and returned.
bool deleteExistingRecords(long from, long to) {
  if (!storePendingInput()) return false;
  std::optional<RecordBlock> block = existingRecords(from, to, recordCount(storage(), kTableFile));
  if (!block) {
    Beep();
    return false;
  }
  ClipFileHooks hooks;
  deleteRecords(storage(), block->first, block->last, hooks);
  hooks.unloadDialog();
  return true;
}

void deleteDesignatedItems() {
  SheetState& sh = sheet();
  if (storage().itemCount == 0) {
    Beep();
    return;
  }
  // Set before the question, so it stays set after a cancel until finishRangeCommand resets it.
  sh.job = Job::kDeleteItems;
  Text items = span(u"項目", sh.rangeFirstItem, sh.rangeLastItem, u"の範囲の項目");
  if (askOkCancel(items + u"　を　削除します。復活はできません。", u"項目の削除") != kAnswerOk)
    return;
  if (!storePendingInput()) return;
  ProgressDialogHooks hooks;
  // Taken before the deletion, because the flags are still numbered by the old layout.
  int itemsBefore = storage().itemCount;
  // The flags move only when the deletion ran to its end; otherwise they stay as they were.
  if (deleteItems(storage(), sh.rangeFirstItem, sh.rangeLastItem, hooks) == JobEnd::kCompleted)
    closeUpEntryFlags(sh.rangeFirstItem, sh.rangeLastItem, itemsBefore);
  hooks.unloadDialog();
}

void insertAtDesignatedItems() {
  SheetState& sh = sheet();
  sh.job = Job::kInsertItems;
  // The position and count serve the question only; insertItems gets the bounds as designated.
  // Bounds of 6 and 4 are announced as 3 items at position 4.
  int at = std::min(sh.rangeFirstItem, sh.rangeLastItem);
  int count = std::abs(sh.rangeLastItem - sh.rangeFirstItem) + 1;
  Text message = u"項目番号" + Str(at) + u"の位置に、" + Str(count) +
                 u" 項目、挿入します。挿入項目の項目幅は１、左詰め、項目名は適当な名前が付けら"
                 u"れます。操作終了後ﾒﾆｭｰのﾋｮｳﾃﾞｻﾞｲﾝ項目幅の変更等の機能で必要に応じて変更して下"
                 u"さい。";
  if (askOkCancel(message, u"項目の挿入") != kAnswerOk) return;
  if (!storePendingInput()) return;
  ProgressDialogHooks hooks;
  insertItems(storage(), sh.rangeFirstItem, sh.rangeLastItem, hooks);
  hooks.unloadDialog();
}

void eraseDesignatedBlock() {
  SheetState& sh = sheet();
  Text records = span(u"記録", sh.rangeFirstRecord, sh.rangeLastRecord, u"の範囲");
  Text items = span(u"項目", sh.rangeFirstItem, sh.rangeLastItem, u"の範囲");
  Text message = records + u"に於ける、" + items +
                 u" のデータを消去し、ブランクに置き換えます。消去部はクリップファイルになります";
  if (askOkCancel(message, u"指定範囲データ消去") != kAnswerOk) return;
  if (!storePendingInput()) return;
  ClipFileHooks hooks;
  eraseRange(storage(), sh.rangeFirstRecord, sh.rangeLastRecord, sh.rangeFirstItem,
             sh.rangeLastItem, hooks);
  hooks.unloadDialog();
  // Loaded again so that the page shows the blanks instead of the values read before the erasure.
  loadPage(storage(), storage().currentRecord);
}

void finishRangeCommand() {
  sheet().job = Job::kNone;
  // The range goes before the sheet is refreshed, so that the sheet is drawn without it.
  dropRange();
  StorageState& st = storage();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  refreshSheet(st.currentItem);
  setMainCaption();
  Form1& main = form1();
  main.txtinputbox.setText(u"");
  main.txtinputbox.SetFocus();
}

}  // namespace zob
