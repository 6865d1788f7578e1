// The design grid's editor: the edit box itemin always stands for the grid's current cell. Enter
// checks and stores the box and moves on (name, alignment, width, next item); the arrow keys move
// between items, add one below the last and drop an empty last one; Shift+Down copies an item
// into the next row with its number counted up; Shift+Ctrl+Ins and Shift+Ctrl+Del insert and
// delete an item row. Every row keeps the stored item it stands for (source_) through all of it.

#include <algorithm>

#include "design/frm_design.h"
#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "speech/form_keys.h"
#include "speech/frm_ok.h"
#include "speech/grid_cell_editor.h"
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

constexpr int kNameCol = 1;
constexpr int kAlignCol = 2;
constexpr int kWidthCol = 3;
// Rows the arrow keys keep between the top row and the current one; Enter's scroll rule.
constexpr int kArrowScrollRows = 15;
constexpr int kEnterScrollRow = 11;
constexpr int kEnterScrollRoom = 12;
constexpr char16_t kBoxWords[] = u"項目区切り設定ヒョウ入力テキストボックス";

// The number of a width cell as the item arrays hold it.
int arrayWidth(const Text& cell) {
  return static_cast<int>(std::clamp(typedNumber(cell), -32768.0, 32767.0));
}

bool onNameColumn(const FormKeyPress<FrmDESIGN>& press) {
  return press.form.Grid1.Col() == kNameCol;
}

// The folder list's highlight is on another folder than the one it is in.
bool leavesFolder(const FormKeyPress<FrmDESIGN>& press) {
  return press.form.Dir1.Path() != press.form.chooser.highlightedFolder();
}

}  // namespace

// The item box's keys, the say-again keys of the boxes and buttons, and the reference chooser's;
// the form's guide keys (Ctrl+Shift+A, Alt+N, Alt+M) are left to the form. A release that says
// nothing stops there; the readings wait while F12's caret speech runs. A box's release that no
// row takes is read as the box's text and caret. Enter in the folder list enters the highlighted
// folder as the key goes down; Ctrl+L in the file list shows the items of the design last copied,
// to look at only.
std::span<const FrmDESIGN::Key> FrmDESIGN::keys() {
  using S = KeyStage;
  using F = FrmDESIGN;
  using mask::kCtrlShift;
  static const Key rows[] = {
      {S::kIteminDown, {key::kInsert, 0}, nullptr, swallows<&F::switchEditMode>},
      {S::kIteminDown, {key::kDown, mask::kShift}, onNameColumn, swallows<&F::copyRowKey>},
      {S::kIteminDown, {key::kDown, 0}, nullptr, swallows<&F::nextRowKey>},
      {S::kIteminDown, {key::kUp, 0}, nullptr, swallows<&F::previousRowKey>},
      {S::kIteminDown, {key::kInsert, kCtrlShift}, nullptr, swallows<&F::insertItemRow>},
      {S::kIteminDown, {key::kDelete, kCtrlShift}, nullptr, swallows<&F::deleteItemRow>},

      {S::kIteminPress, {key::kEnter, 0}, nullptr, swallows<&F::enterCellQuietly>},

      {S::kIteminUp, {key::kDelete, kCtrlShift}, nullptr, ends<&F::reloadBoxAfterRowDeletion>},
      {S::kIteminUp, {key::kUp, mask::kShift}, nullptr, saysNothing},
      {S::kIteminReading, kSayAgain, nullptr, ends<&F::sayIteminWords>},

      {S::kText1Up, kSayAgain, nullptr, ends<&F::sayCountBox>},
      {S::kText2Up, kSayAgain, nullptr, ends<&F::sayMemoBox>},
      {S::kText3Up, kSayAgain, nullptr, ends<&F::sayNameBox>},
      {S::kButtonUp, kSayAgain, nullptr, ends<sayFocusedButton<F>>},
      {S::kCommand3Up, kSayAgain, nullptr, ends<&F::sayReferenceButton>},

      {S::kDir1Down, {key::kEnter, kAnyShift}, leavesFolder, ends<&F::enterHighlightedFolder>},
      {S::kFile1Up, {'L', mask::kCtrl}, nullptr, ends<&F::viewLastCopiedItems>},
  };
  return rows;
}

KeyTableView FrmDESIGN::keyView() {
  return viewOf("frmDESIGN", keys());
}

void FrmDESIGN::itemin_KeyDown(int& keyCode, int& shift) {
  if (speech().caretToEndKeySent) return;
  runKeys(keys(), KeyStage::kIteminDown, {*this, keyCode, shift});
}

