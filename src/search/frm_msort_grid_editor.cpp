// The key table's editor: the box Text1 writes every change straight into the grid's current
// cell, checked at once. Every cell the user reaches is entered: the guide line set for its
// column, the box emptied while the cell keeps its text, the cell said with its key's priority.
// The editor's own walks through other cells (numbering a row, moving rows) are quiet, so that
// what is heard is the cell where the cursor lands.

#include "platform/clock/clock.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "search/frm_msort.h"
#include "speech/frm_item_list.h"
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

constexpr char16_t kSortItemPrompt[] =
    u"基準になるｺｳﾓｸﾊﾞﾝｺﾞｳｦ　ﾆｭｳﾘｮｸｼﾃｸﾀﾞｻｲ　ｼﾃｲｺｳﾓｸ　ｦ　ﾌﾔｽﾄｷﾜ　ｼﾀﾔｼﾞﾙｼｷｰ　ｦｼﾃｸﾀﾞｻｲ";
// The direction's prompt as the cursor reaches the cell and as the box takes the focus.
constexpr char16_t kOrderPromptOnMove[] =
    u"昇順の場合 A　降順の場合 D ｦ　ﾆｭｳﾘｮｸｼﾃｸﾀﾞｻｲ　ｼﾃｲｺｳﾓｸ　ｦ　ﾌﾔｽﾄｷﾜ　ｼﾀﾔｼﾞﾙｼｷｰ　ｦｼﾃｸﾀﾞｻｲ";
constexpr char16_t kOrderPromptOnFocus[] =
    u"昇順の場合 A　降順の場合 D ｦ　ﾆｭｳﾘｮｸｼﾃｸﾀﾞｻｲ ｼﾃｲｺｳﾓｸ　ｦ　ﾌﾔｽﾄｷﾜ　ｼﾀﾔｼﾞﾙｷｰ　ｦ　ｵｼﾃ　ｸﾀﾞｻｲ";
// Ctrl+Shift+S and Shift+PageDown read the cell with these.
constexpr char16_t kItemReadingPrompt[] = u"ﾅﾗﾍﾞｶｴｷｼﾞｭﾝｺｳﾓｸﾊﾞﾝｺﾞｳ　ｦ　ﾆｭｳﾘｮｸｼﾃｸﾀﾞｻｲ　";
constexpr char16_t kOrderReadingPrompt[] = u"昇順の場合 Ａ　降順の場合 Ｄ　ｦ　ﾆｭｳﾘｮｸｼﾃｸﾀﾞｻｲ　";
// Ctrl+Shift+PageDown in the box.
constexpr char16_t kSortTableGuide[] =
    u"ﾅﾗﾍﾞｶｴｼﾞｮｳｹﾝﾋｮｳ　ﾉ　ｷｼﾞｭﾂﾆｼﾀｶﾞｯﾃ ｷﾞｮｳ　並べ替えたﾌｧｲﾙｻｸｾｲします"
    u"ナンバンのｺｳﾓｸのﾃﾞｰﾀをｷｼﾞｭﾝにしてならべかえるか？　"
    u"昇順（あいうえおジュン）か？　降順（おえういあ　のジュン）か？をｼﾃｲして下さい "
    u"優先順位をつけて多重ならべかえ指定できます"
    u"優先順位はﾅﾗﾍﾞｶｴｼﾞｮｳｹﾝﾋｮｳの、ﾊｼﾞﾒがもっとも高いです　";

// The priority part of everything said about a cell.
Text priorityOf(int row) {
  return u"　ユウセンド" + Str(row) + u" ノ　";
}

// A typed text the column cannot hold: an item number outside the table's items, a direction
// other than A or D. Other columns take anything.
bool refusedInColumn(int column, const Text& cell) {
  if (column == kSortItemCol) {
    const double item = platform::Val(cell);
    return item < 0 || item > storage().itemCount;
  }
  if (column == kSortOrderCol) {
    const Text order = Trim(cell);
    return !order.empty() && order != u"A" && order != u"D";
  }
  return false;
}

}  // namespace

void FrmMSORT::wireGridEditor() {
  Grid1.onRowColChange = [this] { Grid1_RowColChange(); };
  Text1.onChange = [this] { Text1_Change(); };
  Text1.setSpokenName(kCellBoxWords);
  Text1.onGotFocus = [this] { Text1_GotFocus(); };
  Text1.onLostFocus = [this] { Command1.setEnabled(true); };
  Text1.onKeyDown = [this](int& keyCode, int& shift) { Text1_KeyDown(keyCode, shift); };
  Text1.onKeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
  Text1.onKeyUp = [this](int& keyCode, int& shift) { Text1_KeyUp(keyCode, shift); };
}

// --- entering a cell ----------------------------------------------------------------------------

// The box starts empty while the cell keeps its text until the first key is typed.
void FrmMSORT::enterKeyCell() {
  const int col = Grid1.Col();
  if (col == kSortItemCol) Label2.setCaption(u"並べ替え基準となる項目番号を");
  if (col == kSortOrderCol) Label2.setCaption(u"Ａ昇順(ABC..)またはＤ降順（zxy..）を記入");
  selectCurrentCell(Grid1);
  const Text cell = Grid1.Text();
  gridEditor.fillBox(Text1, u"");  // which empties the cell too
  Grid1.setText(cell);
  Text1.SetFocus();
}

