#pragma once
// The item width dialog: changes the width of the current item one byte at a time. Its openers
// write the current record back, set jobTag to "chfln", show it modeless and give Text1 the
// focus; while jobTag is "chfln" the main window hands the focus back to Text1.
//
// For now it is only what its openers need: a form with its key box Text1. Its buttons, keys
// and the rewrite of the table come with the width change itself.

#include "platform/ui/form.h"
#include "platform/ui/textbox.h"

namespace zob {

class FrmFLN : public platform::ui::Form {
 public:
  FrmFLN() : Form("frmFLN") {}

  platform::ui::TextBox Text1{this, "Text1"};

 protected:
  void design() override;
};

// The dialog's default instance (loads it when it is not loaded).
FrmFLN& frmFLN();

}  // namespace zob
