#include "design/frm_fln.h"

#include "shell/program.h"

namespace zob {

void FrmFLN::design() {
  setCaption(u"項目幅の変更");
  Move(2400, 2800, 6000, 1800);
  Text1.Move(120, 120, 1200, 375);
}

FrmFLN& frmFLN() {
  return program().frmFLN();
}

}  // namespace zob
