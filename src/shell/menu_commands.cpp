// The menu bar's commands that prepare a window and hand the job to it: the file commands, the
// table design, the second edit menu's windows and switches, search and replacement, the
// extraction and sort windows, statistics windows, the telephone and the key guides.

#include "design/frm_design.h"
#include "dialer/frm_tel.h"
#include "editing/clip_file.h"
#include "editing/frm_eocr.h"
#include "editing/frm_fmt.h"
#include "editing/frm_fomula.h"
#include "editing/frm_item_list.h"
#include "files/frm_disk.h"
#include "platform/clock/clock.h"
#include "platform/ui/runtime.h"
#include "scoring/frm_print.h"
#include "search/form2.h"
#include "search/form7.h"
#include "search/frm_msort.h"
#include "search/frm_replace.h"
#include "search/frm_srch.h"
#include "sheet/command_keys.h"
#include "sheet/cursor.h"
#include "sheet/frm_sheet.h"
#include "sheet/id_numbering.h"
#include "sheet/input_limit.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "speech/form_routines.h"
#include "speech/frm_ok.h"
#include "speech/key_guides.h"
#include "speech/muted_speech.h"
#include "speech/question_dialogs.h"
#include "speech/speech.h"
#include "stats_correlation/frm_kai.h"
#include "stats_correlation/frm_t.h"
#include "stats_groups/frm_dist.h"
#include "storage/cell_shifts.h"
#include "storage/record_cache.h"
#include "storage/records.h"

