#pragma once
// The grid view: the cached page in Grid1, one row per record (the record number in the fixed
// column) and one column per item (its name in the fixed row), and the current cell's text in
// Label1. The redraw lays the grid out; the window itself only holds it.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

namespace zob {

class FrmGrid : public platform::ui::Form {
 public:
  FrmGrid() : Form("frmGrid") {}

  platform::ui::Grid Grid1{this, "Grid1"};
  platform::ui::Label Label1{this, "Label1"};

 protected:
  void design() override;
};

FrmGrid& frmGrid();

}  // namespace zob
