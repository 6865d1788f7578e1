#pragma once
// The replacement of strings in the open table. For now only the window: the replacement comes
// with the search forms.

#include "speech/esc_closed_form.h"

namespace zob {

class FrmREPLACE : public EscClosedForm {
 public:
  FrmREPLACE() : EscClosedForm("frmREPLACE") {}

 protected:
  void design() override;
};

// The window's default instance (loads it when it is not loaded).
FrmREPLACE& frmREPLACE();

}  // namespace zob
