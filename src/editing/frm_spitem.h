#pragma once
// The always-shown item window: one label with the always-shown item (alwaysShownItem) of the
// current record, which the status boxes fill on every move. Its caption names the item. It
// takes no focus of its own; while it is the active window its keys are the form's: the guide
// (Ctrl+Shift+A says its caption), the current cell (Alt+N) and record (Alt+M). Unloading it, by
// the menu, the item-number label or its close box, switches the item off and gives the keyboard
// back to the main window's cell box.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace zob {

class FrmSPITEM : public platform::ui::Form {
 public:
  FrmSPITEM() : Form("frmSPITEM") {}

  platform::ui::Label Label1{this, "Label1"};

  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_Unload(int& cancel) override;

 protected:
  void design() override;
};

FrmSPITEM& frmSPITEM();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmSPITEM>& frmSPITEMSlot();

}  // namespace zob