void FrmDESIGN::wireGridEditor() {
  itemin.onKeyDown = [this](int& keyCode, int& shift) { itemin_KeyDown(keyCode, shift); };
  itemin.onKeyPress = [this](int& keyAscii) { itemin_KeyPress(keyAscii); };
  itemin.onMouseUp = [this](int button) { itemin_MouseUp(button); };
  Grid1.onMouseUp = [this](int button, int shift, float x, float y) {
    Grid1_MouseUp(button, shift, x, y);
  };
  Grid1.onRowColChange = [this] { Grid1_RowColChange(); };
  Label9.onClick = [this] { Label9_Click(); };
}

// --- the design as the grid holds it ----------------------------------------------------------

std::vector<DesignRow> FrmDESIGN::gridRows() const {
  std::vector<DesignRow> rows;
  for (int row = 1; row <= storage().itemCount + 1; ++row)
    rows.push_back({Grid1.cellText(row, kNameCol), Grid1.cellText(row, kAlignCol),
                    Grid1.cellText(row, kWidthCol)});
  return rows;
}

std::vector<int> FrmDESIGN::rowSources() const {
  return {source_.begin(), source_.begin() + storage().itemCount + 1};
}

std::vector<DesignItem> FrmDESIGN::designItems() const {
  std::vector<DesignRow> rows = gridRows();
  std::vector<DesignItem> items;
  for (size_t i = 0; i < rows.size(); ++i) items.push_back(designItemOf(rows[i], source_[i]));
  return items;
}

void FrmDESIGN::gridToDesign() {
  StorageState& st = storage();
  std::vector<DesignItem> items = designItems();
  for (size_t i = 0; i < items.size(); ++i) {
    st.itemName[i] = items[i].name;
    st.itemAlign[i] = items[i].align;
    st.itemWidth[i] = items[i].width;
  }
}

// The rows as they stand, cells unchanged, into the item arrays: a rebuild of the grid from the
// arrays then keeps every edit.
void FrmDESIGN::takeRowsIntoArrays() {
  StorageState& st = storage();
  std::vector<DesignRow> rows = gridRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    st.itemName[i] = rows[i].name;
    st.itemAlign[i] = rows[i].align;
    st.itemWidth[i] = arrayWidth(rows[i].width);
  }
}

void FrmDESIGN::checkDesignGrid(Text& message) {
  message = checkDesignRows(gridRows());
}

int FrmDESIGN::designChanged() const {
  return zob::designChanged(gridRows(), rowSources(), stored_) ? 1 : 0;
}

bool FrmDESIGN::designIsFull() const {
  return storage().itemCount >= kMaxDesignItem;
}

// The count box shows the grid's count; the form stays silent until the next cell entry.
void FrmDESIGN::setCountBox() {
  focusSpeechMuted = 1;
  setBoxText(Text1, Str(storage().itemCount));
}

// --- entering a cell ---------------------------------------------------------------------------

void FrmDESIGN::promptDesignCell() {
  showCellPrompt();
  if (speech().speechMode != 0) {
    Text said = Label8.Caption() + speech().talkComma + kBoxWords;
    talkS(said);
  }
}

// The cell entry without its speech: the prompt, the selection, the box and the focus.
void FrmDESIGN::showCellPrompt() {
  const int row = Grid1.Row(), col = Grid1.Col();
  const Text item = u"項目" + Trim(Str(row - 1));
  switch (col) {
    case kNameCol:
      Label8.setCaption(item + u"の項目名を記入してください");
      break;
    case kAlignCol:
      Label8.setCaption(item + u"の配置を示すRまたはＬを入力してください");
      break;
    case kWidthCol:
      Label8.setCaption(item + u"の項目幅を入力してください");
      break;
    default:
      break;
  }
  selectCurrentCell(Grid1);
  itemin.setEnabled(true);
  focusSpeechMuted = 1;
  setBoxText(itemin, gridEditor.boxTextFor(Grid1));
  focusSpeechMuted = 0;
  itemin.SetFocus();
}

void FrmDESIGN::numberDesignRow(int& row) {
  const int oldRow = Grid1.Row(), oldCol = Grid1.Col();
  Grid1.setRow(row);
  Grid1.setCol(0);
  Grid1.setText(Str(row - 1));
  Grid1.setRow(oldRow);
  Grid1.setCol(oldCol);
}

// A row of three empty cells takes what the box holds without a check.
bool FrmDESIGN::rowIsEmpty(int row) const {
  return Trim(Grid1.cellText(row, kNameCol)).empty() &&
         Trim(Grid1.cellText(row, kAlignCol)).empty() &&
         Trim(Grid1.cellText(row, kWidthCol)).empty();
}

void FrmDESIGN::storeInCell(const Text& text) {
  const int col = Grid1.Col();
  Grid1.setText(col == kAlignCol || col == kWidthCol ? platform::UCase(Trim(text)) : Trim(text));
}

