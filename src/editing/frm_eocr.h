#pragma once
// The width and case conversion of the designated range. Its opener switches on its run button
// Command1 and its stop button Command2; for now they do nothing, and the conversion comes with
// the editing forms.

#include "platform/ui/controls.h"
#include "speech/esc_closed_form.h"

namespace zob {

class FrmEOCR : public EscClosedForm {
 public:
  FrmEOCR() : EscClosedForm("frmEOCR") {}

  platform::ui::CommandButton Command1{this, "Command1"};
  platform::ui::CommandButton Command2{this, "Command2"};

 protected:
  void design() override;
};

// The window's default instance (loads it when it is not loaded).
FrmEOCR& frmEOCR();

}  // namespace zob
