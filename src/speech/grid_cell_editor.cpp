#include "speech/grid_cell_editor.h"

#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "speech/form_keys.h"

namespace zob {

namespace key = platform::ui::key;
namespace mask = platform::ui::shiftMask;

void GridCellEditor::switchMode(platform::ui::Label& modeLabel) {
  cellEditMode = cellEditMode == 1 ? 0 : 1;
  modeLabel.setCaption(cellEditMode == 1 ? u"挿入" : u"上書");
  platform::ui::Beep();
}

platform::Text GridCellEditor::boxTextFor(const platform::ui::Grid& grid) const {
  return cellEditMode == 1 ? grid.Text() : platform::Text();
}

void selectCurrentCell(platform::ui::Grid& grid) {
  const int row = grid.Row(), col = grid.Col();
  if (row >= 0) {
    grid.setSelStartRow(row);
    grid.setSelEndRow(row);
  }
  if (col >= 1) {
    grid.setSelStartCol(col);
    grid.setSelEndCol(col);
  }
}

bool isKeyGuideKey(int keyCode, int shift) {
  return isCtrlShiftKey(keyCode, shift, key::kA) ||
         (shift == mask::kAlt && (keyCode == 'N' || keyCode == 'M'));
}

}  // namespace zob
