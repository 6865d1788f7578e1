#include "stats_groups/frm_disp.h"

#include "shell/program.h"

namespace zob {

void FrmDISP::design() {
  EscClosedForm::design();
  Move(0, 0, 6600, 3900);
  Label1.Move(120, 120, 6300, 1200);
  Label1.setWordWrap(true);
}

FrmDISP& frmDISP() {
  return program().frmDISP();
}

}  // namespace zob
