#include "stats_groups/frm_dist.h"

#include "shell/program.h"

namespace zob {

void FrmDIST::design() {
  EscClosedForm::design();
  setCaption(u"項目ﾃﾞｰﾀ（数値）度数分布");
  Move(0, 0, 6600, 3900);
}

FrmDIST& frmDIST() {
  return program().frmDIST();
}

}  // namespace zob