// A cell that passes is stored and entered again without a word: the arrow key that asked moves
// on at once, and the prompt of the cell it reaches is the one the user must hear, which the
// pacing would hold back behind this one.
void FrmDESIGN::checkDesignCell(Text& message) {
  message.clear();
  const int row = Grid1.Row();
  if (gridEditor.cellEditMode == 0 && Trim(itemin.Text()).empty()) {
    setBoxText(itemin, Grid1.Text());
    return;
  }
  if (!rowIsEmpty(row)) message = cellRefusal(Grid1.Col(), itemin.Text(), CellCheck::kLeave);
  if (!message.empty()) {
    Beep();
    promptDesignCell();
    msgOK(message, u"");
    promptDesignCell();
    return;
  }
  storeInCell(itemin.Text());
  showCellPrompt();
}

// --- keys and clicks --------------------------------------------------------------------------

// The keys the editor acts on do nothing else: the box's own editing never sees them. The form's
// own keys (its guide, the current cell and record) pass untouched.

void FrmDESIGN::itemin_KeyPress(int& keyAscii) {
  if (speech().caretToEndKeySent) return;
  runTypedKey(keys(), KeyStage::kIteminPress, *this, keyAscii);
}

void FrmDESIGN::switchEditMode() {
  gridEditor.switchMode(Label9);
}

void FrmDESIGN::enterCellQuietly() {
  changeSpeechMuted = 1;
  enterCell();
  changeSpeechMuted = 0;
}

// Enter: the box's text, trimmed and in half width, goes into the cell and is checked there; an
// accepted one is stored and the cursor moves on.
void FrmDESIGN::enterCell() {
  setBoxText(itemin, toHalfWidthInput(Trim(itemin.Text())));
  Grid1.setText(itemin.Text());
  const int row = Grid1.Row(), col = Grid1.Col();
  Text refusal = rowIsEmpty(row) ? Text() : cellRefusal(col, itemin.Text(), CellCheck::kEnter);
  if (!refusal.empty()) {
    Beep();
    promptDesignCell();
    Label8.setCaption(refusal + Label8.Caption());
    Beep();
    if (speech().speechMode != 0) platform::waitSeconds(speech().talkInterval);
    Text said = Label8.Caption();
    talkS(said);
    return;
  }
  if (gridEditor.cellEditMode == 1 || !Trim(itemin.Text()).empty()) storeInCell(itemin.Text());
  if (col != kWidthCol) {
    Grid1.setCol(col + 1);
  } else {
    Grid1.setCol(kNameCol);
    if (row != Grid1.Rows() - 1) {
      Grid1.setRow(row + 1);
      if (row + 1 >= Grid1.TopRow() + kEnterScrollRow &&
          Grid1.TopRow() + kEnterScrollRoom < Grid1.Rows()) {
        try {
          Grid1.setTopRow(Grid1.TopRow() + 1);
        } catch (const platform::RuntimeError&) {
        }
      }
    } else {
      Beep();
      msgOK(u"設定された項目数の記入を終えました。項目数を増やす場合は↓を押して下さい。",
            u"項目数の増加");
      itemin.SetFocus();
    }
  }
  changeSpeechMuted = 1;
  promptDesignCell();
}

// An empty item below the last one, standing for no stored item.
void FrmDESIGN::addRowAtEnd() {
  StorageState& st = storage();
  Grid1.setRows(Grid1.Rows() + 1);
  int newRow = Grid1.Rows() - 1;
  numberDesignRow(newRow);
  ++st.itemCount;
  source_[st.itemCount] = kNoSource;
  setCountBox();
}

void FrmDESIGN::scrollToShow(int row) {
  if (row >= Grid1.TopRow() + kArrowScrollRows) Grid1.setTopRow(row - kArrowScrollRows);
}

// The first steps of Down and Shift+Down: the cell is left, unless its check refuses, and on the
// last row an empty item is added below; the next row is brought into view. False when the
// cursor stays.
bool FrmDESIGN::leaveForNextRow() {
  const bool lastRow = Grid1.Row() == Grid1.Rows() - 1;
  if (lastRow && designIsFull()) {
    Beep();
    return false;
  }
  Text message;
  checkDesignCell(message);
  if (!message.empty()) return false;
  if (lastRow) addRowAtEnd();
  scrollToShow(Grid1.Row() + 1);
  return true;
}

void FrmDESIGN::nextRowKey() {
  if (!leaveForNextRow()) return;
  Grid1.setRow(Grid1.Row() + 1);
  promptDesignCell();
}

void FrmDESIGN::copyRowKey() {
  if (!leaveForNextRow()) return;
  const int row = Grid1.Row();
  const DesignRow copied{nextItemName(Grid1.cellText(row, kNameCol)),
                         Grid1.cellText(row, kAlignCol), Grid1.cellText(row, kWidthCol)};
  Grid1.setRow(row + 1);
  Grid1.setCol(kNameCol);
  Grid1.setText(copied.name);
  Grid1.setCol(kAlignCol);
  Grid1.setText(copied.align);
  Grid1.setCol(kWidthCol);
  Grid1.setText(copied.width);
  Grid1.setCol(kNameCol);
  promptDesignCell();
}

