#include "search/frm_srch.h"

#include "shell/program.h"

namespace zob {

void FrmSRCH::design() {
  EscClosedForm::design();
  setCaption(u"文字列の検索");
  Move(0, 0, 6600, 3900);
}

FrmSRCH& frmSRCH() {
  return program().frmSRCH();
}

}  // namespace zob