namespace zob {
namespace {

using platform::ui::Beep;

constexpr int kCancel = 2;  // askOkCancel's cancel

// The table is closed before a new one is made or read; what the page holds of the current
// record reaches the file first.
void closeTable() {
  if (tableFileOpen()) writeBackRecord();
  closeAllFiles();
}

// The open dialog starts on the current table's drive; before any table was current it starts
// where the dialog itself would, since no drive could be named.
void showOpenDialog() {
  FrmDISK& dialog = frmDISK();
  const Text& drive = storage().fileDrive;
  if (!drive.empty()) dialog.Drive1.setDrive(drive + u":");
  dialog.Show();
}

// The current record's cells moved one item from the cursor's item on, and shown.
void shiftCurrentCells(void (*shift)(int item)) {
  StorageState& st = storage();
  shift(st.currentItem);
  refreshSheet(st.currentItem);
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
}

// The code-file replacement and the ordering by another table need records to work on.
bool tableHasRecords() {
  if (recordCount(kTableFile) != 0) return true;
  Beep();
  msgOK(u"現在編集中のﾌｧｲﾙは全く未記入です", u"確認");
  return false;
}

}  // namespace

void MainWindow::backToCellBox() {
  txtinputbox.setText(u"");
  txtinputbox.SetFocus();
}

void MainWindow::refreshStatusBoxes() {
  const StorageState& st = storage();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
}

void MainWindow::pauseBeforeWindow() {
  platform::waitSeconds(speech().talkInterval);
}

// --- the file menu ----------------------------------------------------------------------------

void MainWindow::mnuNEW_Click() {
  closeTable();
  SheetState& sh = sheet();
  sh.idAutoUpdate = 0;
  sh.allItemsInput = 1;
  sh.jobTag.clear();
  sh.rangeKind = 0;
  sh.rangeFirstRecord = sh.rangeLastRecord = 0;
  FrmDESIGN& design = frmDESIGN();
  design.Show();
  design.Text3.SetFocus();
}

void MainWindow::mnuREAD_Click() {
  closeTable();
  FrmSHEET& sheetForm = frmSHEET();
  sheetForm.LblMUSK.setVisible(false);
  sheetForm.LblPMUSK.setVisible(false);
  sheetForm.Picture2.setVisible(true);
  dropRange();
  sheet().jobTag = u"YOMIKOMI";
  showOpenDialog();
}

void MainWindow::mnuCPIM_Click() {
  SheetState& sh = sheet();
  sh.jobTag = u"CVPIMF";
  if (askOkCancel(
          u"ﾃｷｽﾄﾌｧｲﾙを本ﾌﾟﾛｸﾞﾗﾑで扱える形式にｺﾋﾟｰします｡即ち１行を１記録に直します。区切りは"
          u"適当に行われるので表示後[ﾋｮｳデザインの変更]メニュ－を選択して希望の項目数項目幅"
          u"等を設定し直して下さい",
          u"他ﾃｷｽﾄﾌｧｲﾙよりの変換") == kCancel) {
    sh.jobTag.clear();
    return;
  }
  showOpenDialog();
  sh.jobTag = u"CVPIMF";
  FrmDISK& dialog = frmDISK();
  dialog.Label2.setCaption(u"非zobﾍﾟﾙﾅﾌｧｲﾙを読みzobﾍﾟﾙﾅﾌｧｲﾙに変換しｱｸｾｽします");
  dialog.File1.setPattern(u"*.*");
  dialog.setCaption(u"zobﾍﾟﾙﾅﾌｧｲﾙへの変換");
  dialog.cmdNOTPIM.setCaption(u"zobﾍﾟﾙﾅﾌｧｲﾙを表示する");
  dialog.File1.Refresh();
}

void MainWindow::mnuDEL_Click() {
  sheet().jobTag = u"delfile";
  showOpenDialog();
}

// Whatever the list held is listed anew; the chosen number goes where dialogAnswer says.
// The item list to look at while the focus goes back and forth to the cell box.
void MainWindow::mnuItemList_Click() {
  showItemListToLookUp();
}

void MainWindow::mnuPRINT_Click() {
  if (tableOpenOrBeep()) frmPRINT().Show();
}

void MainWindow::mnuEND_Click() {
  Unload();
}

// --- the clip file and the table design -------------------------------------------------------

// The clip file is read from the table's file, so the page's edit of the current record goes
// there first.
void MainWindow::mnuCLIP_Click() {
  if (!tableOpenOrBeep()) return;
  writeBackRecord();
  makeClipFile();
}

// Refused while any job runs: the design form would rewrite the table under it.
void MainWindow::mnuKOUMOKU_Click() {
  SheetState& sh = sheet();
  if (!tableFileOpen() || !sh.jobTag.empty()) {
    Beep();
    return;
  }
  sh.jobTag = u"tdesign";
  FrmDESIGN& design = frmDESIGN();
  design.Command3.setEnabled(false);
  design.Show();
}

void MainWindow::mnuFLN_Click() {
  if (!tableOpenOrBeep()) return;
  writeBackRecord();
  openWidthDialog();
}

void MainWindow::mnuRL_Click() {
  if (tableOpenOrBeep()) Label9_Click();
}

// --- the second edit menu -----------------------------------------------------------------

// The format window rewrites the range in the file, which must hold the page's edit first.
void MainWindow::mnuF_Click() {
  if (!tableOpenOrBeep()) return;
  if (sheet().rangeKind == 0) {
    msgOK(u"範囲指定の上このメニュ－を選択して下さい。", u"範囲の指定");
    return;
  }
  writeBackRecord();
  frmFMT().Show();
}

void MainWindow::mnuEOCR_Click() {
  if (!tableOpenOrBeep()) return;
  FrmEOCR& conversion = frmEOCR();
  conversion.Command1.setEnabled(true);
  conversion.Command2.setEnabled(true);
  conversion.Show();
}

void MainWindow::mnuFOMULA_Click() {
  if (tableOpenOrBeep()) frmFOMULA().Show();
}

void MainWindow::mnuINS_Click() {
  if (tableOpenOrBeep()) shiftCurrentCells(shiftCellsRight);
}

void MainWindow::mnuSLEFT_Click() {
  if (tableOpenOrBeep()) shiftCurrentCells(shiftCellsLeft);
}

void MainWindow::mnuIDAUTO_Click() {
  if (tableOpenOrBeep()) toggleIdAuto();
}

void MainWindow::mnuLIMIT_Click() {
  toggleInputLimit();
}

void MainWindow::mnuItem_Click() {
  chooseEntryItems();
}

void MainWindow::mnuWHOLE_Click() {
  enterAllItems();
}

// The search starts from a clean sheet: no range, the page read again after the current record
// was written back.
void MainWindow::mnuSEARCH_Click() {
  if (!tableOpenOrBeep()) return;
  if (recordCount(kTableFile) == 0) {
    Beep();
    return;
  }
  // The search starts from a clean sheet: no range, the page reloaded (after what was typed into
  // the record under the cursor has gone to the file), all of it silent.
  {
    MutedSpeech muted;
    frmSHEET().LblMUSK.setVisible(false);
    sheet().rangeKind = 0;
    writeBackRecord();
    endJob(0);
  }
  frmSRCH().Show();
}

void MainWindow::mnuREPLACE_Click() {
  if (!tableOpenOrBeep()) return;
  MutedSpeech muted;
  frmREPLACE().Show();
}

void MainWindow::mnuDICT_Click() {
  if (tableOpenOrBeep() && tableHasRecords()) commandToCome();
}

void MainWindow::mnuMSORT_Click() {
  if (!tableOpenOrBeep()) return;
  sheet().jobTag = u"MSORT";
  frmMSORT().Show();
}

void MainWindow::IDSORT_Click() {
  if (tableOpenOrBeep() && tableHasRecords()) commandToCome();
}

// --- statistics, extraction files, the telephone, the key guides ------------------------------

void MainWindow::mnuDIST_Click() {
  if (tableOpenOrBeep()) frmDIST().Show();
}

void MainWindow::mnut_Click() {
  frmT().Show();
}

void MainWindow::mnuKAI_Click() {
  frmKAI().Show();
}

// The text in the cell box becomes the string to search for.
void MainWindow::mnuFIND_Click() {
  if (!tableOpenOrBeep()) return;
  pauseBeforeWindow();
  Form2& extraction = form2();
  extraction.Show();
  extraction.Text1.setText(txtinputbox.Text());
  extraction.Text1.SetFocus();
}

void MainWindow::mnuMFIND_Click() {
  if (!tableOpenOrBeep()) return;
  pauseBeforeWindow();
  form7().Show();
}

void MainWindow::mnuMSORTF_Click() {
  if (!tableOpenOrBeep()) return;
  sheet().jobTag = u"MSORTF";
  pauseBeforeWindow();
  frmMSORT().Show();
}

void MainWindow::mnuTEL_Click() {
  if (tableOpenOrBeep()) frmTEL().Show();
}

void MainWindow::mnuALT_Click() {
  frmALT().Show();
}

void MainWindow::mnuCTRL_Click(int /*index*/) {
  frmCTRLK().Show();
}

void MainWindow::mnuFKEY_Click(int /*index*/) {
  frmFUNC().Show();
}

void MainWindow::mnuSfunc_Click() {
  frmSFUNC().Show();
}

}  // namespace zob
