#include "stats_correlation/frm_kai.h"

#include "shell/program.h"

namespace zob {

void FrmKAI::design() {
  EscClosedForm::design();
  setCaption(u"２×２カイ自乗検定");
  Move(0, 0, 6600, 3900);
}

FrmKAI& frmKAI() {
  return program().frmKAI();
}

}  // namespace zob
