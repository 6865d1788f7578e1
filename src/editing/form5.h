#pragma once
// The entry-item form: one grid row for each item 0 .. itemCount (its number, its mark, its
// name), on which the user marks the entry items that the cell editor then visits alone. A
// typed "Y" (either width, either case) marks the current row and any other typed character
// (Space and Enter too) clears it, each moving one row down; a click turns the row's mark over.
// On the last row the focus goes to OK instead. Every mark goes into entryItem as it is made.
//
// Its openers have already set allItemsInput to 0. OK sends the cursor on to the first entry
// item from where it stands, or, with nothing marked, beeps and goes back to all items; Esc
// (Cancel) beeps and goes back to all items, the marks kept for the next opening. The window
// frame only closes it: input stays over the entry items, whatever is marked.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "speech/focus_announce.h"
#include "speech/key_table.h"

namespace zob {

class Form5 : public platform::ui::Form {
 public:
  platform::ui::Label Label1{this, "Label1"};  // the guide
  platform::ui::Grid Grid1{this, "Grid1"};
  platform::ui::CommandButton Command1{this, "Command1"};  // OK
  platform::ui::CommandButton Command2{this, "Command2"};  // Cancel (Esc)

  Form5();
  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void talkS(Text& kind);

  // The window's own key table as the key guides read it.
  static KeyTableView keyView();

 protected:
  void design() override;

 private:
  enum class KeyStage { kGrid1Press };
  using Key = KeyRow<FormKeyPress<Form5>, KeyStage>;
  static std::span<const Key> keys();
  void Grid1_RowColChange();
  void Grid1_Click();
  void Grid1_KeyPress(int& keyAscii);
  void Command1_Click();
  void Command2_Click();
  void Command1_GotFocus();
  void Command2_GotFocus();
  void markCurrentRow(bool entry);
  void typeMark(bool entry);

  // 1 once the grid's moves are the user's: the load's own moves of the current cell say
  // nothing.
  int speakCellMoves = 0;
  FocusAnnouncer focus_;
};

Form5& form5();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<Form5>& form5Slot();

}  // namespace zob
