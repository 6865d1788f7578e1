#include "sheet/range_keys.h"

#include <cstdlib>

#include "editing/frm_hani.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "sheet/command_keys.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/move_openers.h"
#include "sheet/range_jobs.h"
#include "sheet/range_masks.h"
#include "sheet/range_reading.h"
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

namespace key = platform::ui::key;
using platform::Text;
using platform::ui::Beep;
using platform::ui::shiftMask::kAlt;
using platform::ui::shiftMask::kCtrl;
using platform::ui::shiftMask::kShift;

bool isUpDown(int keyCode) {
  return keyCode == key::kUp || keyCode == key::kDown;
}
bool isLeftRight(int keyCode) {
  return keyCode == key::kLeft || keyCode == key::kRight;
}

// The kind a start key designates; 0 for a key that starts no range.
int startedKind(int keyCode, int shift, const Text& boxText) {
  if (shift == kShift && isUpDown(keyCode)) return 1;
  if (shift == kShift && isLeftRight(keyCode) && boxText.empty()) return 1;
  if (shift == kAlt && isUpDown(keyCode)) return 2;
  if (shift == kAlt && isLeftRight(keyCode)) return 3;
  return 0;
}

void setStartRange(int kind) {
  SheetState& sh = sheet();
  const StorageState& st = storage();
  sh.rangeKind = kind;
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

void deleteRange() {
  SheetState& sh = sheet();
  switch (sh.rangeKind) {
    case 3:
      deleteDesignatedItems();
      break;
    case 2:
      sh.jobTag = u"killrecord";
      if (confirmRecordDeletion(sh.rangeFirstRecord, sh.rangeLastRecord)) {
        deleteExistingRecords(sh.rangeFirstRecord, sh.rangeLastRecord);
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
  sh.jobTag = u"insertrecord";
  insertBlankRecords(std::labs(sh.rangeLastRecord - sh.rangeFirstRecord) + 1);
  finishRangeCommand();
}

void insertItemRange() {
  insertAtDesignatedItems();
  finishRangeCommand();
}

}  // namespace

bool rangeStartKey(int keyCode, int shift, const Text& boxText) {
  int kind = startedKind(keyCode, shift, boxText);
  if (kind == 0 || !tableFileOpen()) return false;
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
  startRangeDesignation(sh.rangeFirstRecord, sh.rangeLastRecord, sh.rangeFirstItem,
                        sh.rangeLastItem);
  return sh.jobTag == u"HTYU";
}

void dropRangeForKey() {
  dropRange();
  StorageState& st = storage();
  refreshSheet(st.currentItem);
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  form1().txtinputbox.SetFocus();
}

bool rangeCommand(int keyCode, int shift) {
  int kind = sheet().rangeKind;
  if (kind == 0) return false;
  if (keyCode == key::kShift) {
    Hread();
    return true;
  }
  if (keyCode == key::kDelete) {
    deleteRange();
    return true;
  }
  if (keyCode == key::kInsert && kind != 1) {
    if (kind == 2) insertRecordRange();
    if (kind == 3) insertItemRange();
    return true;
  }
  if (kind == 3 && isLeftRight(keyCode)) {
    openItemMove(keyCode);
    return true;
  }
  if (kind == 2 && isUpDown(keyCode)) {
    openRecordMove(keyCode);
    return true;
  }
  if (kind == 1 && (isUpDown(keyCode) || isLeftRight(keyCode))) {
    openBlockJob(shift == kCtrl);
    return true;
  }
  return false;
}

}  // namespace zob
