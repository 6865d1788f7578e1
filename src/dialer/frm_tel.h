#pragma once
// The phone dialer for the number in the current record. For now only the window: the dialing
// comes with the dialer.

#include "speech/esc_closed_form.h"

namespace zob {

class FrmTEL : public EscClosedForm {
 public:
  FrmTEL() : EscClosedForm("frmTEL") {}

 protected:
  void design() override;
};

// The window's default instance (loads it when it is not loaded).
FrmTEL& frmTEL();

}  // namespace zob
