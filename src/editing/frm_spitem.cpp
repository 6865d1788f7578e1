#include "editing/frm_spitem.h"

#include "sheet/form1.h"
#include "speech/common_keys.h"

namespace zob {

void FrmSPITEM::design() {
  setCaption(u"特定項目の表示");
  Move(9600, 0, 3600, 900);
  // With no control to take them, the window's keys are the form's own.
  setKeyPreview(true);
  Label1.Move(120, 120, 3300, 255);
  Label1.setBackColor(0xC0FFC0);
}

void FrmSPITEM::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, u"", {.cellAndRecord = true, .ownClipboard = false});
}

void FrmSPITEM::Form_Unload(int&) {
  form1().alwaysShownItemClosed();
}

platform::ui::FormSlot<FrmSPITEM>& frmSPITEMSlot() {
  static platform::ui::FormSlot<FrmSPITEM> slot;
  return slot;
}
FrmSPITEM& frmSPITEM() {
  return frmSPITEMSlot()();
}

}  // namespace zob
