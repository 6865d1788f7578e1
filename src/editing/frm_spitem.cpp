#include "editing/frm_spitem.h"

#include "sheet/form1.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "storage/storage_state.h"

namespace zob {

void FrmSPITEM::design() {
  Move(9600, 0, 3600, 900);
  Label1.Move(120, 120, 3300, 255);
}

void FrmSPITEM::Form_Unload(int&) {
  sheet().alwaysShownItem = -1;
  StorageState& st = storage();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  refreshSheet(st.currentItem);
  form1().txtinputbox.SetFocus();
}

}  // namespace zob
