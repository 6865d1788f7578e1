#pragma once
// The frequency count of the kinds of an item's data: the opener shows it, then sets its caption
// and the guide Label1. For now only the window: the count comes with the group statistics.

#include "platform/ui/controls.h"
#include "speech/esc_closed_form.h"

namespace zob {

class FrmDISP : public EscClosedForm {
 public:
  FrmDISP() : EscClosedForm("frmDISP") {}

  platform::ui::Label Label1{this, "Label1"};

 protected:
  void design() override;
};

// The window's default instance (loads it when it is not loaded).
FrmDISP& frmDISP();

}  // namespace zob
