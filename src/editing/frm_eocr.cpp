#include "editing/frm_eocr.h"

#include "shell/program.h"

namespace zob {

void FrmEOCR::design() {
  EscClosedForm::design();
  setCaption(u"英数ｶﾅ部変換とﾃﾞｰﾀ中の空白部の削除");
  Move(0, 0, 6600, 3900);
  Command1.setCaption(u"実行");
  Command1.Move(120, 2400, 1455, 495);
  Command1.setEnabled(false);
  Command2.setCaption(u"中止(ESC)");
  Command2.Move(1680, 2400, 1455, 495);
  Command2.setEnabled(false);
}

FrmEOCR& frmEOCR() {
  return program().frmEOCR();
}

}  // namespace zob