void FrmMSORT::sayCell(bool onFocus) {
  const int col = Grid1.Col();
  if (col != kSortItemCol && col != kSortOrderCol) return;
  const SpeechState& sp = speech();
  const Text prompt = col == kSortItemCol ? kSortItemPrompt
                      : onFocus           ? kOrderPromptOnFocus
                                          : kOrderPromptOnMove;
  Text said = sp.talkPause + priorityOf(Grid1.Row()) + prompt + sp.talkComma + kCellBoxWords;
  talkS(said);
}

void FrmMSORT::Grid1_RowColChange() {
  if (gridEditor.quietCellMoves == 0) sayCell(false);
}

void FrmMSORT::Text1_GotFocus() {
  sayCell(true);
}

// --- moving through the grid --------------------------------------------------------------------

// The cursor put on a cell and the cell said, also when it was there already (its row may have
// changed under it).
void FrmMSORT::landOn(int row, int col) {
  gridEditor.moveQuietly(Grid1, row, col);
  sayCell(false);
}

void FrmMSORT::numberRow(int row) {
  gridEditor.setCellQuietly(Grid1, row, 0, Str(row));
}

void FrmMSORT::addRowAtEnd() {
  Grid1.setRows(Grid1.Rows() + 1);
  numberRow(Grid1.Rows() - 1);
}

// The cursor goes to the row above, in its column.
void FrmMSORT::removeBlankLastRow() {
  const int row = Grid1.Row();
  gridEditor.moveQuietly(Grid1, row - 1, Grid1.Col());
  Grid1.setRows(row);
  sayCell(false);
}

// A blank row where the cursor stands; the rows from there on move one down, renumbered.
void FrmMSORT::insertKeyRow() {
  const int at = Grid1.Row(), col = Grid1.Col();
  gridEditor.insertBlankRow(Grid1, at, kSortItemCol, kSortOrderCol, 0);
  landOn(at, col);
}

// The rows below the cursor's move one up, renumbered; the cursor stays in its place.
void FrmMSORT::deleteKeyRow() {
  const int at = Grid1.Row(), col = Grid1.Col(), count = Grid1.Rows();
  gridEditor.moveRowsUpOver(Grid1, at, kSortItemCol, kSortOrderCol, 0);
  gridEditor.moveQuietly(Grid1, at, col);
  Grid1.setRows(count - 1);
  sayCell(false);
}

// Between the item number and the direction; the name column is passed over, the edges beep.
void FrmMSORT::moveSideways(int step) {
  const int col = Grid1.Col();
  if ((step < 0 && col <= kSortItemCol) || (step > 0 && col >= kSortOrderCol)) {
    Beep();
    return;
  }
  landOn(Grid1.Row(), step < 0 ? kSortItemCol : kSortOrderCol);
}

// --- the box ------------------------------------------------------------------------------------

// Brought to half width and upper case, written into the cell and checked; a refused text beeps
// and goes from the box and the cell unsaid. What the window itself puts in the box is not said.
void FrmMSORT::Text1_Change() {
  const bool windowsOwn = gridEditor.settingCellText == 1;
  const Text normal = platform::UCase(toHalfWidthInput(Text1.Text()));
  if (normal != Text1.Text()) {
    const int caret = Text1.SelStart();
    gridEditor.fillBox(Text1, normal);
    Text1.setSelStart(caret);
  }
  Grid1.setText(Text1.Text());
  if (refusedInColumn(Grid1.Col(), Grid1.Text())) {
    Beep();
    Grid1.setText(u"");
    gridEditor.fillBox(Text1, u"");
  }
  if (windowsOwn) return;
  Text said = speech().talkTag2 + Text1.Text();
  talkIfIdle(said);
}

// The keys the editor acts on do nothing else; the window's key guide keeps its own.

// The key guide's keys (Ctrl+Shift+A, Alt+N, Alt+M) are the form's: no row takes them.
std::span<const FrmMSORT::Key> FrmMSORT::keys() {
  using S = KeyStage;
  using F = FrmMSORT;
  using mask::kCtrlShift;
  static const Key rows[] = {
      {S::kTableMove, {key::kDown, 0}, nullptr, ends<&F::stepDown>},
      {S::kTableMove, {key::kUp, 0}, nullptr, ends<&F::stepUp>},
      {S::kTableMove, {key::kLeft, 0}, editorBoxEmpty, ends<&F::moveSideways, -1>},
      {S::kTableMove, {key::kRight, 0}, editorBoxEmpty, ends<&F::moveSideways, 1>},
      {S::kTableMove, {key::kLeft, mask::kCtrl}, nullptr, ends<&F::clearAndMoveSideways, -1>},
      {S::kTableMove, {key::kRight, mask::kCtrl}, nullptr, ends<&F::clearAndMoveSideways, 1>},
      {S::kTableMove, {key::kInsert, kCtrlShift}, nullptr, ends<&F::insertKeyRow>},
      {S::kTableMove, {key::kDelete, kCtrlShift}, onRowBeforeLast, ends<&F::deleteKeyRow>},
      {S::kText1Down, {'L', mask::kCtrl}, nullptr, swallows<&F::chooseItem>},
      {S::kText1Down, {key::kDelete, kCtrlShift}, nullptr, swallows<Beep>},

      {S::kText1Up, kLetterKey<'S', kCtrlShift>, nullptr, ends<&F::sayCellReading>},
      {S::kText1Press, {key::kEnter, 0}, nullptr, swallows<&F::enterPressed>},
      {S::kText1Up, {key::kPageDown, mask::kShift}, nullptr, ends<&F::sayCellReading>},
      {S::kText1Up, {key::kPageDown, kCtrlShift}, nullptr, ends<&F::sayTableGuide>},
  };
  return rows;
}

