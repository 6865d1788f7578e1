#include "viewers/frm_word.h"

#include "shell/program.h"

namespace zob {

void FrmWord::design() {
  EscClosedForm::design();
  setCaption(u"ワープロ編集");
  Move(0, 0, 9600, 7200);
  RichTextBox1.setMultiLine(true);
  RichTextBox1.Move(120, 120, 9300, 6000);
  Command1.setCaption(u"編集終わり");
  Command1.Move(120, 6240, 1815, 495);
  Command2.setCaption(u"中止");
  Command2.Move(2040, 6240, 1815, 495);
}

FrmWord& frmWord() {
  return program().frmWord();
}

}  // namespace zob
