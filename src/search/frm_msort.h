#pragma once
// The sort by several keys, in place (jobTag "MSORT") or into a file ("MSORTF"): the key table
// Grid1 with its edit box Text1 and the run and cancel buttons. For now the run button does
// nothing; the key table and the sorts come with the search forms. Closing the window ends the
// job its opener named.

#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/textbox.h"
#include "speech/esc_closed_form.h"

namespace zob {

class FrmMSORT : public EscClosedForm {
 public:
  FrmMSORT() : EscClosedForm("frmMSORT") {}

  platform::ui::Grid Grid1{this, "Grid1"};
  platform::ui::TextBox Text1{this, "Text1"};
  platform::ui::CommandButton Command1{this, "Command1"};
  platform::ui::CommandButton Command2{this, "Command2"};

  void Form_Unload(int& cancel) override;

 protected:
  void design() override;
};

// The window's default instance (loads it when it is not loaded).
FrmMSORT& frmMSORT();

}  // namespace zob
