#include "scoring/frm_print.h"

#include "shell/program.h"

namespace zob {

void FrmPRINT::design() {
  EscClosedForm::design();
  setCaption(u"ﾃﾞｰﾀの印字");
  Move(0, 0, 6600, 3900);
}

FrmPRINT& frmPRINT() {
  return program().frmPRINT();
}

}  // namespace zob
