#include "sheet/frm_grid.h"

namespace zob {

void FrmGrid::design() {
  setCaption(u"zobペルナグリッド表示");
  Move(0, 0, 9600, 5000);
  Label1.Move(120, 120, 9240, 255);
  Grid1.Move(120, 480, 9240, 3000);
}

}  // namespace zob
