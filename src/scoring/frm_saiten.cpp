#include "scoring/frm_saiten.h"

#include "platform/ui/runtime.h"
#include "sheet/sheet_state.h"
#include "shell/program.h"

namespace zob {

bool isDeviationMode(const platform::Text& jobTag) {
  return jobTag == u"SIKISYORI" || jobTag == u"HENSA";
}

FrmSAITEN::FrmSAITEN() : Form("frmSAITEN") {
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
}

void FrmSAITEN::design() {
  Move(0, 0, 9600, 6600);
  Label1.Move(120, 120, 9300, 960);
  Label1.setWordWrap(true);
  Grid1.Move(120, 1200, 5400, 3600);
  Text1.Move(120, 4920, 5400, 315);
  Text2.Move(5760, 1200, 1215, 315);
  Text3.Move(5760, 1680, 1215, 315);
  Text4.Move(5760, 2160, 1215, 315);
  Text5.Move(5760, 2640, 1215, 315);
  Text6.Move(5760, 3120, 3600, 315);
  Text6.setLocked(true);
  Command1.setCaption(u"実行");
  Command1.Move(120, 5520, 1455, 495);
  Command2.setCaption(u"中止(ESC)");
  Command2.setCancel(true);
  Command2.Move(1680, 5520, 1455, 495);
  Command3.setCaption(u"採点盤読込");
  Command3.Move(3240, 5520, 1455, 495);
  Command4.setCaption(u"採点盤保存");
  Command4.Move(4800, 5520, 1455, 495);
}

void FrmSAITEN::Form_Load() {
  setCaption(isDeviationMode(sheet().jobTag) ? u"偏差値記入" : u"zobペルナ採点盤");
}

void FrmSAITEN::Form_Unload(int&) {
  platform::Text& jobTag = sheet().jobTag;
  if (jobTag == u"SAITEN" || isDeviationMode(jobTag)) jobTag.clear();
}

void FrmSAITEN::Command2_Click() {
  Unload();
}

// The board-file dialogs are still to come: choosing them is not silent.
void FrmSAITEN::Command3_Click() {
  platform::ui::Beep();
}

void FrmSAITEN::Command4_Click() {
  platform::ui::Beep();
}

FrmSAITEN& frmSAITEN() {
  return program().frmSAITEN();
}

}  // namespace zob
