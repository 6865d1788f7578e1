#include "search/frm_msort.h"

#include "sheet/sheet_state.h"
#include "shell/program.h"

namespace zob {

void FrmMSORT::design() {
  EscClosedForm::design();
  setCaption(u"多重並べ替え");
  Move(0, 0, 6600, 3900);
  Grid1.Move(120, 120, 6000, 2160);
  Text1.Move(120, 2400, 6000, 375);
  Command1.setCaption(u"実行");
  Command1.Move(120, 2880, 1455, 495);
  Command2.setCaption(u"ｷｬﾝｾﾙ");
  Command2.Move(1680, 2880, 1455, 495);
}

void FrmMSORT::Form_Unload(int&) {
  platform::Text& jobTag = sheet().jobTag;
  if (jobTag == u"MSORT" || jobTag == u"MSORTF") jobTag.clear();
}

FrmMSORT& frmMSORT() {
  return program().frmMSORT();
}

}  // namespace zob
