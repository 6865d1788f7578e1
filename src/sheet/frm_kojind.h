#pragma once
// The card view: the current record as one grid row per item (column 0 the item number, 1 its
// name, 2 the value) with the ID item in Label1, marked (BorderStyle 1) while the cursor is on
// it. The standard view's switch lays the grid out; the redraw fills in the values.
//
// Clicking a row makes its item current (the header row gives item 0) and shows "データ入力",
// which returns to data entry; "ﾌﾟﾘﾝﾄｱｳﾄ" prints the record as a card; "表示切替" unloads the
// card and shows the grid view.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

namespace zob {

class FrmKOJIND : public platform::ui::Form {
 public:
  FrmKOJIND();

  platform::ui::Grid Grid1{this, "Grid1"};
  platform::ui::Label Label1{this, "Label1"};
  platform::ui::CommandButton Command1{this, "Command1"};  // to the grid view
  platform::ui::CommandButton Command2{this, "Command2"};  // print the card
  platform::ui::CommandButton Command3{this, "Command3"};  // back to data entry

  void Form_Load() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  // The form's announcer of its own active control.
  void talkS(platform::Text& kind);

 protected:
  void design() override;

 private:
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command1_KeyUp(int& keyCode, int& shift);
  void Command2_KeyUp(int& keyCode, int& shift);
  void Command3_KeyUp(int& keyCode, int& shift);
  void Grid1_Click();
  void Grid1_MouseUp(int button, int shift, float x, float y);

  void takeChosenItem();
};

FrmKOJIND& frmKOJIND();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmKOJIND>& frmKOJINDSlot();

// Switches to the card view of the current record: the card is shown, its caption names the
// record, Label1 its ID, and the grid is laid out for the table's items (the page must be loaded).
void showCardView();

}  // namespace zob
