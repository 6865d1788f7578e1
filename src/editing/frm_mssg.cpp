#include "editing/frm_mssg.h"

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "sheet/form1.h"
#include "sheet/frm_sheet.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "shell/program.h"
#include "speech/frm_ok.h"
#include "speech/job_progress.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/item_restructure.h"
#include "storage/record_cache.h"
#include "storage/record_moves.h"
#include "storage/records.h"

namespace zob {
namespace {

namespace key = platform::ui::key;
using platform::Str;
using platform::ui::Beep;

Text plain(long n) {
  return platform::Trim(Str(n));
}

long tableRecords() {
  return recordCount(kTableFile);
}

bool isJob(const Text& tag) {
  return sheet().jobTag == tag;
}

// Moves the point of an item or record move out of its no-move zone (the range and the place
// just after it, where the range would stay where it is) in the direction of `step`. Off the
// low end it beeps and goes on after the range; a range that reaches `highest` keeps the point
// in the zone with a beep, for Enter to refuse.
void leaveNoMoveZone(long& point, int step, long first, long last, long lowest, long highest) {
  while (point >= first && point <= last + 1) {
    if (step > 0) {
      if (last >= highest) {
        Beep();
        return;
      }
      ++point;
    } else if (--point < lowest) {
      Beep();
      point = last + 2;
    }
  }
}

// One item left or right; false (with a beep) when there is none.
bool stepItem(int step) {
  StorageState& st = storage();
  int item = st.currentItem + step;
  if (item < 0 || item > st.itemCount) {
    Beep();
    return false;
  }
  st.currentItem = item;
  if (!isJob(u"moveitem")) {
    sheet().movePoint = item;
    return true;
  }
  const SheetState& sh = sheet();
  long point = item;
  leaveNoMoveZone(point, step, sh.rangeFirstItem, sh.rangeLastItem, 0, st.itemCount - 2);
  sheet().movePoint = point;
  st.currentItem = static_cast<int>(point);
  return true;
}

// One record up or down; false (with a beep) when there is none.
bool stepRecord(int step) {
  StorageState& st = storage();
  long n = tableRecords();
  long record = st.currentRecord + step;
  if (record < 1 || (step > 0 && st.currentRecord >= n)) {
    Beep();
    return false;
  }
  if (isJob(u"moverecord")) {
    const SheetState& sh = sheet();
    leaveNoMoveZone(record, step, sh.rangeFirstRecord, sh.rangeLastRecord, 1, n);
  }
  st.currentRecord = record;
  sheet().movePoint = record;
  loadPage(record);
  return true;
}

// The cells of the block rewritten at the cursor, record by record in file #1, in an order that
// reads every source cell before anything is written over it. Cells whose destination lies past
// the last record or item are left alone; a move blanks the others before it fills the
// destination.
void copyCells(bool move) {
  const SheetState& sh = sheet();
  const StorageState& st = storage();
  long n = tableRecords();
  long rowOffset = st.currentRecord - sh.rangeFirstRecord;
  int itemOffset = st.currentItem - sh.rangeFirstItem;
  bool downwards = rowOffset > 0;
  bool rightwards = itemOffset > 0;
  for (long k = 0; k <= sh.rangeLastRecord - sh.rangeFirstRecord; ++k) {
    long r = downwards ? sh.rangeLastRecord - k : sh.rangeFirstRecord + k;
    long target = r + rowOffset;
    if (target < 1 || target > n) continue;
    Bytes source = getRecord(kTableFile, r);
    Bytes dest = rowOffset == 0 ? Bytes() : getRecord(kTableFile, target);
    Bytes& into = rowOffset == 0 ? source : dest;
    for (int j = 0; j <= sh.rangeLastItem - sh.rangeFirstItem; ++j) {
      int i = rightwards && rowOffset == 0 ? sh.rangeLastItem - j : sh.rangeFirstItem + j;
      int to = i + itemOffset;
      if (to < 0 || to > st.itemCount) continue;
      Text value = platform::Trim(platform::toText(itemBytes(source, i)));
      if (move) source = withItemValue(source, i, u"");
      into = withItemValue(into, to, value);
    }
    if (rowOffset != 0) putRecord(kTableFile, target, dest);
    if (rowOffset == 0 || move) putRecord(kTableFile, r, source);
  }
}

bool pointInRange(long first, long last) {
  long point = sheet().movePoint;
  return point >= first && point <= last;
}

// A move whose point lies in its range: the window stays for another point.
bool refusedOverlap(long first, long last) {
  if (!pointInRange(first, last)) return false;
  Beep();
  msgOK(u"移動点と移動項目範囲と重なっています", u"移動点の再設定");
  return true;
}

void showRunning(FrmMSSG& form, const Text& words) {
  Text said = speech().talkPause + words;
  announce(said);
  form.Label1.setCaption(words);
}

// The job done: the form goes, the range and its masks with it, and the cell box takes over at
// the destination.
void endMoveJob() {
  unloadFrmMSSG();
  dropRange();
  FrmSHEET& sheetForm = frmSHEET();
  sheetForm.LblPMUSK.setVisible(false);
  sheetForm.Picture2.setVisible(true);
  StorageState& st = storage();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  loadPage(st.currentRecord);
  refreshSheet(st.currentItem);
  sheet().jobTag.clear();
  Form1& main = form1();
  main.setEnabled(true);
  main.txtinputbox.setText(u"");
  main.txtinputbox.SetFocus();
}

}  // namespace

FrmMSSG::FrmMSSG() : Form("frmMSSG") {
  Text2.onKeyDown = [this](int& keyCode, int& shift) { Text2_KeyDown(keyCode, shift); };
  // Only keys count here: whatever is typed is gone at once.
  Text2.onChange = [this] {
    if (!Text2.Text().empty()) Text2.setText(u"");
  };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void FrmMSSG::design() {
  Move(0, 0, 6000, 2400);
  Label1.Move(120, 120, 5700, 1095);
  Label1.setWordWrap(true);
  Text1.Move(120, 1320, 5700, 315);
  Text1.setLocked(true);
  Text2.Move(120, 1800, 135, 315);
  Command1.Move(1800, 1740, 1815, 495);
  Command1.setDefault(true);
  Command2.Move(3720, 1740, 1815, 495);
  Command2.setCancel(true);
}

void FrmMSSG::Text2_KeyDown(int& keyCode, int& shift) {
  if (shift != 0) return;
  bool itemJob = !isJob(u"moverecord");
  bool recordJob = !isJob(u"moveitem");
  bool moved = false;
  if (itemJob && keyCode == key::kLeft) moved = stepItem(-1);
  if (itemJob && keyCode == key::kRight) moved = stepItem(1);
  if (recordJob && keyCode == key::kUp) moved = stepRecord(-1);
  if (recordJob && keyCode == key::kDown) moved = stepRecord(1);
  if (!moved) return;
  Text1.setText(describePendingJob());
  redrawRangeMasks();
  Text2.SetFocus();
}

void FrmMSSG::Command1_Click() {
  const SheetState& sh = sheet();
  ProgressDialogHooks hooks;
  if (isJob(u"moveitem")) {
    showRunning(*this, u"項目の移動実行中．．．．");
    if (refusedOverlap(sh.rangeFirstItem, sh.rangeLastItem)) return;
    sheet().jobTag = u"work";
    moveItems(sh.rangeFirstItem, sh.rangeLastItem, static_cast<int>(sheet().movePoint), hooks);
  } else if (isJob(u"moverecord")) {
    showRunning(*this, u"記録の移動実行中．．．．");
    if (refusedOverlap(sh.rangeFirstRecord, sh.rangeLastRecord)) return;
    sheet().jobTag = u"work";
    moveRecords(sh.rangeFirstRecord, sh.rangeLastRecord, sheet().movePoint, hooks);
  } else if (isJob(u"copy") || isJob(u"move")) {
    bool move = isJob(u"move");
    showRunning(*this, move ? u"ﾃﾞｰﾀ移動実行中．．．．" : u"ｺﾋﾟｰ実行中．．．．");
    copyCells(move);
  } else {
    return;
  }
  hooks.unloadDialog();
  endMoveJob();
}

// A move being written is stopped from the progress dialog, not from here.
void FrmMSSG::Command2_Click() {
  if (!isJob(u"work")) closeMoveDialog();
}

void FrmMSSG::Form_Activate() {
  Text guide = Label1.Caption();
  announce(guide);
}

FrmMSSG& frmMSSG() {
  return program().frmMSSG();
}

void unloadFrmMSSG() {
  if (program().frmMSSG.isLoaded()) program().frmMSSG.object().Unload();
}

Text describePendingJob() {
  const SheetState& sh = sheet();
  const StorageState& st = storage();
  if (isJob(u"moveitem"))
    return u"移動項目：項目" + Str(sh.rangeFirstItem) + u"～" + Str(sh.rangeLastItem) +
           u" を　項目" + Str(sheet().movePoint) + u"の前に";
  if (isJob(u"moverecord"))
    return u"移動記録：記録" + Str(sh.rangeFirstRecord) + u"～" + Str(sh.rangeLastRecord) +
           u" を　記録" + Str(sheet().movePoint) + u"の前に";
  Text cells = plain(sh.rangeFirstRecord) + u"・" + plain(sh.rangeFirstItem) + u"を" +
               plain(st.currentRecord) + u"・" + plain(st.currentItem);
  if (isJob(u"move")) return u"ﾃﾞｰﾀ移動：行/列:" + cells + u"に移動";
  return u"ﾃﾞｰﾀｺﾋﾟｰ：行/列:" + cells + u"にｺﾋﾟｰ";
}

}  // namespace zob
