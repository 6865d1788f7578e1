#include "stats_groups/frm_mdist.h"

#include "stats_groups/mdi_form1.h"

namespace zob {

FrmMDIST::FrmMDIST() : Form("frmMDIST") {
  setMDIParent(mdiForm1Object());
}

// The picture leaves room for the chart's 613 x 10 twips across and its baseline at 80 % of
// the height, with 100 pixels of bars and the "100%" label above it.
void FrmMDIST::design() {
  Move(0, 0, 6600, 4200);
  Label1.Move(120, 60, 1200, 255);
  Picture1.Move(120, 360, 6300, 3300);
}

}  // namespace zob
