#include "speech/grid_cell_editor.h"

#include "platform/number/number.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "speech/edit_feedback.h"
#include "speech/edit_phrases.h"
#include "speech/form_keys.h"
#include "speech/speech.h"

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

void GridCellEditor::fillBox(platform::ui::TextBox& box, const platform::Text& text) {
  const int outer = settingCellText;
  settingCellText = 1;
  box.setText(text);
  settingCellText = outer;
  previousBoxText = box.Text();
}

void GridCellEditor::sayBoxChange(const platform::Text& boxText) {
  if (settingCellText == 1) return;
  if (boxText != previousBoxText) {
    platform::Text said = speech().talkTag5 + describeLineChange(previousBoxText, boxText);
    talkIfIdle(said);
  }
  previousBoxText = boxText;
}

void GridCellEditor::sayBoxSelection(const platform::ui::TextBox& box, int keyCode, int shift) {
  if (box.SelLength() == 0) previousSelLength = 0;
  const bool shiftSideways =
      shift == mask::kShift && (keyCode == key::kLeft || keyCode == key::kRight);
  if (!shiftSideways || box.Text().empty()) return;
  if (box.SelLength() != 0) {
    const SpeechState& sp = speech();
    platform::Text said = describeSelection({box.Text(), box.SelStart(), box.SelLength()}, keyCode,
                                            previousSelLength, sp.talkTag2, sp.talkPause);
    talkIfIdle(said);
  }
  previousSelLength = box.SelLength();
}

void GridCellEditor::moveQuietly(platform::ui::Grid& grid, int row, int col) {
  quietCellMoves = 1;
  grid.setRow(row);
  grid.setCol(col);
  quietCellMoves = 0;
}

void GridCellEditor::setCellQuietly(platform::ui::Grid& grid, int row, int col,
                                    const platform::Text& text) {
  moveQuietly(grid, row, col);
  grid.setText(text);
}

void GridCellEditor::insertBlankRow(platform::ui::Grid& grid, int at, int firstCol, int lastCol,
                                    int numberBase) {
  const int count = grid.Rows();
  grid.setRows(count + 1);
  for (int row = count; row > at; --row) {
    for (int col = firstCol; col <= lastCol; ++col)
      setCellQuietly(grid, row, col, grid.cellText(row - 1, col));
    setCellQuietly(grid, row, 0, platform::Str(row + numberBase));
  }
  for (int col = firstCol; col <= lastCol; ++col) setCellQuietly(grid, at, col, u"");
}

void GridCellEditor::moveRowsUpOver(platform::ui::Grid& grid, int at, int firstCol, int lastCol,
                                    int numberBase) {
  for (int row = at; row <= grid.Rows() - 2; ++row) {
    for (int col = firstCol; col <= lastCol; ++col)
      setCellQuietly(grid, row, col, grid.cellText(row + 1, col));
    setCellQuietly(grid, row, 0, platform::Str(row + numberBase));
  }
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

bool sayCaretMove(int keyCode, int shift) {
  if ((keyCode != key::kLeft && keyCode != key::kRight) || shift != 0) return false;
  if (speakingAndPaced()) talkCaretChar();
  return true;
}

}  // namespace zob
