#include "sheet/frm_kojind.h"

#include <algorithm>

#include "storage/storage_state.h"

namespace zob {

void FrmKOJIND::design() {
  setCaption(u"zobペルナカード形式表示");
  Move(0, 0, 9600, 5000);
  Label1.Move(120, 120, 6000, 255);
  Grid1.Move(120, 480, 9240, 4000);
}

// One row per item below the header; a table without items still has its one empty row.
void FrmKOJIND::Form_Load() {
  Grid1.setCols(3);
  Grid1.setRows(std::max(storage().itemCount, 1) + 1);
}

}  // namespace zob
