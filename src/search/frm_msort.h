#pragma once
// The sort by several keys, in place or into a file, as its opener asks (keySortWindowFor): the key
// table Grid1 (row 0 the headings; each further row a key, column 1 its item number, column 3 "A"
// or "D") with its edit box Text1 and the run and cancel buttons. A valid key table sorts the table
// itself, or hands the job to the output-file dialog, which sorts the table's records by it into
// the file named there. Closing the window ends the job its opener set (Job::kKeySort or
// kKeySortIntoFile).
//
// The key table's editor writes through: the box starts empty at every cell, every change of it
// is brought to half width and upper case, written into the cell and checked at once (an item
// number past the table's items, a direction other than A or D: a beep and the cell emptied).
// Enter fills in the item's name and moves on; Down after the last row adds a row, Up from a
// blank last row takes it away again; Shift+Ctrl+Ins and Shift+Ctrl+Del insert and delete a row.
// Every cell reached is said with its key's priority.

#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/textbox.h"
#include "search/key_table.h"
#include "speech/focus_announce.h"
#include "speech/grid_cell_editor.h"
#include "speech/key_table.h"

namespace zob {

// The sort-condition grid's columns: the item number and the order.
constexpr int kSortItemCol = 1, kSortNameCol = 2, kSortOrderCol = 3;

class FrmMSORT : public platform::ui::Form {
 public:
  FrmMSORT();

  platform::ui::Label Label1{this, "Label1"};
  platform::ui::Label Label2{this, "Label2"};  // the guide line under the table
  platform::ui::Grid Grid1{this, "Grid1"};
  platform::ui::TextBox Text1{this, "Text1"};
  platform::ui::CommandButton Command1{this, "Command1"};
  platform::ui::CommandButton Command2{this, "Command2"};

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;
  void Command1_Click();
  void Command2_Click();
  void talkS(Text& kind);

  // The key rows as the table holds them.
  std::vector<KeyRowText> keyRows();

  // What the opener handed: the sort goes into a file named in the output-file dialog, not into
  // the table itself (keySortWindowFor).
  bool intoFile = false;

  // The window's key table as the key guides read it.
  static KeyTableView keyView();

 protected:
  void design() override;

 private:
  // --- the window (frm_msort.cpp)
  void sortInPlace(const std::vector<SortKey>& keys);
  void sortIntoOutput();
  void outputCancelled();
  void showKeyTableFault(const KeyTableFault& fault);

  // --- the key table's editor (frm_msort_grid_editor.cpp)
  void wireGridEditor();
  void Grid1_RowColChange();
  void Text1_Change();
  void Text1_GotFocus();
  // The box's keys: the moves over the table, each followed by entering the cell it reaches, then
  // the other keys.
  enum class KeyStage { kTableMove, kText1Down, kText1Press, kText1Up };
  using Key = KeyRow<FormKeyPress<FrmMSORT>, KeyStage>;
  static std::span<const Key> keys();
  void Text1_KeyDown(int& keyCode, int& shift);
  void Text1_KeyPress(int& keyAscii);
  void Text1_KeyUp(int keyCode, int shift);
  void chooseItem();
  void stepDown();
  void stepUp();
  void clearAndMoveSideways(int step);
  void sayCellReading();
  void sayTableGuide();
  void enterKeyCell();
  void sayCell(bool onFocus);
  Text cellReading();
  void landOn(int row, int col);
  void numberRow(int row);
  void addRowAtEnd();
  void removeBlankLastRow();
  void insertKeyRow();
  void deleteKeyRow();
  void moveSideways(int step);
  void enterPressed();

  GridCellEditor gridEditor;
  FocusAnnouncer focus_;
};

// The window's default instance (loads it when it is not loaded).
FrmMSORT& frmMSORT();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmMSORT>& frmMSORTSlot();
// The window, handed whether its keys sort the table itself or into a file through the
// output-file dialog (also when it is open already), then loaded when it is not.
FrmMSORT& keySortWindowFor(bool intoFile);

}  // namespace zob
