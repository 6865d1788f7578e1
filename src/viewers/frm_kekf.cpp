#include "viewers/frm_kekf.h"

#include "shell/program.h"
#include "viewers/frm_kekka.h"
#include "viewers/results_file.h"

namespace zob {

FrmKEKF::FrmKEKF() : Form("frmKEKF") {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Unload(); };
}

void FrmKEKF::design() {
  setCaption(u"KEKKAフォルダの指定");
  Move(0, 0, 6000, 4200);
  Dir1.Move(120, 120, 3600, 3000);
  Command1.setCaption(u"指定");
  Command1.setDefault(true);
  Command1.Move(3960, 120, 1815, 495);
  Command2.setCaption(u"ｷｬﾝｾﾙ");
  Command2.setCancel(true);
  Command2.Move(3960, 720, 1815, 495);
}

void FrmKEKF::Command1_Click() {
  frmKEKKA().Text1.setText(resultsPath(Dir1.Path()));
  Unload();
}

FrmKEKF& frmKEKF() {
  return program().frmKEKF();
}

}  // namespace zob
