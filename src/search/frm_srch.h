#pragma once
// The string search that moves the main window's cursor. For now only the window: the search
// comes with the search forms.

#include "speech/esc_closed_form.h"

namespace zob {

class FrmSRCH : public EscClosedForm {
 public:
  FrmSRCH() : EscClosedForm("frmSRCH") {}

 protected:
  void design() override;
};

// The window's default instance (loads it when it is not loaded).
FrmSRCH& frmSRCH();

}  // namespace zob
