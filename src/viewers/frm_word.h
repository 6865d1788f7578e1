#pragma once
// The plain-text editor of tables without items: RichTextBox1 holds the whole table, one line per
// record. For now only the window: ending the editing ("編集終わり") and stopping ("中止") come
// with the viewers.

#include "platform/ui/controls.h"
#include "platform/ui/richtextbox.h"
#include "speech/esc_closed_form.h"

namespace zob {

class FrmWord : public EscClosedForm {
 public:
  FrmWord() : EscClosedForm("FrmWord") {}

  platform::ui::RichTextBox RichTextBox1{this, "RichTextBox1"};
  platform::ui::CommandButton Command1{this, "Command1"};  // "編集終わり"
  platform::ui::CommandButton Command2{this, "Command2"};  // "中止"

 protected:
  void design() override;
};

// The window's default instance (loads it when it is not loaded).
FrmWord& frmWord();

}  // namespace zob
