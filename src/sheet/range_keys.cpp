/*
 * Starts a range at the cursor and runs the delete and insert commands on a range already set.
 * startRange fills the range variables in the shared SheetState and hands them to
 * startRangeDesignation. deleteRange, insertRecordRange and insertItemRange then work from those
 * variables and close with finishRangeCommand. dropRangeForKey gives the range up instead and
 * returns to the cell box.
 */
#include "sheet/range_keys.h"

#include <cstdlib>

#include "editing/frm_hani.h"
#include "platform/ui/runtime.h"
#include "sheet/command_keys.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/range_jobs.h"
#include "sheet/range_masks.h"
#include "sheet/range_start.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "speech/frm_ok.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::ui::Beep;

void setStartRange(int kind) {
  SheetState& sh = sheet();
  const StorageState& st = storage();
  sh.rangeKind = kind;
  // Both corners start on the cursor's cell, and the kinds below widen one axis. With the cursor
  // on record 7, item 2, kind 2 gives records 7 to 7 and items 0 to itemCount.
  sh.rangeFirstRecord = sh.rangeLastRecord = st.currentRecord;
  sh.rangeFirstItem = sh.rangeLastItem = st.currentItem;
  if (kind == 2) {
    sh.rangeFirstItem = 0;
    sh.rangeLastItem = st.itemCount;
  }
  if (kind == 3) {
    sh.rangeFirstRecord = 1;
    sh.rangeLastRecord = tableRecords(storage());
  }
}

}  // namespace

void deleteRange() {
  SheetState& sh = sheet();
  switch (sh.rangeKind) {
    case kItemRange:
      deleteDesignatedItems();
      break;
    case kRecordRange:
      sh.job = Job::kDeleteRecords;
      if (confirmRecordDeletion(sh.rangeFirstRecord, sh.rangeLastRecord)) {
        deleteExistingRecords(sh.rangeFirstRecord, sh.rangeLastRecord);
        // ID auto mode is switched off only after a confirmed deletion; finishRangeCommand runs
        // after a refusal too.
        sh.idAutoUpdate = 0;
      }
      break;
    default:
      eraseDesignatedBlock();
  }
  finishRangeCommand();
}

void insertRecordRange() {
  SheetState& sh = sheet();
  if (!storePendingInput()) return;
  sh.job = Job::kInsertRecords;
  // The bounds may still stand in descending order, hence labs, and both ends count: 8 to 5
  // inserts 4 records.
  insertBlankRecords(std::labs(sh.rangeLastRecord - sh.rangeFirstRecord) + 1);
  finishRangeCommand();
}

void insertItemRange() {
  insertAtDesignatedItems();
  finishRangeCommand();
}

bool startRange(int kind) {
  if (!tableFileOpen()) return false;
  StorageState& st = storage();
  if (st.currentRecord > tableRecords(storage())) {
    Beep();
    return false;
  }
  if (sheet().displayKind == 1) {
    msgOK(u"個別記録表示中は範囲の指定は出来ません", u"注意");
    return false;
  }
  writeBackRecord();
  setStartRange(kind);
  frmHANI().Label6.setCaption(u"どこまで？(ｶ-ｿﾙ移動+CR)");
  SheetState& sh = sheet();
  // The shared range variables go in by reference, so the ordering and clamping done for the mask
  // stay in them.
  startRangeDesignation(sh.rangeFirstRecord, sh.rangeLastRecord, sh.rangeFirstItem,
                        sh.rangeLastItem);
  return sh.job == Job::kRangeDesignation;
}

void dropRangeForKey() {
  dropRange();
  StorageState& st = storage();
  refreshSheet(st.currentItem);
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  form1().txtinputbox.SetFocus();
}

}  // namespace zob
