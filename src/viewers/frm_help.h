#pragma once
// The help-text viewer, as far as the start screen needs it: its opener loads a help text into
// RichTextBox1, names it in the caption and shows the viewer modeless. The viewer's own buttons
// (search, print, back) come with the viewers themselves.

#include "platform/ui/form.h"
#include "platform/ui/richtextbox.h"

namespace zob {

class FrmHelp : public platform::ui::Form {
 public:
  FrmHelp() : Form("frmHelp") {}

  platform::ui::RichTextBox RichTextBox1{this, "RichTextBox1"};

 protected:
  void design() override;
};

// The viewer's default instance (loads it when it is not loaded).
FrmHelp& frmHelp();

}  // namespace zob
