#pragma once
// The results-file viewer and editor: Text1 holds the path of the results file, RichTextBox1 its
// text. For now only the window: its buttons (folder, save, reload, print, close) come with the
// viewers.

#include "platform/ui/richtextbox.h"
#include "platform/ui/textbox.h"
#include "speech/esc_closed_form.h"

namespace zob {

class FrmKEKKA : public EscClosedForm {
 public:
  FrmKEKKA() : EscClosedForm("frmKEKKA") {}

  platform::ui::TextBox Text1{this, "Text1"};
  platform::ui::RichTextBox RichTextBox1{this, "RichTextBox1"};

 protected:
  void design() override;
};

// The window's default instance (loads it when it is not loaded).
FrmKEKKA& frmKEKKA();

}  // namespace zob
