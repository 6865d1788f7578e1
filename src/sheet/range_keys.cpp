#include "sheet/range_keys.h"

#include <cstdlib>

#include "editing/frm_hani.h"
#include "editing/frm_mssg.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "sheet/command_keys.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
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

namespace zob {
namespace {

namespace key = platform::ui::key;
using platform::Str;
using platform::Text;
using platform::ui::Beep;
using platform::ui::shiftMask::kAlt;
using platform::ui::shiftMask::kCtrl;
using platform::ui::shiftMask::kShift;

constexpr Text::value_type kCarriageReturn = u'\r';

bool isUpDown(int keyCode) {
  return keyCode == key::kUp || keyCode == key::kDown;
}
bool isLeftRight(int keyCode) {
  return keyCode == key::kLeft || keyCode == key::kRight;
}

long tableRecords() {
  return recordCount(kTableFile);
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
    sh.rangeLastRecord = tableRecords();
  }
}

// A range that cannot be moved at all: dropped with its mask.
void refuseMove() {
  Beep();
  dropRange();
  refreshSheet(storage().currentItem);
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

void moveItemRange(int keyCode) {
  SheetState& sh = sheet();
  StorageState& st = storage();
  orderPair(sh.rangeFirstItem, sh.rangeLastItem);
  if (sh.rangeFirstItem == 0 && sh.rangeLastItem >= st.itemCount - 2) {
    refuseMove();
    return;
  }
  sh.jobTag = u"moveitem";
  if (keyCode == key::kLeft) {
    if (sh.rangeFirstItem <= 0) return Beep();
    sheet().movePoint = sh.rangeFirstItem <= 2 ? 1 : sh.rangeFirstItem - 1;
  } else {
    if (sh.rangeLastItem + 2 > st.itemCount) return Beep();
    sheet().movePoint = sh.rangeLastItem + 2;
  }
  st.currentItem = static_cast<int>(sheet().movePoint);
  FrmMSSG& form = showMoveForm(
      u"項目の移動",
      u"一連の項目（マスク範囲の項目）を移動します。左右矢印キーで、移動点項目を指定して下さい。"
      u"今の移動点項目にある項目は、移動された項目の後に、連なり、移動後の空白になった部分は、"
      u"詰められます。CRキーで項目の移動が実行。中止の場合はESCを。",
      u"移動項目：項目" + Str(sh.rangeFirstItem) + u"～　項目" + Str(sh.rangeLastItem) +
          u" を　項目" + Str(st.currentItem) + u"の前に",
      Text(u"項目移動実行") + kCarriageReturn + u"CR");
  redrawRangeMasks();
  form.Text2.SetFocus();
}

void moveRecordRange(int keyCode) {
  SheetState& sh = sheet();
  StorageState& st = storage();
  long n = tableRecords();
  bool up = keyCode == key::kUp;
  if ((up && sh.rangeFirstRecord < 2) || (!up && sh.rangeLastRecord > n - 2)) return Beep();
  if (sh.rangeLastRecord >= n - 2 && sh.rangeFirstRecord == 1) return refuseMove();
  sh.jobTag = u"moverecord";
  orderPair(sh.rangeFirstRecord, sh.rangeLastRecord);
  if (up) {
    if (sh.rangeFirstRecord <= 1) return Beep();
    sheet().movePoint = sh.rangeFirstRecord <= 2 ? 1 : sh.rangeFirstRecord - 1;
  } else {
    if (sh.rangeLastRecord > n) return Beep();
    sheet().movePoint = sh.rangeLastRecord >= n - 2 ? sh.rangeLastRecord : sh.rangeLastRecord + 2;
  }
  st.currentRecord = sheet().movePoint;
  FrmMSSG& form = showMoveForm(
      u"記録の移動",
      u"一連の記録を移動します。上下矢印キーで、記録移動点を指定して下さい。今の移動点にある記録"
      u"は、移動された記録の後に、連なり、移動後の空白になった部分は、詰められます。CRキーで記録"
      u"の移動が実行。中止の場合はESCを。",
      u"移動記録：記録" + Str(sh.rangeFirstRecord) + u"～" + Str(sh.rangeLastRecord) +
          u" を　記録" + Str(st.currentRecord) + u"の前に",
      u"記録移動実行CR");
  sheet().movePoint = st.currentRecord;
  loadPage(st.currentRecord);
  refreshSheet(st.currentItem);
  redrawRangeMasks();
  form.Text2.SetFocus();
  form1().setEnabled(false);
}

Text plain(long n) {
  return platform::Trim(Str(n));
}

void copyOrMoveBlock(int shift) {
  SheetState& sh = sheet();
  StorageState& st = storage();
  bool move = shift == kCtrl;
  sh.jobTag = move ? u"move" : u"copy";
  orderPair(sh.rangeFirstItem, sh.rangeLastItem);
  st.currentItem = sh.rangeFirstItem;
  st.currentRecord = sh.rangeFirstRecord;
  Text guide =
      u"記録" + Str(sh.rangeFirstRecord) + u"から" + u"記録" + Str(sh.rangeLastRecord) +
      u"　の範囲の、項目" + Str(sh.rangeFirstItem) + u"から" + Str(sh.rangeLastItem) +
      (move ? u"（マスク範囲）の項目ﾃﾞｰﾀを移動します。←→ｷｰで緑のマスクを動かし移動点を指定して"
              u"下さい｡移動先範囲がﾜｰｸｼｰﾄからあふれた場合､あふれ部分は無くなります。又､各ﾃﾞｰﾀは"
              u"移動先の項目幅に従います（移動先の項目幅が小さい場合はあふれ部分は無くなります）."
            : u"（マスク範囲）の項目ﾃﾞｰﾀをｺﾋﾟｰします。←→ｷｰで緑のマスクを動かし移動点を指定して"
              u"下さい｡ｺﾋﾟｰ先範囲がﾜｰｸｼｰﾄからあふれた場合､あふれ部分は無くなります。又､各ﾃﾞｰﾀは"
              u"ｺﾋﾟｰ先の項目幅に従います（ｺﾋﾟｰ先の項目幅が小さい場合はあふれ部分は無くなります）.");
  Text cells = plain(sh.rangeFirstRecord) + u"・" + plain(sh.rangeFirstItem) + u"を" +
               plain(st.currentRecord) + u"・" + plain(st.currentItem);
  Text summary =
      move ? u"ﾃﾞｰﾀ移動：行/列:" + cells + u"に移動" : u"ﾃﾞｰﾀｺﾋﾟｰ：行/列:" + cells + u"にｺﾋﾟ-";
  FrmMSSG& form = showMoveForm(move ? u"ﾃﾞｰﾀ移動" : u"ﾃﾞｰﾀｺﾋﾟ-", guide, summary,
                               Text(move ? u"ﾃﾞｰﾀ移動" : u"ﾃﾞｰﾀｺﾋﾟｰ") + kCarriageReturn + u"CR");
  form.Text2.SetFocus();
  sheet().movePoint = st.currentRecord;
  loadPage(st.currentRecord);
  refreshSheet(st.currentItem);
  redrawRangeMasks();
  form.Text2.SetFocus();
}

}  // namespace

FrmMSSG& showMoveForm(const Text& caption, const Text& guide, const Text& summary,
                      const Text& runCaption) {
  FrmMSSG& form = frmMSSG();
  form.Label1.setCaption(guide);
  form.Text1.setText(summary);
  form.setCaption(caption);
  form.Command1.setCaption(runCaption);
  form.Command2.setCaption(u"中止(ESC)");
  form.Show();
  return form;
}

bool rangeStartKey(int keyCode, int shift, const Text& boxText) {
  int kind = startedKind(keyCode, shift, boxText);
  if (kind == 0 || !tableFileOpen()) return false;
  StorageState& st = storage();
  if (st.currentRecord > tableRecords()) {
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
    moveItemRange(keyCode);
    return true;
  }
  if (kind == 2 && isUpDown(keyCode)) {
    moveRecordRange(keyCode);
    return true;
  }
  if (kind == 1 && (isUpDown(keyCode) || isLeftRight(keyCode))) {
    copyOrMoveBlock(shift);
    return true;
  }
  return false;
}

}  // namespace zob
