#pragma once
// The trend window: its picture box Picture1 is the trend chart's drawing surface, which the
// bitmap dialog saves. For now only the window and its picture: the trend modes draw on it
// with the group statistics.

#include "platform/ui/picturebox.h"
#include "speech/esc_closed_form.h"

namespace zob {

class FrmLINE : public EscClosedForm {
 public:
  FrmLINE() : EscClosedForm("frmLINE") {}

  platform::ui::PictureBox Picture1{this, "Picture1"};

 protected:
  void design() override;
};

// The window's default instance (loads it when it is not loaded).
FrmLINE& frmLINE();

}  // namespace zob
