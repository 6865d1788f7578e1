// The condition table's editor: the box Text1 stands for the grid's current cell. Every cell the
// user reaches is entered once: the box loaded by the mode, the column's heading marked and the
// column's prompt said. The editor's own walks through other cells (numbering a row, moving rows)
// are quiet, so that what is heard is the cell where the cursor lands.

#include <algorithm>

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "search/form7.h"
#include "speech/frm_item_list.h"
#include "speech/frm_ok.h"
#include "speech/speech.h"
#include "storage/half_width.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::Str;
using platform::Trim;
using platform::ui::Beep;
namespace key = platform::ui::key;
namespace mask = platform::ui::shiftMask;

constexpr int kTypeCol = 1;
constexpr int kSearchItemCol = 2;
constexpr int kLastCol = 4;
constexpr long kHeadingWhite = 0xFFFFFF;
constexpr long kHeadingYellow = 0xFFFF;

constexpr char16_t kPromptEnd[] = u"ｦ　ﾆｭｳﾘｮｸｼﾃｸﾀﾞｻｲ";
constexpr char16_t kSelectionRead[] = u"ﾆｭｳﾘｮｸﾎﾞｯｸｽﾅｲｹﾞﾝｺｳｦ ﾖﾐｱｹﾞﾏｼﾀ､ｵﾄｺｺﾞｴﾜ ｾﾝﾀｸｻﾚﾀ ﾃｷｽﾄﾌﾞﾃﾞｽ";
// Ctrl+Shift+PageDown in the box.
constexpr char16_t kSearchTableGuide[] =
    u"ｹﾝｻｸｼﾞｮｳｹﾝﾋｮｳ　ﾉ　ｷｼﾞｭﾂﾆｼﾀｶﾞｯﾃ ｶｸｷﾞｮｳ　ｼﾃｲｺｳﾓｸ　ﾉ　ﾃﾞｰﾀ ｶﾞ　ｶﾞｲﾄｳｽﾙｶ　ﾄﾞｳｶ　ｦ"
    u"ｼﾗﾍﾞ　ｶﾞｲﾄｳｽﾚﾊﾞ　ｿﾉｷﾞｮｳを　ﾁｭｳｼｭﾂｼﾏｽ　"
    u"ｹﾝｻｸﾋｮｳﾆ　ｼﾞｮｳｹﾝをｷﾆｭｳして　ください "
    u"ｶｸｼﾞｮｳｹﾝｺﾞﾄﾆ　ﾊﾝﾀﾞﾝﾉﾀｲﾌﾟ　ﾓｼﾞﾃﾞｰﾀﾄｼﾃﾊﾝﾀﾞﾝｽﾙｶ　数値の場合Ｎ　文字列　判断は　Ｎで"
    u"ﾊﾝﾀﾞﾝﾉ対象二なるﾃﾞｰﾀの書かれているｺｳﾓｸﾊﾞﾝｺﾞｳ　"
    u"比較判断し､ダイショウ､イコール､コのジガタの左右かっこ　ﾀﾃﾎﾞｳ符号とケンサク文字列を使ってキジ"
    u"ュ"
    u"ツしてください";

// Shift+PageDown: the box, with the part selected marked off.
Text boxReading(const platform::ui::TextBox& box) {
  const SpeechState& sp = speech();
  const Text& text = box.Text();
  if (text.empty()) return sp.talkPause + u"ﾌﾞﾗﾝｸ。";
  if (box.SelLength() == 0) return sp.talkPause + text;
  const int start = box.SelStart(), length = box.SelLength();
  return sp.talkPause + text.substr(0, start) + sp.talkTag2 + text.substr(start, length) +
         sp.talkPause + text.substr(start + length) + sp.talkComma + kSelectionRead;
}

}  // namespace

void Form7::wireGridEditor() {
  Grid1.onClick = [this] { Text1.SetFocus(); };
  Grid1.onRowColChange = [this] { Grid1_RowColChange(); };
  Label8.onClick = [this] { Label8_Click(); };
  Text1.onChange = [this] { Text1_Change(); };
  Text1.setSpokenName(kCellBoxWords);
  Text1.onGotFocus = [this] { Text1_GotFocus(); };
  Text1.onKeyDown = [this](int& keyCode, int& shift) { Text1_KeyDown(keyCode, shift); };
  Text1.onKeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
  Text1.onKeyUp = [this](int& keyCode, int& shift) { Text1_KeyUp(keyCode, shift); };
}

// --- entering a cell ----------------------------------------------------------------------------

std::array<platform::ui::Label*, 5> Form7::headings() {
  return {&Label2, &Label3, &Label4, &Label5, &Label6};
}

void Form7::highlightColumn(int column) {
  for (platform::ui::Label* heading : headings()) heading->setBackColor(kHeadingWhite);
  headings()[column]->setBackColor(kHeadingYellow);
  selectCurrentCell(Grid1);
}

