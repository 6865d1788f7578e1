#pragma once
// The run window of group means (job word empty) and of item-data trends ("MLINE"): the opener
// sets the caption and the guide Label1. For now only the window: the runs, the folder button and
// the stop come with the group statistics. Closing the window ends the trends job its opener named.

#include "platform/ui/controls.h"
#include "speech/esc_closed_form.h"

namespace zob {

class FrmCDMES : public EscClosedForm {
 public:
  FrmCDMES() : EscClosedForm("frmCDMES") {}

  platform::ui::Label Label1{this, "Label1"};
  platform::ui::CommandButton Command3{this, "Command3"};  // "実行(CR)"
  platform::ui::CommandButton Command1{this, "Command1"};  // "ﾃﾞﾚｸﾄﾘ変更"
  platform::ui::CommandButton Command2{this, "Command2"};  // "ｷｬﾝｾﾙ(ESC)"

  void Form_Unload(int& cancel) override;

 protected:
  void design() override;
};

// The window's default instance (loads it when it is not loaded).
FrmCDMES& frmCDMES();

}  // namespace zob
