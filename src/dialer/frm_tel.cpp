#include "dialer/frm_tel.h"

#include "shell/program.h"

namespace zob {

void FrmTEL::design() {
  EscClosedForm::design();
  setCaption(u"電話をかける");
  Move(0, 0, 6600, 3900);
}

FrmTEL& frmTEL() {
  return program().frmTEL();
}

}  // namespace zob
