#include "design/frm_design.h"

#include "shell/program.h"

namespace zob {

void FrmDESIGN::design() {
  setCaption(u"項目区切りの設定");
  Move(0, 0, 9600, 6000);
  Text3.Move(1560, 120, 7800, 375);
}

void FrmDESIGN::Form_Load() {
  form1().setEnabled(false);
  Show();
}

// In the CSV mode the open dialog, which the import goes back to, enables the main window.
void FrmDESIGN::Form_Unload(int&) {
  SheetState& sh = sheet();
  if (sh.jobTag == u"SVCread") {
    sh.jobTag.clear();
    return;
  }
  form1().setEnabled(true);
}

FrmDESIGN& frmDESIGN() {
  return program().frmDESIGN();
}

}  // namespace zob
