#pragma once
// The run window of the correlation matrix ("RP"), the factor analysis ("FACTOR") and the cross
// tabulation ("CROS"): the opener sets the caption, the guide Label1 and the visibility and
// captions of the two option boxes. For now only the window: the item grid's filling and the
// runs come with the correlation forms. Closing the window ends the job its opener named.

#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "speech/esc_closed_form.h"

namespace zob {

class FrmRP : public EscClosedForm {
 public:
  FrmRP() : EscClosedForm("frmRP") {}

  platform::ui::Label Label1{this, "Label1"};
  platform::ui::Grid Grid1{this, "Grid1"};  // the items of the two groups
  platform::ui::CheckBox Check1{this, "Check1"};
  platform::ui::CheckBox Check2{this, "Check2"};
  platform::ui::CommandButton Command1{this, "Command1"};  // "実行"

  void Form_Unload(int& cancel) override;

 protected:
  void design() override;
};

// The window's default instance (loads it when it is not loaded).
FrmRP& frmRP();

}  // namespace zob
