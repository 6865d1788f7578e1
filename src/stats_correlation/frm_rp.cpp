#include "stats_correlation/frm_rp.h"

#include "sheet/sheet_state.h"
#include "shell/program.h"

namespace zob {

void FrmRP::design() {
  EscClosedForm::design();
  Move(0, 0, 8400, 6000);
  Label1.Move(120, 120, 8100, 960);
  Label1.setWordWrap(true);
  Grid1.Move(120, 1200, 8100, 2880);
  Check1.Move(120, 4200, 8100, 315);
  Check2.Move(120, 4560, 8100, 315);
  Command1.setCaption(u"実行");
  Command1.Move(120, 5040, 1455, 495);
}

void FrmRP::Form_Unload(int&) {
  platform::Text& jobTag = sheet().jobTag;
  if (jobTag == u"RP" || jobTag == u"FACTOR" || jobTag == u"CROS") jobTag.clear();
}

FrmRP& frmRP() {
  return program().frmRP();
}

}  // namespace zob
