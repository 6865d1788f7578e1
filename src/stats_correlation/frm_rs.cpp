#include "stats_correlation/frm_rs.h"

#include "sheet/sheet_state.h"
#include "shell/program.h"

namespace zob {

void FrmRS::design() {
  EscClosedForm::design();
  setCaption(u"ｽﾍﾟｱﾏﾝ順位相関係数(Rs)");
  Move(0, 0, 7200, 5400);
  Text1.Move(120, 120, 1215, 315);
  Text2.Move(1440, 120, 1215, 315);
  Text3.Move(120, 600, 1215, 315);
  Text4.Move(1440, 600, 1215, 315);
  Drive1.Move(120, 1200, 3000, 315);
  Dir1.Move(120, 1680, 3000, 2400);
  Command1.setCaption(u"実行");
  Command1.Move(3360, 1200, 1455, 495);
}

void FrmRS::Form_Unload(int&) {
  platform::Text& jobTag = sheet().jobTag;
  if (jobTag == u"RS") jobTag.clear();
}

FrmRS& frmRS() {
  return program().frmRS();
}

}  // namespace zob
