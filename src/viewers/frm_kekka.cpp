#include "viewers/frm_kekka.h"

#include "shell/program.h"

namespace zob {

void FrmKEKKA::design() {
  EscClosedForm::design();
  setCaption(u"KEKKA表示・編集");
  Move(0, 0, 9600, 7200);
  Text1.Move(120, 120, 9300, 315);
  RichTextBox1.setMultiLine(true);
  RichTextBox1.Move(120, 600, 9300, 6000);
}

FrmKEKKA& frmKEKKA() {
  return program().frmKEKKA();
}

}  // namespace zob
