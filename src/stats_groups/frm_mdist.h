#pragma once
// The distribution window of one group: a child window inside the frame MDIForm1, one instance
// per group, made by the group means run on first use and kept for later items and runs. The run
// captions it, sets Label1 and draws the group's chart into Picture1 over what it shows; closing
// the frame closes it.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picturebox.h"

namespace zob {

class FrmMDIST : public platform::ui::Form {
 public:
  FrmMDIST();

  platform::ui::Label Label1{this, "Label1"};
  platform::ui::PictureBox Picture1{this, "Picture1"};

 protected:
  void design() override;
};

}  // namespace zob