void FrmDESIGN::previousRowKey() {
  StorageState& st = storage();
  Text message;
  checkDesignCell(message);
  if (!message.empty()) return;
  if (Grid1.Row() == Grid1.TopRow() && Grid1.Row() > 1) Grid1.setTopRow(Grid1.TopRow() - 1);
  if (Grid1.Row() == 1) {
    Beep();
    promptDesignCell();
    return;
  }
  const int col = Grid1.Col();
  const int row = Grid1.Row();
  const bool lastRowEmpty = row == Grid1.Rows() - 1 &&
                            Trim(Grid1.cellText(row, kNameCol)).empty() &&
                            Trim(Grid1.cellText(row, kAlignCol)).empty() &&
                            typedNumber(Grid1.cellText(row, kWidthCol)) == 0;
  if (lastRowEmpty) {
    const int top = Grid1.TopRow();
    --st.itemCount;
    setCountBox();
    Grid1.setRows(Grid1.Rows() - 1);
    Grid1.setRow(Grid1.Rows() - 1);
    if (Grid1.Row() < top) Grid1.setTopRow(top - 1);
    if (Grid1.Row() > kArrowScrollRows) Grid1.setTopRow(Grid1.Row() - kArrowScrollRows);
  } else {
    Grid1.setRow(row - 1);
  }
  Grid1.setCol(col);
  promptDesignCell();
}

// The rows from the current one on move down one place, with the stored items they stand for;
// the new row is empty and stands for none. Said before the cell entry, whose prompt the pacing
// then holds back: the insertion is what the user must hear.
void FrmDESIGN::insertItemRow() {
  StorageState& st = storage();
  if (designIsFull()) {
    Beep();
    return;
  }
  const int n = Grid1.Row() - 1;
  takeRowsIntoArrays();
  for (int j = st.itemCount; j >= n; --j) {
    st.itemWidth[j + 1] = st.itemWidth[j];
    st.itemName[j + 1] = st.itemName[j];
    st.itemAlign[j + 1] = st.itemAlign[j];
    source_[j + 1] = source_[j];
  }
  st.itemWidth[n] = 0;
  st.itemName[n].clear();
  st.itemAlign[n].clear();
  source_[n] = kNoSource;
  ++st.itemCount;
  setCountBox();
  redrawDesignGrid();
  Grid1.setCol(kNameCol);
  Text said = speech().talkPause + u"だい" + Trim(Str(Grid1.Row() - 1)) +
              u"項目に項目が挿入されました。項目名などを設定してください。";
  announce(said);
  promptDesignCell();
}

// The rows after the current one move up one place, with the stored items they stand for. Said
// before the cell entry, as the insertion.
void FrmDESIGN::deleteItemRow() {
  StorageState& st = storage();
  if (Grid1.Rows() < 3) {
    Beep();
    return;
  }
  const int n = Grid1.Row() - 1;
  takeRowsIntoArrays();
  for (int j = n; j <= st.itemCount - 1; ++j) {
    st.itemWidth[j] = st.itemWidth[j + 1];
    st.itemName[j] = st.itemName[j + 1];
    st.itemAlign[j] = st.itemAlign[j + 1];
    source_[j] = source_[j + 1];
  }
  source_[st.itemCount] = kNoSource;
  --st.itemCount;
  setCountBox();
  redrawDesignGrid();
  Grid1.setCol(kNameCol);
  Text said = speech().talkPause + u"だい" + Trim(Str(Grid1.Row() - 1)) +
              u"項目が削除され、以後の項目が前詰めされました。";
  announce(said);
  promptDesignCell();
}

void FrmDESIGN::itemin_MouseUp(int) {
  promptDesignCell();
}

void FrmDESIGN::Grid1_MouseUp(int, int, float, float) {
  Label6.setVisible(true);
  Label8.setVisible(true);
  changeSpeechMuted = 1;
  promptDesignCell();
  changeSpeechMuted = 0;
}

void FrmDESIGN::Grid1_RowColChange() {
  if (gridEditor.cellEditMode == 1) setBoxText(itemin, Grid1.Text());
}

// With speech on a click never chooses "上書", which a user who cannot see the label could not
// tell; the Ins key toggles in every case.
void FrmDESIGN::Label9_Click() {
  if (speech().speechMode != 0 || gridEditor.cellEditMode == 0) {
    gridEditor.cellEditMode = 1;
    Label9.setCaption(u"挿入");
  } else {
    gridEditor.cellEditMode = 0;
    Label9.setCaption(u"上書");
  }
  Beep();
}

}  // namespace zob