Text Form7::columnPrompt() {
  return headings()[Grid1.Col()]->Caption() + kPromptEnd;
}

void Form7::Grid1_RowColChange() {
  if (gridEditor.quietCellMoves == 1) return;
  gridEditor.fillBox(Text1, gridEditor.boxTextFor(Grid1));
  highlightColumn(Grid1.Col());
  if (Grid1.Col() < kTypeCol) return;
  Text said = columnPrompt();
  talkS(said);
}

void Form7::Text1_GotFocus() {
  gridEditor.fillBox(Text1, gridEditor.boxTextFor(Grid1));
  if (Grid1.Col() < kTypeCol) return;
  const SpeechState& sp = speech();
  Text said = sp.talkPause + columnPrompt() + sp.talkComma + kCellBoxWords;
  talkS(said);
}

void Form7::Label8_Click() {
  gridEditor.switchMode(Label8);
}

// --- moving through the grid
// ----------------------------------------------------------------------

// The cursor put on a cell and the cell entered, also when it was there already (its text may
// have changed under it).
void Form7::landOn(int row, int col) {
  gridEditor.moveQuietly(Grid1, row, col);
  Grid1_RowColChange();
}

void Form7::numberRow(int row) {
  const int oldRow = Grid1.Row(), oldCol = Grid1.Col();
  gridEditor.setCellQuietly(Grid1, row, 0, Str(row + 1));
  gridEditor.moveQuietly(Grid1, oldRow, oldCol);
}

// A numbered row after the last; a scan still tests only the rows it tested before.
void Form7::addRowAtEnd() {
  Grid1.setRows(Grid1.Rows() + 1);
  numberRow(Grid1.Rows() - 1);
}

// Overwrite mode leaves the cell alone for an empty box, as Enter does.
void Form7::commitBoxBeforeRowChange() {
  if (gridEditor.cellEditMode == 1 || !Trim(Text1.Text()).empty()) Grid1.setText(Text1.Text());
}

// A blank row where the cursor stands; the rows from there on move one down, renumbered.
void Form7::insertConditionRow() {
  commitBoxBeforeRowChange();
  const int at = Grid1.Row(), count = Grid1.Rows();
  gridEditor.insertBlankRow(Grid1, at, kTypeCol, kLastCol, 1);
  lastConditionRow = count;
  landOn(at, kTypeCol);
}

// The only row is never deleted; after the last row the cursor goes to the one above.
void Form7::deleteConditionRow() {
  const int at = Grid1.Row(), count = Grid1.Rows();
  if (count < 2) {
    Beep();
    return;
  }
  const int newLast = count - 2;
  if (at == count - 1) {
    landOn(at - 1, kTypeCol);
    Grid1.setRows(count - 1);
    lastConditionRow = std::min(lastConditionRow, newLast);
    return;
  }
  gridEditor.moveRowsUpOver(Grid1, at, kTypeCol, kLastCol, 1);
  Grid1.setRows(count - 1);
  lastConditionRow = newLast;
  landOn(at, kTypeCol);
}

// Left and Right move between the typed columns only while the box is empty; the edges beep.
void Form7::moveSideways(int step) {
  const int col = Grid1.Col() + step;
  if (col < kTypeCol || col > kLastCol) {
    Beep();
    return;
  }
  landOn(Grid1.Row(), col);
}

// --- the box
// --------------------------------------------------------------------------------------

void Form7::Text1_Change() {
  const Text boxText = Text1.Text();
  if (gridEditor.cellEditMode == 1) Grid1.setText(boxText);
  gridEditor.sayBoxChange(boxText);
}

// The keys the editor acts on do nothing else; the window's key guide keeps its own.

// The key guide's keys (Ctrl+Shift+A, Alt+N, Alt+M) are the form's: no row takes them.
std::span<const Form7::Key> Form7::keys() {
  using S = KeyStage;
  using F = Form7;
  using mask::kCtrlShift;
  static const Key rows[] = {
      {S::kText1Down, {'L', mask::kCtrl}, nullptr, swallows<&F::chooseItem>},
      {S::kText1Down, {key::kInsert, 0}, nullptr, swallows<&F::switchEditMode>},
      {S::kText1Down, {key::kDown, 0}, nullptr, swallows<&F::stepDown>},
      {S::kText1Down, {key::kUp, 0}, nullptr, swallows<&F::stepUp>},
      {S::kText1Down, {key::kLeft, 0}, editorBoxEmpty, swallows<&F::moveSideways, -1>},
      {S::kText1Down, {key::kRight, 0}, editorBoxEmpty, swallows<&F::moveSideways, 1>},
      {S::kText1Down, {key::kInsert, kCtrlShift}, nullptr, swallows<&F::insertConditionRow>},
      {S::kText1Down, {key::kDelete, kCtrlShift}, nullptr, swallows<&F::deleteConditionRow>},

      {S::kText1Press, {key::kEnter, 0}, nullptr, swallows<&F::enterCell>},
      {S::kText1Up, {key::kPageDown, mask::kShift}, nullptr, ends<&F::sayBoxReading>},
      {S::kText1Up, {key::kPageDown, mask::kCtrl}, nullptr, ends<&F::sayCellReading>},
      {S::kText1Up, kLetterKey<'S', kCtrlShift>, nullptr, ends<&F::sayCellReading>},
      {S::kText1Up, {key::kPageDown, kCtrlShift}, nullptr, ends<&F::sayTableGuide>},
  };
  return rows;
}

