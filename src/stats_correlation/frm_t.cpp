#include "stats_correlation/frm_t.h"

#include "shell/program.h"

namespace zob {

void FrmT::design() {
  EscClosedForm::design();
  setCaption(u"t,F検定");
  Move(0, 0, 6600, 3900);
}

FrmT& frmT() {
  return program().frmT();
}

}  // namespace zob
