#pragma once
// The table design form, as far as opening it goes: loaded, it keeps the main window disabled
// until it is unloaded again; its openers give the focus to the file-name box Text3. The design
// grid, the checks and the commit come with the design work itself.

#include "platform/ui/form.h"
#include "platform/ui/textbox.h"

namespace zob {

class FrmDESIGN : public platform::ui::Form {
 public:
  FrmDESIGN() : Form("frmDESIGN") {}

  platform::ui::TextBox Text3{this, "Text3"};  // the new table's file name

  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 protected:
  void design() override;
};

// The form's default instance (loads it when it is not loaded).
FrmDESIGN& frmDESIGN();

}  // namespace zob
