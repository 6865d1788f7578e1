// The menu bar's commands that prepare a window and hand the job to it: the file commands, the
// table design, the second edit menu's windows and switches, search and replacement, the
// extraction and sort windows, statistics windows, the telephone and the key guides.

#include "design/frm_design.h"
#include "design/frm_fln.h"
#include "dialer/frm_tel.h"
#include "editing/clip_file.h"
#include "editing/frm_brock.h"
#include "editing/frm_eocr.h"
#include "editing/frm_fmt.h"
#include "editing/frm_fomula.h"
#include "editing/frm_mssg.h"
#include "editing/paste.h"
#include "files/form_hozon.h"
#include "files/frm_csv.h"
#include "files/frm_disk.h"
#include "files/frm_wpc.h"
#include "files/output_jobs.h"
#include "files/sorted_output.h"
#include "platform/clock/clock.h"
#include "platform/number/number.h"
#include "platform/ui/runtime.h"
#include "scoring/frm_print.h"
#include "search/form2.h"
#include "search/form7.h"
#include "search/frm_msort.h"
#include "search/frm_replace.h"
#include "search/frm_srch.h"
#include "sheet/command_keys.h"
#include "sheet/cursor.h"
#include "sheet/entry_items.h"
#include "sheet/id_numbering.h"
#include "sheet/input_limit.h"
#include "sheet/key_guides.h"
#include "sheet/move_openers.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "sheet/view_common.h"
#include "shell/main_window.h"
#include "speech/form_routines.h"
#include "speech/frm_item_list.h"
#include "speech/frm_ok.h"
#include "speech/muted_speech.h"
#include "speech/question_dialogs.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "stats_correlation/frm_kai.h"
#include "stats_correlation/frm_t.h"
#include "stats_groups/frm_dist.h"
#include "storage/cell_shifts.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::ui::Beep;

// The table is closed before a new one is made or read; what the page holds of the current
// record reaches the file first.
void closeTable() {
  if (tableFileOpen()) writeBackRecord();
  closeAllFiles();
}

// The open dialog starts on the current table's drive; before any table was current it starts
// where the dialog itself would, since no drive could be named.
void showOpenDialog(Job task) {
  FrmDISK& dialog = openDialogFor(task);
  const Text& drive = storage().fileDrive;
  if (!drive.empty()) dialog.Drive1.setDrive(drive + u":");
  dialog.Show();
}

// The current record's cells moved one item from the cursor's item on, and shown.
void shiftCurrentCells(void (*shift)(OpenTable& table, int item)) {
  StorageState& st = storage();
  shift(st, st.currentItem);
  refreshSheet(st.currentItem);
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
}

// A cell block is what the menu's copy and move take; without one the hint tells how to make
// one. The block is read from the table's file, which gets the page's edit first.
bool designatedBlockOrHint(const Text& hint) {
  if (sheet().rangeKind != kCellBlock) {
    Beep();
    msgOK(hint, u"ｺﾋﾟｰ範囲の先指定要");
    return false;
  }
  writeBackRecord();
  return true;
}

// The block's top-left cell and the cursor (on it when the job begins), as the menu's summary
// names them.
Text blockCorners() {
  const SheetState& sh = sheet();
  const StorageState& st = storage();
  return platform::CStr(sh.rangeFirstRecord) + u"/" + platform::CStr(sh.rangeFirstItem) + u"を" +
         platform::CStr(st.currentRecord) + u"/" + platform::CStr(st.currentItem);
}

void redrawOpenTable() {
  if (tableFileOpen()) refreshSheet(storage().currentItem);
}

// The output-file dialog cancelled on a copy of records: the range they came from is given up.
void recordOutputCancelled() {
  sheet().job = Job::kNone;
  dropRange();
  redrawOpenTable();
}

// Save as closes the condition extraction, should it be open, once the copy is written.
OutputRequest saveAsRequest() {
  return {.naming = OutputNaming::kWholeTable,
          .execute =
              [] {
                const CopyEnd end = copyWholeTable();
                if (end == CopyEnd::kNotCopied) return;
                formHOZON().Unload();
                if (form7Slot().isLoaded()) form7().Unload();
                showSavedTable(end);
              },
          .cancelled =
              [] {
                sheet().job = Job::kNone;
                redrawOpenTable();
              }};
}

OutputRequest rangeCopyRequest() {
  return {.execute =
              [] {
                const CopyEnd end = copyRecordRange();
                if (end == CopyEnd::kNotCopied) return;
                formHOZON().Unload();
                showRangeCopiedTable(end);
              },
          .cancelled = recordOutputCancelled};
}

