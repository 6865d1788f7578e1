#pragma once
// The grid view: the cached page in Grid1, one row per record (the record number in the fixed
// column) and one column per item (its name in the fixed row), and the current cell's text in
// Label1. The redraw lays the grid out and shows the window.
//
// Resizing the window sizes the grid and takes the page size from the rows that fit (the page is
// not reloaded: the next page load uses it). "表示切り替え" goes back to the standard sheet,
// its current-cell box in its standard place. The keyboard goes back to the cell input box.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

namespace zob {

class FrmGrid : public platform::ui::Form {
 public:
  FrmGrid();

  platform::ui::Grid Grid1{this, "Grid1"};
  platform::ui::Label Label1{this, "Label1"};
  platform::ui::CommandButton Command1{this, "Command1"};  // back to the standard sheet

  void Form_Load() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_GotFocus() override;

 protected:
  void design() override;

 private:
  void Command1_Click();
  void Command1_GotFocus();

  // 1 from a resize until the button's next focus arrival, which it sends back to the cell box.
  int returnFocusOnce = 0;
};

FrmGrid& frmGrid();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmGrid>& frmGridSlot();

}  // namespace zob
