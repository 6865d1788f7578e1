#pragma once
// What the windows that let the user type a small table in a grid share: a grid shows the table
// and one edit box stands for its current cell. In insert mode the box is loaded with the cell's
// text; in overwrite mode it starts empty and the cell keeps its text until the box is committed.

#include "platform/text/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"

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
};

// Exactly the grid's current cell selected, so that it is the one cell shown marked.
void selectCurrentCell(platform::ui::Grid& grid);

// Ctrl+Shift+A, Alt+N and Alt+M belong to the window's key guide; the editor leaves them alone.
bool isKeyGuideKey(int keyCode, int shift);

}  // namespace zob