// Without a key the dialog waits for a name again.
OutputRequest sortIntoFileRequest() {
  return {.execute =
              [] {
                const SortEnd end = sortIntoFile();
                if (end == SortEnd::kNotWritten) return;
                if (end == SortEnd::kNoKey) {
                  formHOZON().readyForName();
                  return;
                }
                formHOZON().Unload();
                showSortEnd(end);
              },
          .cancelled = recordOutputCancelled};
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
  sh.job = Job::kNone;
  sh.endRecordRange();
  FrmDESIGN& design = designWindowFor(DesignPurpose::kNewTable);
  design.Show();
  design.Text3.SetFocus();
}

void MainWindow::mnuREAD_Click() {
  closeTable();
  hideRangeMask();
  hidePointMask();
  showCurrentCellBox();
  dropRange();
  sheet().job = Job::kOpenTable;
  showOpenDialog(Job::kOpenTable);
}

void MainWindow::mnuCPIM_Click() {
  SheetState& sh = sheet();
  sh.job = Job::kConvertText;
  if (askOkCancel(
          u"ﾃｷｽﾄﾌｧｲﾙを本ﾌﾟﾛｸﾞﾗﾑで扱える形式にｺﾋﾟｰします｡即ち１行を１記録に直します。区切りは"
          u"適当に行われるので表示後[ﾋｮｳデザインの変更]メニュ－を選択して希望の項目数項目幅"
          u"等を設定し直して下さい",
          u"他ﾃｷｽﾄﾌｧｲﾙよりの変換") == kAnswerCancel) {
    sh.job = Job::kNone;
    return;
  }
  showOpenDialog(Job::kConvertText);
  sh.job = Job::kConvertText;
  FrmDISK& dialog = frmDISK();
  dialog.Label2.setCaption(u"非zobﾍﾟﾙﾅﾌｧｲﾙを読みzobﾍﾟﾙﾅﾌｧｲﾙに変換しｱｸｾｽします");
  dialog.File1.setPattern(u"*.*");
  dialog.setCaption(u"zobﾍﾟﾙﾅﾌｧｲﾙへの変換");
  dialog.cmdNOTPIM.setCaption(u"zobﾍﾟﾙﾅﾌｧｲﾙを表示する");
  dialog.File1.Refresh();
}

void MainWindow::mnuWPF_Click() {
  frmWPC().Show();
}

void MainWindow::mnuCSV_Click() {
  frmCSV().Show();
}

void MainWindow::mnuDEL_Click() {
  sheet().job = Job::kDeleteFile;
  showOpenDialog(Job::kDeleteFile);
}

// The dialog opens on the table's own folder and drive.
void MainWindow::mnuRESAS_Click() {
  if (!tableOpenOrBeep()) return;
  sheet().job = Job::kSaveAs;
  FormHOZON& dialog = outputDialogFor(saveAsRequest());
  dialog.Drive1.setDrive(storage().fileDrive + u":");
  dialog.Show();
  dialog.RichTextBox1.SetFocus();
}

