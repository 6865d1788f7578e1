#include "search/frm_msort.h"

#include "editing/half_width.h"
#include "files/form_hozon.h"
#include "files/output_jobs.h"
#include "files/sorted_output.h"
#include "platform/error.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "search/multi_key_sort.h"
#include "sheet/cursor.h"
#include "sheet/frm_sheet.h"
#include "sheet/sheet_state.h"
#include "shell/program.h"
#include "speech/frm_ok.h"
#include "speech/job_progress.h"

namespace zob {

FrmMSORT::FrmMSORT() : EscClosedForm("frmMSORT") {
  Command1.onClick = [this] { Command1_Click(); };
}

void FrmMSORT::design() {
  EscClosedForm::design();
  setCaption(u"多重並べ替え");
  Move(0, 0, 6600, 3900);
  Grid1.Move(120, 120, 6000, 2160);
  Grid1.setCols(4);
  Grid1.setRows(2);
  Text1.Move(120, 2400, 6000, 375);
  Command1.setCaption(u"実行");
  Command1.Move(120, 2880, 1455, 495);
  Command2.setCaption(u"ｷｬﾝｾﾙ");
  Command2.Move(1680, 2880, 1455, 495);
}

void FrmMSORT::Form_Unload(int&) {
  platform::Text& jobTag = sheet().jobTag;
  if (jobTag == u"MSORT" || jobTag == u"MSORTF") jobTag.clear();
}

platform::Text FrmMSORT::cellText(int row, int col) {
  Grid1.setRow(row);
  Grid1.setCol(col);
  return Grid1.Text();
}

void FrmMSORT::setCellText(int row, int col, const platform::Text& text) {
  Grid1.setRow(row);
  Grid1.setCol(col);
  Grid1.setText(text);
}

std::vector<KeyRowText> FrmMSORT::keyRows() {
  std::vector<KeyRowText> rows;
  for (int r = 1; r < Grid1.Rows(); ++r) rows.push_back({cellText(r, 1), cellText(r, 3)});
  return rows;
}

void FrmMSORT::Form_Load() {
  fileJob_ = sheet().jobTag == u"MSORTF";
}

// A key table with a fault is told with the cursor on the faulty cell; the item numbers are kept
// in half width. A valid table sorts the table, or hands the sort into a file to the output-file
// dialog: the job the window was opened for, also after that dialog was cancelled (which clears
// the job word).
void FrmMSORT::Command1_Click() {
  const std::vector<KeyRowText> rows = keyRows();
  for (int r = 1; r < Grid1.Rows(); ++r)
    setCellText(r, 1, toHalfWidthInput(platform::Trim(rows[r - 1].item)));
  if (std::optional<KeyTableFault> fault = checkKeyTable(rows, storage().itemCount)) {
    Grid1.setRow(fault->row);
    Grid1.setCol(fault->column);
    if (fault->message == u"無い項目番号を指定") platform::ui::Beep();
    platform::ui::Beep();
    msgOK(fault->message, u"検索条件表の誤り");
    Text1.SetFocus();
    return;
  }
  Command1.setEnabled(false);
  Command2.setEnabled(false);
  if (!fileJob_) {
    sortInPlace(sortKeysOf(rows));
    return;
  }
  sheet().jobTag = u"MSORTF";
  FormHOZON& dialog = formHOZON();
  dialog.readyForName();
  dialog.Show();
  dialog.RichTextBox1.SetFocus();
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
  frmSHEET().LblMUSK.setVisible(false);
  sheet().clearRange();
  Unload();
  showTableFromStart();
}

FrmMSORT& frmMSORT() {
  return program().frmMSORT();
}

}  // namespace zob
