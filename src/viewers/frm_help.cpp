#include "viewers/frm_help.h"

#include "shell/program.h"

namespace zob {

void FrmHelp::design() {
  Move(0, 0, 9600, 7200);
  RichTextBox1.Move(120, 120, 9240, 6480);
}

FrmHelp& frmHelp() {
  return program().frmHelp();
}

}  // namespace zob
