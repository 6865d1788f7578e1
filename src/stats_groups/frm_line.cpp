#include "stats_groups/frm_line.h"

#include "shell/program.h"

namespace zob {

void FrmLINE::design() {
  EscClosedForm::design();
  setCaption(u"平均値推移");
  Move(0, 0, 9600, 7200);
  Picture1.Move(120, 120, 9240, 6480);
  Picture1.setBackColor(0xFFFFFF);
  Picture1.setAutoRedraw(true);
}

FrmLINE& frmLINE() {
  return program().frmLINE();
}

}  // namespace zob
