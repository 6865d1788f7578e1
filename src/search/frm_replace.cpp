#include "search/frm_replace.h"

#include "shell/program.h"

namespace zob {

void FrmREPLACE::design() {
  EscClosedForm::design();
  setCaption(u"文字列の置換");
  Move(0, 0, 6600, 3900);
}

FrmREPLACE& frmREPLACE() {
  return program().frmREPLACE();
}

}  // namespace zob
