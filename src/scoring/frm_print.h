#pragma once
// The data printing dialog. For now only the window: the printing comes with the scoring and
// printing forms.

#include "speech/esc_closed_form.h"

namespace zob {

class FrmPRINT : public EscClosedForm {
 public:
  FrmPRINT() : EscClosedForm("frmPRINT") {}

 protected:
  void design() override;
};

// The window's default instance (loads it when it is not loaded).
FrmPRINT& frmPRINT();

}  // namespace zob
