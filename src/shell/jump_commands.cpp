// The menu's cursor jumps (by a typed number, to the ends of the table), the cell-box commands
// (the cell into the box, a blanked cell, the head of the next record), the always-shown item
// and the entry-item mode.

#include <algorithm>

#include "editing/frm_mssg.h"
#include "editing/jump_questions.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "sheet/cursor.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "shell/main_window.h"
#include "speech/speech.h"
#include "speech/text_input_dialog.h"
#include "storage/half_width.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// The first item of a record: item 1, or the ID item of a table that has no other.
int firstItem() {
  return std::min(1, storage().itemCount);
}

// A record jump while a record move waits for its point moves the point; the move dialog's
// line names it.
void moveRecordPoint() {
  SheetState& sh = sheet();
  sh.movePoint = storage().currentRecord;
  FrmMSSG& form = frmMSSG();
  form.Text1.setText(form.describePendingJob());
}

}  // namespace

// A target past the end is the last record; the page is read around the record reached, also
// when a record move only takes it as its point.
//
// The cell box says it has the focus as soon as the question closes; the status boxes say the
// cell reached only once that has been heard, or the pacing would drop them.
void MainWindow::mnuJUMP_Click() {
  if (!tableOpenOrBeep()) return;
  StorageState& st = storage();
  SheetState& sh = sheet();
  double target = jumpTarget(
      askText(Text(u"第なん記録に飛びますか？（なお、＋－付きで数値を指定すると、今の記録からの相"
                   u"対指定になります"),
              Text(u"指定記録へ移動"), Text()),
      st.currentRecord);
  if (target <= 0) {
    platform::ui::Beep();
  } else {
    writeBackRecord();
    double last = static_cast<double>(recordCount(storage(), kTableFile));
    st.currentRecord = std::max(platform::CLng(std::min(target, last)), 1);
    loadPage(storage(), st.currentRecord);
    if (sh.job == Job::kMoveRecords) {
      moveRecordPoint();
      redrawRangeMasks();
      return;
    }
    sh.idAutoUpdate = 0;
    waitForPacing();
  }
  sh.job = Job::kNone;
  refreshSheet(st.currentItem);
  refreshStatusBoxes();
  backToCellBox();
}

// What was typed in the cell box is dropped: the cursor stays in the record.
void MainWindow::mnuHJ_Click() {
  if (!tableOpenOrBeep()) return;
  StorageState& st = storage();
  double target = jumpTarget(
      askText(Text(u"どの項目に飛びますか？項目番号を!なお、ﾌﾟﾗｽまたはﾏｲﾅｽ符号付きで数値を指定する"
                   u"と、今の項目からの相対指定になります"),
              Text(u"指定項目へ移動"), Text()),
      st.currentItem);
  st.currentItem = itemWithinTable(target);
  sheet().job = Job::kNone;
  waitForPacing();
  refreshStatusBoxes();
  refreshSheet(st.currentItem);
  backToCellBox();
}

void MainWindow::mnuEXTD_Click() {
  if (tableOpenOrBeep()) jumpToCell(lastRecordOrFirst(), storage().currentItem);
}

void MainWindow::mnuEXTTOP_Click() {
  if (tableOpenOrBeep()) jumpToCell(1, storage().currentItem);
}

void MainWindow::mnuEXTR_Click() {
  if (tableOpenOrBeep()) jumpToItem(storage().itemCount, true);
}

void MainWindow::mnuEXTL_Click() {
  if (tableOpenOrBeep()) jumpToItem(firstItem(), false);
}

void MainWindow::mnuHOME_Click() {
  if (tableOpenOrBeep()) jumpToCell(1, firstItem());
}

// The cell's text, without its blanks, to be edited in the box; the cell stays as it is.
void MainWindow::mnuCTRLU_Click() {
  if (!tableOpenOrBeep()) return;
  putCellInInputBox(platform::Trim(getCellText(storage(), storage().currentItem)));
  txtinputbox.SetFocus();
}

void MainWindow::mnuCTRLD_Click() {
  if (tableOpenOrBeep() && storeInputInCell()) nextEntryItem();
}

void MainWindow::mnuCTRLP_Click() {
  if (!tableOpenOrBeep()) return;
  StorageState& st = storage();
  st.currentItem = firstItem();
  nextRecord(st.currentItem);
}

// A switch: off without a question when an item is shown; otherwise the item is asked until a
// number within the items or nothing is given.
void MainWindow::mnuSPITEM_Click() {
  if (!tableOpenOrBeep()) return;
  const StorageState& st = storage();
  if (sheet().alwaysShownItem != -1) {
    hideAlwaysShownItem();
    txtinputbox.SetFocus();
    return;
  }
  const Text prompt =
      Text(u"指定項目ﾃﾞｰﾀを｡常時表示します｡ﾃﾞｰﾀ入力時参照のために使って下さい｡") +
      u"この機能は｢項目番号｣ﾗﾍﾞﾙをWｸﾘｯｸしても実行できます｡" + u"\r" +
      u"項目番号を入力してください。なお、常時表示項目ﾃﾞｰﾀは､ｱﾙﾄﾌﾟﾗｽ　G　ｷｰ操作で読み上げられ"
      u"ます。";
  for (;;) {
    Text answer = askText(prompt, Text(u"常時ﾃﾞｰﾀ表示項目の設定"), platform::CStr(st.currentItem));
    if (answer.empty()) return;
    double item = platform::Val(answer);
    if (item >= 0 && item <= st.itemCount) {
      showAlwaysShownItem(platform::CInt(item));
      txtinputbox.SetFocus();
      return;
    }
    platform::ui::Beep();
  }
}

}  // namespace zob
