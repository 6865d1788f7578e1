#pragma once
// The formula table: a grid of the formula keys, the three fixed ones (Ctrl with numeric-pad 0,
// 1 and 2) and below them one row for each of the seven user formulas of Ctrl with pad 3 .. 9,
// and the box Text1 in which the formula of the current row is written; Label2 names that row.
// Up and Down choose among the formula rows, every keystroke is copied into the grid at once,
// Enter (or a double click on the grid) keeps the row's formula as typed and tries it on the
// main window's current cell, Ctrl+L adds an item reference picked from the item list, and Esc
// (the end button, or the window frame) keeps all seven, trimmed, in formulaSlots, closes and
// leaves the main window's cell box empty.
//
// Modeless: the main window stays usable and the formulas already kept work from there. The
// main window's command opens it only on an open table.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/textbox.h"
#include "speech/focus_announce.h"
#include "speech/key_table.h"

namespace zob {

class FrmFOMULA : public platform::ui::Form {
 public:
  platform::ui::Label Label1{this, "Label1"};  // the printed help
  platform::ui::Grid Grid1{this, "Grid1"};
  platform::ui::Label Label2{this, "Label2"};  // "ctrl+ 3の式": the row being written
  platform::ui::TextBox Text1{this, "Text1"};
  platform::ui::CommandButton Command1{this, "Command1"};  // end (Esc)

  FrmFOMULA();
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;
  void talkS(Text& kind);

  // The window's key table as the key guides read it.
  static KeyTableView keyView();

 protected:
  void design() override;

 private:
  enum class KeyStage { kText1Down, kText1Press };
  using Key = KeyRow<FormKeyPress<FrmFOMULA>, KeyStage>;
  static std::span<const Key> keys();
  void chooseReference();
  void fillTable();
  void selectFormulaRow();
  void moveFormulaRow(int step);
  void tryCurrentRow();
  void Grid1_RowColChange();
  void Grid1_MouseUp();
  void Text1_Change();
  void Text1_KeyDown(int& keyCode, int& shift);
  void Text1_KeyPress(int& keyAscii);
  void Text1_KeyUp(int keyCode, int shift);
  void Label2_Change();
  void Command1_Click();

  FocusAnnouncer focus_;
};

// The window's default instance (loads it when it is not loaded).
FrmFOMULA& frmFOMULA();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmFOMULA>& frmFOMULASlot();

}  // namespace zob
