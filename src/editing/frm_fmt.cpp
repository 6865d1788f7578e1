#include "editing/frm_fmt.h"

#include "shell/program.h"

namespace zob {

void FrmFMT::design() {
  EscClosedForm::design();
  setCaption(u"データフォーマットの取得");
  Move(0, 0, 6600, 3900);
}

FrmFMT& frmFMT() {
  return program().frmFMT();
}

}  // namespace zob
