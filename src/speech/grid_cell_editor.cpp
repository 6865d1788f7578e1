/*
 * Keeps an edit box and a grid cell in step for speech, and shifts grid rows without the moves
 * being announced. The window loads the box with fillBox, passes its changes to sayBoxChange and
 * its key releases to boxKeyUp; previousBoxText and previousSelLength carry the earlier state
 * between those calls. settingCellText and quietCellMoves are flags raised around the editor's own
 * changes, because the resulting events run the same handlers as the user's. The row functions
 * read and write cells one at a time through setCellQuietly, so they move the cursor.
 */
#include "speech/grid_cell_editor.h"

#include <span>

#include "platform/number/number.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "speech/edit_feedback.h"
#include "speech/edit_phrases.h"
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
  // The old value is put back, not 0, so a call nested inside another fill leaves the outer one
  // still marked as the window's own.
  const int outer = settingCellText;
  settingCellText = 1;
  box.setText(text);
  settingCellText = outer;
  // Set after the assignment and read from the box, so the next typed change is compared with what
  // the box really holds.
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

namespace {

struct BoxKeyUp {
  int keyCode;
  int shift;
  const platform::ui::TextBox& box;
  GridCellEditor& editor;
};

enum class BoxKeyUpStage { kReleased };

bool boxHasText(const BoxKeyUp& press) {
  return !press.box.Text().empty();
}

// The key goes on to the window's own keys, as every key but Left and Right alone does.
bool saysSelection(const BoxKeyUp& press) {
  const platform::ui::TextBox& box = press.box;
  int& previous = press.editor.previousSelLength;
  if (box.SelLength() != 0) {
    const SpeechState& sp = speech();
    platform::Text said = describeSelection({box.Text(), box.SelStart(), box.SelLength()},
                                            press.keyCode, previous, sp.talkTag2, sp.talkPause);
    talkIfIdle(said);
  }
  // Stored even when nothing was selected or said, so the next release is compared with this one.
  previous = box.SelLength();
  return false;
}

bool saysCaretChar(const BoxKeyUp&) {
  // The key counts as handled even when pacing keeps it silent; otherwise the window's later keys
  // would act on it.
  if (speakingAndPaced()) talkCaretChar();
  return true;
}

// Modifiers have to match exactly, so Ctrl+Left finds no row and boxKeyUp returns false.
const KeyRow<BoxKeyUp, BoxKeyUpStage> kBoxKeyUps[] = {
    {BoxKeyUpStage::kReleased, {key::kLeft, mask::kShift}, boxHasText, saysSelection},
    {BoxKeyUpStage::kReleased, {key::kRight, mask::kShift}, boxHasText, saysSelection},
    {BoxKeyUpStage::kReleased, {key::kLeft, 0}, nullptr, saysCaretChar},
    {BoxKeyUpStage::kReleased, {key::kRight, 0}, nullptr, saysCaretChar},
};

}  // namespace

bool GridCellEditor::boxKeyUp(const platform::ui::TextBox& box, int keyCode, int shift) {
  // Done for every key, before the table runs, so a selection dropped by some other key leaves no
  // old length for the next Shift+arrow.
  if (box.SelLength() == 0) previousSelLength = 0;
  return runKeys(std::span(kBoxKeyUps), BoxKeyUpStage::kReleased, {keyCode, shift, box, *this});
}

KeyTableView gridCellBoxKeyView() {
  return viewOf("a grid's edit box", std::span(kBoxKeyUps));
}

void GridCellEditor::moveQuietly(platform::ui::Grid& grid, int row, int col) {
  // Setting the row and the column can each raise a change event, so the flag covers both. It ends
  // at 0 whatever it was before, so a caller cannot keep it raised across this call.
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
  // Runs from the bottom up so that each row is copied before it is overwritten. With 3 rows and
  // at = 1, row 3 takes row 2, row 2 takes row 1, and row 1 is then blanked; its number in column
  // 0 already fits and stays.
  for (int row = count; row > at; --row) {
    for (int col = firstCol; col <= lastCol; ++col)
      setCellQuietly(grid, row, col, grid.cellText(row - 1, col));
    setCellQuietly(grid, row, 0, platform::Str(row + numberBase));
  }
  for (int col = firstCol; col <= lastCol; ++col) setCellQuietly(grid, at, col, u"");
}

void GridCellEditor::moveRowsUpOver(platform::ui::Grid& grid, int at, int firstCol, int lastCol,
                                    int numberBase) {
  // Runs from the top down, the reverse of inserting, and stops one short of the last row because
  // it reads row + 1. With 4 rows and at = 1, row 1 takes row 2 and row 2 takes row 3; with at on
  // the last row nothing moves.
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
  // Column 0 holds the row numbers, so it is not marked; the column selection then stays as it
  // was.
  if (col >= 1) {
    grid.setSelStartCol(col);
    grid.setSelEndCol(col);
  }
}

}  // namespace zob
