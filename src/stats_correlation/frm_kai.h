#pragma once
// The 2x2 chi-square test from typed values. For now only the window: the test comes with the
// correlation and test forms.

#include "speech/esc_closed_form.h"

namespace zob {

class FrmKAI : public EscClosedForm {
 public:
  FrmKAI() : EscClosedForm("frmKAI") {}

 protected:
  void design() override;
};

// The window's default instance (loads it when it is not loaded).
FrmKAI& frmKAI();

}  // namespace zob
