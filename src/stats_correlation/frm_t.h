#pragma once
// The t and F test from typed means, standard deviations and sizes. For now only the window:
// the test comes with the correlation and test forms.

#include "speech/esc_closed_form.h"

namespace zob {

class FrmT : public EscClosedForm {
 public:
  FrmT() : EscClosedForm("frmT") {}

 protected:
  void design() override;
};

// The window's default instance (loads it when it is not loaded).
FrmT& frmT();

}  // namespace zob
