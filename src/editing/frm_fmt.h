#pragma once
// The rewriting of the designated range through a format pattern. For now only the window:
// its rewriting comes with the editing forms.

#include "speech/esc_closed_form.h"

namespace zob {

class FrmFMT : public EscClosedForm {
 public:
  FrmFMT() : EscClosedForm("frmFMT") {}

 protected:
  void design() override;
};

// The window's default instance (loads it when it is not loaded).
FrmFMT& frmFMT();

}  // namespace zob
