#pragma once
// The formula registration table. For now only the window: the table of formulas comes with the
// editing forms.

#include "speech/esc_closed_form.h"

namespace zob {

class FrmFOMULA : public EscClosedForm {
 public:
  FrmFOMULA() : EscClosedForm("frmFOMULA") {}

 protected:
  void design() override;
};

// The window's default instance (loads it when it is not loaded).
FrmFOMULA& frmFOMULA();

}  // namespace zob
