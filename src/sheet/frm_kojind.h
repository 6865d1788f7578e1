#pragma once
// The card view: the current record as one grid row per item (column 0 the item number, 1 its
// name, 2 the value) with the ID item in Label1, marked (BorderStyle 1) while the cursor is on
// it. The grid's rows follow the item count of the table open when the window loads.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

namespace zob {

class FrmKOJIND : public platform::ui::Form {
 public:
  FrmKOJIND() : Form("frmKOJIND") {}

  platform::ui::Grid Grid1{this, "Grid1"};
  platform::ui::Label Label1{this, "Label1"};

  void Form_Load() override;

 protected:
  void design() override;
};

FrmKOJIND& frmKOJIND();

}  // namespace zob
