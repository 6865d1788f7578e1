#pragma once
// What the windows that let the user type a small table in a grid share: a grid shows the table
// and one edit box stands for its current cell. In insert mode the box is loaded with the cell's
// text; in overwrite mode it starts empty and the cell keeps its text until the box is committed.
// Everything the editor says about the box is paced.

#include "platform/text/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/textbox.h"
#include "speech/key_table.h"

namespace zob {

struct GridCellEditor {
  int cellEditMode = 1;     // 1 "挿入" insert, 0 "上書" overwrite
  int settingCellText = 0;  // 1 while the window itself fills the box: its change is not spoken
  int quietCellMoves = 0;   // 1 while the window moves the cursor only to write or read cells
  platform::Text previousBoxText;  // the box after the last spoken change
  int previousSelLength = 0;       // the box's selection length at the last key release

  // Insert in the box (and the mode label's click where the window has no rule of its own):
  // the other mode, shown on the label, and a beep. The box is reloaded by the next cell entry.
  void switchMode(platform::ui::Label& modeLabel);
  // What the box starts with on entering the grid's current cell.
  platform::Text boxTextFor(const platform::ui::Grid& grid) const;
  // The window's own assignment to the box: its change handler sees settingCellText 1 (also when
  // the assignment is made inside that handler), and the user's next change is said against what
  // the box then shows.
  void fillBox(platform::ui::TextBox& box, const platform::Text& text);
  // A change of the box the user made, said against the box's text after the last one: what was
  // typed, overwritten or deleted, one character by its spoken name. Nothing while the window
  // fills the box.
  void sayBoxChange(const platform::Text& boxText);
  // A key released in the box: Shift+Left or Shift+Right says the selected text and on which end
  // of it the caret stands, and remembers the selection's length (a release with nothing
  // selected forgets it); Left or Right alone says the character the caret reached where speech
  // keeps pace. True for Left and Right alone, which the window then says nothing more about.
  bool boxKeyUp(const platform::ui::TextBox& box, int keyCode, int shift);

  // The cursor put on a cell, or a cell written, without the cell being entered: the window's
  // RowColChange handler sees quietCellMoves 1 and stays silent.
  void moveQuietly(platform::ui::Grid& grid, int row, int col);
  void setCellQuietly(platform::ui::Grid& grid, int row, int col, const platform::Text& text);
  // A blank row at `at` (columns firstCol..lastCol) with the rows from there on one further down,
  // each numbered in column 0 as its index plus numberBase. The cursor is left where the last
  // write put it: the caller lands it.
  void insertBlankRow(platform::ui::Grid& grid, int at, int firstCol, int lastCol, int numberBase);
  // The rows after `at` one place up over it, renumbered so; the last row still stands, for the
  // caller to drop when the cursor is where it wants it.
  void moveRowsUpOver(platform::ui::Grid& grid, int at, int firstCol, int lastCol, int numberBase);
};

// Exactly the grid's current cell selected, so that it is the one cell shown marked.
void selectCurrentCell(platform::ui::Grid& grid);

// Conditions of the key tables of the windows whose box Text1 edits their grid Grid1: the box
// is empty; the cursor is on a row before the last, which stays for typing to go on in.
template <class Press>
bool editorBoxEmpty(const Press& press) {
  return press.form.Text1.Text().empty();
}
template <class Press>
bool onRowBeforeLast(const Press& press) {
  const platform::ui::Grid& grid = press.form.Grid1;
  return grid.Rows() >= 2 && grid.Row() != grid.Rows() - 1;
}

// The keys of GridCellEditor::boxKeyUp as the key guides read them.
KeyTableView gridCellBoxKeyView();

}  // namespace zob