KeyTableView FrmMSORT::keyView() {
  return viewOf("frmMSORT", keys());
}

void FrmMSORT::Text1_KeyDown(int& keyCode, int& shift) {
  const FormKeyPress<FrmMSORT> press{*this, keyCode, shift};
  if (runKeys(keys(), KeyStage::kTableMove, press)) {
    keyCode = 0;
    enterKeyCell();
    return;
  }
  runKeys(keys(), KeyStage::kText1Down, press);
}

void FrmMSORT::chooseItem() {
  chooseItemInto(Text1);
}

// Down from the last row opens a new one under it, in the same column (adding the row moves the
// cursor).
void FrmMSORT::stepDown() {
  const int row = Grid1.Row(), col = Grid1.Col();
  if (row == Grid1.Rows() - 1) addRowAtEnd();
  landOn(row + 1, col);
}

// Up from a blank last row drops it; row 1 is the first.
void FrmMSORT::stepUp() {
  const int row = Grid1.Row(), last = Grid1.Rows() - 1;
  if (row == 1) {
    Beep();
  } else if (row == last && Trim(Grid1.cellText(row, kSortItemCol)).empty() &&
             Trim(Grid1.cellText(row, kSortOrderCol)).empty()) {
    removeBlankLastRow();
  } else {
    landOn(row - 1, Grid1.Col());
  }
}

// The box emptied empties the cell too.
void FrmMSORT::clearAndMoveSideways(int step) {
  gridEditor.fillBox(Text1, u"");
  moveSideways(step);
}

void FrmMSORT::Text1_KeyPress(int& keyAscii) {
  runTypedKey(keys(), KeyStage::kText1Press, *this, keyAscii);
}

// The item number brings its item's name beside it and moves on to the direction; the direction
// moves on to the next key's item number, or to this key's on the last row.
void FrmMSORT::enterPressed() {
  const Text typed = Trim(Text1.Text());
  if (!typed.empty()) Grid1.setText(typed);
  Grid1.SetFocus();
  const int row = Grid1.Row(), col = Grid1.Col();
  if (col == kSortItemCol) {
    const int item = platform::CInt(platform::Val(Grid1.Text()));
    const StorageState& st = storage();
    if (item >= 0 && item <= st.itemCount)
      gridEditor.setCellQuietly(Grid1, row, kSortNameCol, Trim(st.itemName[item]));
    landOn(row, kSortOrderCol);
  } else if (col == kSortNameCol) {
    landOn(row, kSortOrderCol);
  } else if (row < Grid1.Rows() - 1) {
    platform::waitSeconds(0.4);
    landOn(row + 1, kSortItemCol);
  } else {
    landOn(row, kSortItemCol);
  }
  enterKeyCell();
}

// --- what a key release says --------------------------------------------------------------------

Text FrmMSORT::cellReading() {
  const SpeechState& sp = speech();
  const Text cell = Grid1.Text();
  Text said = cell.empty() ? sp.talkPause + u"ｲﾏﾉ セル ﾜ ﾌﾞﾗﾝｸﾃﾞｽ 。"
                           : sp.talkTag2 + cell + sp.talkPause + u"ｲﾏﾉ セル　ｦ ﾖﾐｱｹﾞﾏｼﾀ。 ";
  said += priorityOf(Grid1.Row());
  if (Grid1.Col() == kSortItemCol) said += kItemReadingPrompt + sp.talkComma + kCellBoxWords;
  if (Grid1.Col() == kSortOrderCol) said += kOrderReadingPrompt + sp.talkComma + kCellBoxWords;
  return said;
}

void FrmMSORT::Text1_KeyUp(int keyCode, int shift) {
  if (gridEditor.boxKeyUp(Text1, keyCode, shift)) return;
  runKeys(keys(), KeyStage::kText1Up, {*this, keyCode, shift});
}

void FrmMSORT::sayCellReading() {
  Text said = cellReading();
  talkIfIdle(said);
}

void FrmMSORT::sayTableGuide() {
  Text said = kSortTableGuide;
  talkIfIdle(said);
}

}  // namespace zob
