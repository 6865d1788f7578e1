#pragma once
// The numeric frequency distribution of the current item with its histogram. For now only the
// window: the distribution comes with the group statistics.

#include "speech/esc_closed_form.h"

namespace zob {

class FrmDIST : public EscClosedForm {
 public:
  FrmDIST() : EscClosedForm("frmDIST") {}

 protected:
  void design() override;
};

// The window's default instance (loads it when it is not loaded).
FrmDIST& frmDIST();

}  // namespace zob
