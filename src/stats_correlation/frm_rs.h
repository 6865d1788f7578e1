#pragma once
// The rank correlation window ("RS"): the first and last items of the two groups in Text1 to
// Text4 and the folder of the results file in Drive1 and Dir1, all filled by the opener after
// the show. For now only the window: the run comes with the correlation forms. Closing the window
// ends the job.

#include "platform/ui/controls.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/textbox.h"
#include "speech/esc_closed_form.h"

namespace zob {

class FrmRS : public EscClosedForm {
 public:
  FrmRS() : EscClosedForm("frmRS") {}

  platform::ui::TextBox Text1{this, "Text1"};  // group 1: first item
  platform::ui::TextBox Text2{this, "Text2"};  // group 1: last item
  platform::ui::TextBox Text3{this, "Text3"};  // group 2: first item
  platform::ui::TextBox Text4{this, "Text4"};  // group 2: last item
  platform::ui::DriveListBox Drive1{this, "Drive1"};
  platform::ui::DirListBox Dir1{this, "Dir1"};
  platform::ui::CommandButton Command1{this, "Command1"};  // "実行"

  void Form_Unload(int& cancel) override;

 protected:
  void design() override;
};

// The window's default instance (loads it when it is not loaded).
FrmRS& frmRS();

}  // namespace zob
