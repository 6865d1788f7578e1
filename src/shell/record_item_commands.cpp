// The menu's record and item commands: inserting, deleting and blanking records, items and cell
// blocks, with their questions, and the three instructions for doing the same by keys. Each
// command that rewrites the table ends back in the cell box with no range designated.

#include "shell/record_item_commands.h"

#include <algorithm>

#include "platform/number/number.h"
#include "platform/ui/runtime.h"
#include "sheet/command_keys.h"
#include "sheet/cursor.h"
#include "sheet/range_jobs.h"
#include "sheet/sheet_state.h"
#include "shell/main_window.h"
#include "speech/frm_ok.h"
#include "speech/text_input_dialog.h"
#include "storage/half_width.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// A number typed in either width: its leading number, 0 when it has none.
double typedCount(const Text& answer) {
  return platform::Val(toHalfWidthInput(answer));
}

// After a deletion the cursor stands on a record that exists (record 1 of an emptied table).
void keepCursorOnRecords(long record) {
  storage().currentRecord = std::clamp(record, 1L, lastRecordOrFirst());
}

}  // namespace

long lastRecordToDelete(long current, double count, long recordCount) {
  double last = std::clamp(current + count - 1, 0.0, static_cast<double>(recordCount) + 1);
  return platform::CLng(last);
}

void MainWindow::menuRKILL_Click() {
  if (!tableOpenOrBeep()) return;
  SheetState& sh = sheet();
  StorageState& st = storage();
  sh.job = Job::kDeleteRecords;
  if (sh.rangeKind == kRecordRange) {
    long first = sh.rangeFirstRecord, last = sh.rangeLastRecord;
    if (confirmRecordDeletion(first, last) && deleteExistingRecords(first, last))
      keepCursorOnRecords(std::min(first, last));
    loadPage(storage(), st.currentRecord);
    sh.idAutoUpdate = 0;
  } else {
    double count = typedCount(askText(
        Text(u"今の記録より、何記録削除しますか？（なお、１を指定すると、今の記録のみ、２で今の記録"
             u"と次の記録の２記録削除です。また、後の記録は前に詰められ。削除部はクリップファイル"
             u"になります｡記録数の多い場合は時間がかかります。）"),
        Text(u"指定数の記録の排除"), Text()));
    if (count != 0 &&
        deleteExistingRecords(
            st.currentRecord,
            lastRecordToDelete(st.currentRecord, count, recordCount(storage(), kTableFile)))) {
      loadPage(storage(), st.currentRecord);
      sh.idAutoUpdate = 0;
    }
  }
  finishRangeCommand();
}

void MainWindow::mnuKILLREC1_Click() {
  if (!tableOpenOrBeep()) return;
  SheetState& sh = sheet();
  StorageState& st = storage();
  sh.job = Job::kDeleteRecords;
  long record = st.currentRecord;
  if (deleteExistingRecords(record, record)) keepCursorOnRecords(record);
  loadPage(storage(), st.currentRecord);
  sh.idAutoUpdate = 0;
  finishRangeCommand();
}

void MainWindow::mnuKILLITEM_Click() {
  if (!tableOpenOrBeep()) return;
  if (sheet().rangeKind != kItemRange) {
    msgOK(
        u"Alt+左右矢印で、削除項目範囲を、指定した上で、本ﾒﾆｭ-を選択するか、範囲指定後、ＤＥＬキ"
        u"ーを押して下さい",
        u"削除項目の指定と項目削除");
    return;
  }
  deleteDesignatedItems();
  finishRangeCommand();
}

void MainWindow::mnuINSITEM_Click() {
  if (!tableOpenOrBeep()) return;
  if (sheet().rangeKind == kItemRange) {
    insertAtDesignatedItems();
  } else {
    platform::ui::Beep();
    msgOK(
        u"ctrl+shift+左右矢印で挿入箇所と挿入項目数を示す項目範囲を指定した上で本ﾒﾆｭｰを選択す"
        u"るか､insｷｰを叩いて下さい。",
        u"項目挿入範囲の指定");
  }
  finishRangeCommand();
}

void MainWindow::mnuINSREC1_Click() {
  if (tableOpenOrBeep()) insertOneRecord();
}

// The count is asked after what was typed is stored; an empty or cancelled answer inserts none.
void MainWindow::mnuINSRECM_Click() {
  if (!tableOpenOrBeep() || !storePendingInput()) return;
  sheet().job = Job::kInsertRecords;
  insertBlankRecords(typedCount(askText(
      Text(u"空白記録（行)を挿入します。挿入記録数を指定してください。なおﾌｧｲﾙの長さに応じて時間が"
           u"かかる場合があります。"),
      Text(u"指定数の記録の挿入"), Text())));
}

void MainWindow::mnuZDEL_Click() {
  if (!tableOpenOrBeep()) return;
  if (sheet().rangeKind != kCellBlock) {
    msgOK(u"Shift+矢印キーで消去範囲を指定した上で、本ﾒﾆｭｰを選択するか、ＤＥＬキーを押して下さい",
          u"消去範囲の先指定");
    return;
  }
  eraseDesignatedBlock();
  finishRangeCommand();
}

void MainWindow::mnuITEMINS_Click() {
  msgOK(
      u"Alt+左右矢印を操作して項目範囲を指定して下さい（操作すると項目に赤色マスクがかかり案内表"
      u"示が現れます。範囲の確定にはＣＲを叩きます。)次にＩＮＳｷｰをを押すとメッセージが現れるの"
      u"で指示に従って下さい。",
      u"項目挿入の仕方");
}

void MainWindow::mnuITEMDEL_Click() {
  msgOK(
      u"Alt+左右矢印を操作して削除項目範囲を指定して下さい（操作すると項目に赤色マスクがかかり"
      u"案内表示が現れます。範囲の確定にはＣＲを叩きます)次にＤＥＬｷｰをを押すとメッセージが現れ"
      u"るので指示に従って下さい。",
      u"項目削除の仕方");
}

void MainWindow::mnuITEMMOVE_Click() {
  msgOK(
      u"Alt+左右矢印を操作して移動する項目範囲を指定して下さい（操作すると選択項目に赤色マスクが"
      u"かかり、案内表示が現れます。範囲の確定にはＣＲを叩きます)次に、左右矢印ｷｰを更に操作し始め"
      u"ると、移動点を示す緑マスクと、案内メッセージが現れるので、指示に従って下さい。",
      u"");
}

}  // namespace zob
