#include "stats_groups/frm_cdmes.h"

#include "sheet/sheet_state.h"
#include "shell/program.h"

namespace zob {

void FrmCDMES::design() {
  EscClosedForm::design();
  Move(0, 0, 7200, 4200);
  Label1.Move(120, 120, 6900, 2400);
  Label1.setWordWrap(true);
  Command3.setCaption(u"実行(CR)");
  Command3.Move(120, 3000, 1935, 495);
  Command1.setCaption(u"ﾃﾞﾚｸﾄﾘ変更");
  Command1.Move(2160, 3000, 1935, 495);
  Command2.setCaption(u"ｷｬﾝｾﾙ(ESC)");
  Command2.Move(4200, 3000, 1935, 495);
}

void FrmCDMES::Form_Unload(int&) {
  platform::Text& jobTag = sheet().jobTag;
  if (jobTag == u"MLINE") jobTag.clear();
}

FrmCDMES& frmCDMES() {
  return program().frmCDMES();
}

}  // namespace zob
