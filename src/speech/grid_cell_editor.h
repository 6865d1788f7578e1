#pragma once
// What the windows that let the user type a small table in a grid share: a grid shows the table
// and one edit box stands for its current cell. In insert mode the box is loaded with the cell's
// text; in overwrite mode it starts empty and the cell keeps its text until the box is committed.
// Everything the editor says about the box is paced.

#include "platform/text/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/textbox.h"

namespace zob {

struct GridCellEditor {
  int cellEditMode = 1;     // 1 "挿入" insert, 0 "上書" overwrite
  int settingCellText = 0;  // 1 while the window itself fills the box: its change is not spoken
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
  // The selection part of a key release in the box: Shift+Left or Shift+Right says the selected
  // text and on which end of it the caret stands; every release remembers the selection's length.
  void sayBoxSelection(const platform::ui::TextBox& box, int keyCode, int shift);
};

// Exactly the grid's current cell selected, so that it is the one cell shown marked.
void selectCurrentCell(platform::ui::Grid& grid);

// Ctrl+Shift+A, Alt+N and Alt+M belong to the window's key guide; the editor leaves them alone.
bool isKeyGuideKey(int keyCode, int shift);

}  // namespace zob
