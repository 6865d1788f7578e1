#include "editing/frm_fomula.h"

#include "shell/program.h"

namespace zob {

void FrmFOMULA::design() {
  EscClosedForm::design();
  setCaption(u"式値入力登録画面");
  Move(0, 0, 6600, 3900);
}

FrmFOMULA& frmFOMULA() {
  return program().frmFOMULA();
}

}  // namespace zob