// The item list to look at while the focus goes back and forth to the cell box: Enter in it
// puts the focus in the cell box.
void MainWindow::mnuItemList_Click() {
  showItemListToLookUp(focusCellBox);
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

// A paste and its undo rewrite the table from the file: what was typed into the cell box goes
// into the current record, and the record to the file, first.
void MainWindow::mnuPAST_Click() {
  if (tableOpenOrBeep() && storePendingInput()) pasteOverwrite();
}

void MainWindow::mnuIPASTE_Click() {
  if (tableOpenOrBeep() && storePendingInput()) pasteInsert();
}

void MainWindow::mnuDEPAST_Click() {
  if (tableOpenOrBeep() && storePendingInput()) undoPaste();
}

// Refused while any job runs: the design form would rewrite the table under it.
void MainWindow::mnuKOUMOKU_Click() {
  SheetState& sh = sheet();
  if (!tableFileOpen() || sh.job != Job::kNone) {
    Beep();
    return;
  }
  sh.job = Job::kRedesign;
  FrmDESIGN& design = designWindowFor(DesignPurpose::kRedesign);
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

// The copy and move of a cell block: the move and copy form as an arrow key right after the
// designation opens it, with the menu's own texts; the job is said before the form shows.
void MainWindow::mnuCOPY_Click() {
  if (!tableOpenOrBeep() ||
      !designatedBlockOrHint(u"shift+矢印ｷｰでｺﾋﾟｰ元の範囲を指定した上で本メニューを選択するか、"
                             u"矢印ｷｰを叩いて下さい。ｺﾋﾟｰ先指定画面が表示されます。"))
    return;
  startBlockJob(false);
  const Text summary = u"ﾃﾞｰﾀｺﾋﾟｰ：行/列:" + blockCorners() + u"にｺﾋﾟ-";
  Text said = summary;
  announce(said);
  showMoveForm({Job::kCopyBlock, u"ﾃﾞｰﾀｺﾋﾟ-",
                u"選択範囲(マスク範囲の項目ﾃﾞｰﾀをｺﾋﾟｰします。←→ｷｰで緑のマスクを動かし移動点を指定"
                u"して下さい｡ｺﾋﾟｰ先範囲がﾜｰｸｼｰﾄからあふれた場合､あふれ部分は無くなります。又､各ﾃﾞｰﾀ"
                u"はｺﾋﾟｰ先の項目幅に従います（ｺﾋﾟｰ先の項目幅が小さい場合はあふれ部分は無くなります"
                u"）.",
                summary, runButtonCaption(u"ﾃﾞｰﾀｺﾋﾟｰ")});
}

void MainWindow::mnuMOVE_Click() {
  if (!tableOpenOrBeep() ||
      !designatedBlockOrHint(u"shift+矢印ｷｰで移動部分の範囲を指定した上で本メニューを選択するか、"
                             u"ctrl+矢印ｷｰを叩いて下さい。移動先指定画面が表示されます。"))
    return;
  startBlockJob(true);
  Text said =
      speech().talkPause +
      u"選択範囲の項目ﾃﾞｰﾀを移動します。←→ｷｰで移動点を指定して下さい｡移動先範囲がﾜｰｸｼｰﾄ"
      u"からあふれた場合､あふれ部分は無くなります。又､各ﾃﾞｰﾀはｺﾋﾟｰ先の項目幅に従います（ｺﾋﾟｰ"
      u"先の項目幅が小さい場合はあふれ部分は無くなります）.";
  announce(said);
  showMoveForm(
      {Job::kMoveBlock, u"移動",
       u"選択範囲(マスク範囲)の項目ﾃﾞｰﾀを移動します。←→ｷｰでみどりマスクを動かし移動点を"
       u"指定して下さい｡移動先範囲がﾜｰｸｼｰﾄからあふれた場合､あふれ部分は無くなります。又､各"
       u"ﾃﾞｰﾀはｺﾋﾟｰ先の項目幅に従います（ｺﾋﾟｰ先の項目幅が小さい場合はあふれ部分は無くなりま"
       u"す）.",
       u"移動：行/列:" + blockCorners() + u"に移動", runButtonCaption(u"移動")});
}

// The format window rewrites the range in the file, which must hold the page's edit first.
void MainWindow::mnuF_Click() {
  if (!tableOpenOrBeep()) return;
  if (sheet().rangeKind == kNoRange) {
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
  if (recordCount(storage(), kTableFile) == 0) {
    Beep();
    return;
  }
  // The search starts from a clean sheet: no range, the page reloaded (after what was typed into
  // the record under the cursor has gone to the file), all of it silent.
  {
    MutedSpeech muted;
    hideRangeMask();
    sheet().rangeKind = kNoRange;
    writeBackRecord();
    endJob(0);
  }
  searchWindowFor(false).Show();
}

void MainWindow::mnuREPLACE_Click() {
  if (!tableOpenOrBeep()) return;
  MutedSpeech muted;
  frmREPLACE().Show();
}

void MainWindow::mnuMSORT_Click() {
  if (!tableOpenOrBeep()) return;
  sheet().job = Job::kKeySort;
  keySortWindowFor(false).Show();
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

void MainWindow::mnuMBROCK_Click() {
  if (!tableOpenOrBeep()) return;
  if (recordCount(storage(), kTableFile) == 0) {
    Beep();
    return;
  }
  writeBackRecord();
  openBlockExtraction();
}

// The records of a designated record range copied to another table through the output-file
// dialog.
void MainWindow::mnuBROCK_Click() {
  if (!tableOpenOrBeep()) return;
  if (sheet().rangeKind != kRecordRange) {
    msgOK(u"Alt+↓↑で転記記録範囲を指定した上で、本ﾒﾆｭｰを選択して下さい", u"記録ﾌﾞﾛｯｸの先指定");
    return;
  }
  pauseBeforeWindow();
  outputDialogFor(rangeCopyRequest()).Show();
  sheet().job = Job::kRangeCopy;
}

void MainWindow::mnuSORTF_Click() {
  if (!tableOpenOrBeep()) return;
  sheet().job = Job::kSortIntoFile;
  pauseBeforeWindow();
  outputDialogFor(sortIntoFileRequest()).Show();
}

void MainWindow::mnuMSORTF_Click() {
  if (!tableOpenOrBeep()) return;
  sheet().job = Job::kKeySortIntoFile;
  pauseBeforeWindow();
  keySortWindowFor(true).Show();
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
