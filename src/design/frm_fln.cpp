#include "design/frm_fln.h"

#include "sheet/form1.h"
#include "sheet/frm_grid.h"
#include "sheet/frm_sheet.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "shell/program.h"
#include "speech/speech.h"
#include "storage/cell_shifts.h"

namespace zob {
namespace {

// The windows whose keys and clicks would reach the previewed page. The grid view is left
// unloaded when it is: an unloaded window takes no input.
void enableSheetWindows(bool enabled) {
  form1().setEnabled(enabled);
  frmSHEET().setEnabled(enabled);
  if (program().frmGrid.isLoaded()) frmGrid().setEnabled(enabled);
}

}  // namespace

FrmFLN::FrmFLN() : Form("frmFLN") {
  Command5.onClick = [this] { Command5_Click(); };
  Command5.onGotFocus = [this] { Command5_GotFocus(); };
}

void FrmFLN::design() {
  setCaption(u"項目幅の変更");
  Move(2400, 2800, 6000, 1800);
  Text1.Move(120, 120, 1200, 375);
  Text1.setTabIndex(0);
  Command5.setCaption(u"中止(ESC)");
  Command5.Move(120, 720, 1800, 495);
  Command5.setCancel(true);
  Command5.setTabIndex(1);
}

void FrmFLN::Form_Load() {
  enableSheetWindows(false);
  itemWidthAtStart = storage().itemWidth;
}

// The way out, whichever the user took: the widths of the start come back and the page is read
// again from the file, which the preview never touched.
void FrmFLN::Form_Unload(int&) {
  enableSheetWindows(true);
  sheet().jobTag.clear();
  endWidthPreview(itemWidthAtStart);
  FrmSHEET& sheetForm = frmSHEET();
  sheetForm.LblMUSK.setVisible(false);
  sheetForm.Picture2.setVisible(true);
  StorageState& st = storage();
  refreshSheet(st.currentItem);
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
}

void FrmFLN::Command5_Click() {
  Unload();
}

void FrmFLN::Command5_GotFocus() {
  Text kind = u"ｺﾏﾝﾄﾞﾎﾞﾀﾝ";
  announceControl(ActiveControl(), kind);
}

FrmFLN& frmFLN() {
  return program().frmFLN();
}

}  // namespace zob
