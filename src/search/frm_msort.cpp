#include "search/frm_msort.h"

#include "files/form_hozon.h"
#include "files/output_jobs.h"
#include "files/sorted_output.h"
#include "platform/error.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "search/multi_key_sort.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "speech/common_keys.h"
#include "speech/frm_ok.h"
#include "speech/job_progress.h"
#include "storage/half_width.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

constexpr char16_t kGuideLine[] = u"*A/DのAは昇順､Dは降順";

}  // namespace

// The buttons say fixed words, on arrival and on the say-again keys.
FrmMSORT::FrmMSORT()
    : Form("frmMSORT"),
      focus_(*this, nullptr, &Text1,
             {
                 {.control = &Command1, .words = fixedWords(u"実行コマンドボタン")},
                 {.control = &Command2, .words = fixedWords(u"キャンセルコマンドボタン")},
             }) {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  wireGridEditor();
}

void FrmMSORT::design() {
  setCaption(u"多重並べ替え");
  Move(0, 0, 6600, 4500);
  setKeyPreview(true);
  Label1.setCaption(
      u"多重条件並べ替え。複数の指定項目のデ－タを基準に記録をasciiコード順に並べ替えます。");
  Label1.setWordWrap(true);
  Label1.Move(120, 60, 6240, 495);
  Grid1.setCols(4);
  Grid1.setRows(2);
  Grid1.setTabStop(false);  // the box stands for it
  Grid1.Move(120, 600, 6240, 1815);
  Text1.Move(120, 2520, 6240, 375);
  Label2.setCaption(kGuideLine);
  Label2.Move(120, 3000, 6240, 255);
  Command1.setCaption(u"実行");
  Command1.Move(120, 3420, 1455, 495);
  Command2.setCaption(u"ｷｬﾝｾﾙ");
  Command2.setCancel(true);
  Command2.Move(1680, 3420, 1455, 495);
}

// The heading row and one key row, the cursor on the first key's item number; nothing is said
// until the box takes the focus.
void FrmMSORT::Form_Load() {
  const long unit = sheet().charWidthUnit;
  const int widths[] = {7, 7, 15, 7};
  for (int col = 0; col < 4; ++col) Grid1.setColWidth(col, static_cast<int>(widths[col] * unit));
  const char16_t* headings[] = {u"優先度", u"項目N0", u"項目名", u"A/D"};
  for (int col = 0; col < 4; ++col) gridEditor.setCellQuietly(Grid1, 0, col, headings[col]);
  numberRow(1);
  gridEditor.moveQuietly(Grid1, 1, kSortItemCol);
}

void FrmMSORT::Form_Unload(int&) {
  endJobIfOn(Job::kKeySort);
  endJobIfOn(Job::kKeySortIntoFile);
}

void FrmMSORT::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, u"", {.cellAndRecord = true, .ownClipboard = true});
}

void FrmMSORT::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

void FrmMSORT::talkS(Text& kind) {
  focus_.talkS(kind);
}

std::vector<KeyRowText> FrmMSORT::keyRows() {
  std::vector<KeyRowText> rows;
  for (int r = 1; r < Grid1.Rows(); ++r)
    rows.push_back({Grid1.cellText(r, kSortItemCol), Grid1.cellText(r, kSortOrderCol)});
  return rows;
}

// A key table with a fault is told with the cursor on the faulty cell; the item numbers are kept
// in half width. A valid table sorts the table, or hands the sort into a file to the output-file
// dialog: the job the window was opened for, also after that dialog was cancelled (which clears
// the job).
void FrmMSORT::Command1_Click() {
  const std::vector<KeyRowText> rows = keyRows();
  for (int r = 1; r < Grid1.Rows(); ++r)
    gridEditor.setCellQuietly(Grid1, r, kSortItemCol,
                              toHalfWidthInput(platform::Trim(rows[r - 1].item)));
  if (std::optional<KeyTableFault> fault = checkKeyTable(rows, storage().itemCount)) {
    showKeyTableFault(*fault);
    return;
  }
  Command1.setEnabled(false);
  Command2.setEnabled(false);
  if (!intoFile) {
    sortInPlace(sortKeysOf(rows));
    return;
  }
  sheet().job = Job::kKeySortIntoFile;
  FormHOZON& dialog = outputDialogFor(
      {.execute = [this] { sortIntoOutput(); }, .cancelled = [this] { outputCancelled(); }});
  dialog.readyForName();
  dialog.Show();
  dialog.RichTextBox1.SetFocus();
}

// The output-file dialog's execute: the keys as the table holds them then; once written, this
// window closes before the dialog does.
void FrmMSORT::sortIntoOutput() {
  if (!sortByKeyTable(sortKeysOf(keyRows()))) return;
  if (isLoaded()) Unload();
  formHOZON().Unload();
  showKeySortedTable();
}

// The output-file dialog cancelled: the key table is the user's again.
void FrmMSORT::outputCancelled() {
  if (isLoaded()) {
    Command1.setEnabled(true);
    Command2.setEnabled(true);
  }
  sheet().job = Job::kNone;
}

// The faulty cell is entered afresh, so that what the user types next goes into that cell
// alone, not after what the box held for another one.
void FrmMSORT::showKeyTableFault(const KeyTableFault& fault) {
  gridEditor.moveQuietly(Grid1, fault.row, fault.column);
  if (fault.message == u"無い項目番号を指定") platform::ui::Beep();
  platform::ui::Beep();
  msgOK(fault.message, u"検索条件表の誤り");
  enterKeyCell();
}

// Closing without a sort: the records are left alone and the range is given up.
void FrmMSORT::Command2_Click() {
  sheet().job = Job::kNone;
  Unload();
  dropRange();
  StorageState& st = storage();
  refreshSheet(st.currentItem);
  setMainCaption();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
}

// The current record is written back first, so the sort moves its edit with it. A failure is
// told with the runtime's message and leaves the table as it was; the window stays for another
// try.
void FrmMSORT::sortInPlace(const std::vector<SortKey>& keys) {
  writeBackRecord();
  try {
    sortTableByKeys(keys, yieldStopRequested);
  } catch (const platform::RuntimeError& failure) {
    reportFailure(failure);
    Command1.setEnabled(true);
    Command2.setEnabled(true);
    showCursorPage();
    return;
  }
  dropRange();
  Unload();
  showTableFromStart();
}

platform::ui::FormSlot<FrmMSORT>& frmMSORTSlot() {
  static platform::ui::FormSlot<FrmMSORT> slot;
  return slot;
}
FrmMSORT& frmMSORT() {
  return frmMSORTSlot()();
}
FrmMSORT& keySortWindowFor(bool intoFile) {
  frmMSORTSlot().object().intoFile = intoFile;
  return frmMSORT();
}

}  // namespace zob
