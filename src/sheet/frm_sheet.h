#pragma once
// The standard sheet window beside the main window. For now it holds no drawing: the page is
// drawn into it once the sheet views exist; start-up measures the sheet's character width and
// row height in its font.

#include "platform/ui/form.h"

namespace zob {

class FrmSHEET : public platform::ui::Form {
 public:
  FrmSHEET() : Form("frmSHEET") {}

 protected:
  void design() override {
    setCaption(u"");
    Move(0, 0, 9600, 5000);
  }
};

FrmSHEET& frmSHEET();

}  // namespace zob