KeyTableView Form7::keyView() {
  return viewOf("Form7", keys());
}

void Form7::Text1_KeyDown(int& keyCode, int& shift) {
  runKeys(keys(), KeyStage::kText1Down, {*this, keyCode, shift});
}

void Form7::chooseItem() {
  chooseItemInto(Text1);
}

void Form7::switchEditMode() {
  gridEditor.switchMode(Label8);
}

// Down from the last row opens a new condition row, at its first column.
void Form7::stepDown() {
  const int row = Grid1.Row();
  if (row == Grid1.Rows() - 1) {
    addRowAtEnd();
    ++lastConditionRow;
    landOn(row + 1, kTypeCol);
  } else {
    landOn(row + 1, Grid1.Col());
  }
}

void Form7::stepUp() {
  const int row = Grid1.Row();
  if (row == 0) {
    Beep();
  } else {
    landOn(row - 1, Grid1.Col());
  }
}

void Form7::Text1_KeyPress(int& keyAscii) {
  runTypedKey(keys(), KeyStage::kText1Press, *this, keyAscii);
}

// What Enter refuses in the type and item-number columns; the type is brought to its normal
// form on the way. Operators and conditions wait for the search button's check.
Text Form7::cellRefusal(int column, Text& boxText) const {
  if (column == kTypeCol) {
    boxText = platform::UCase(toHalfWidthInput(Trim(boxText)));
    if (boxText != u"L" && boxText != u"N")
      return u"Ｌ(文字比較)かＮ(数値比較）のみを入力して下さい";
  } else if (column == kSearchItemCol) {
    const double item = platform::Val(toHalfWidthInput(Trim(boxText)));
    if (item < 0 || item > storage().itemCount) return u"そんな項目番号はありません";
  }
  return {};
}

// Enter: an empty box in overwrite mode keeps the cell; the box is checked, stored, and the
// cursor moves to the next column, or to the next row's type, adding a row after the last.
// A refused text is said and leaves the box and the cell empty.
void Form7::enterCell() {
  if (gridEditor.cellEditMode == 0 && Trim(Text1.Text()).empty())
    gridEditor.fillBox(Text1, Grid1.Text());
  Text boxText = Text1.Text();
  const int row = Grid1.Row(), col = Grid1.Col();
  const Text refusal = cellRefusal(col, boxText);
  if (!refusal.empty()) {
    Beep();
    highlightColumn(col);
    msgOK(refusal, u"");
    gridEditor.fillBox(Text1, u"");
    Grid1.setText(u"");
    return;
  }
  Grid1.setText(boxText);
  if (col < kLastCol) {
    landOn(row, col + 1);
    return;
  }
  if (row == Grid1.Rows() - 1) {
    addRowAtEnd();
    lastConditionRow = Grid1.Rows() - 1;
  }
  numberRow(row + 1);
  landOn(row + 1, kTypeCol);
}

// --- what a key release says
// ----------------------------------------------------------------------

Text Form7::cellReading() {
  const SpeechState& sp = speech();
  const Text cell = Grid1.Text();
  const Text first = cell.empty() ? sp.talkPause + u"ｲﾏﾉ セル ﾜ ﾌﾞﾗﾝｸﾃﾞｽ"
                                  : sp.talkTag2 + cell + sp.talkPause + u"ｲﾏﾉ セル　ｦ ﾖﾐｱｹﾞﾏｼﾀ";
  return first + u"　条件ﾊﾞﾝｺﾞｳ" + Str(Grid1.Row() + 1) + u" ノ　" + columnPrompt();
}

void Form7::Text1_KeyUp(int keyCode, int shift) {
  if (gridEditor.boxKeyUp(Text1, keyCode, shift)) return;
  runKeys(keys(), KeyStage::kText1Up, {*this, keyCode, shift});
}

void Form7::sayBoxReading() {
  Text said = boxReading(Text1);
  talkIfIdle(said);
}

void Form7::sayCellReading() {
  Text said = cellReading();
  talkIfIdle(said);
}

void Form7::sayTableGuide() {
  Text said = kSearchTableGuide;
  talkIfIdle(said);
}

}  // namespace zob
