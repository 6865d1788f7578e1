// The scoring form's board editor: the board is typed in the editor box Text1, which always
// shows the grid's current cell, the four item-number boxes beside it, and what every box and
// button says when it gets the focus or a key is released on it.

#include <algorithm>

#include "platform/clock/clock.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "scoring/frm_saiten.h"
#include "speech/common_keys.h"
#include "speech/edit_feedback.h"
#include "speech/edit_phrases.h"
#include "speech/form_keys.h"
#include "speech/frm_item_list.h"
#include "speech/frm_ok.h"
#include "speech/grid_cell_editor.h"
#include "speech/speech.h"
#include "storage/half_width.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::Text;
using platform::Trim;
namespace key = platform::ui::key;
namespace mask = platform::ui::shiftMask;

constexpr int kBoardItemCol = 1, kBoardNameCol = 2, kBoardAnswerCol = 3, kBoardPointsCol = 4;
constexpr int kVisibleRows = 10;
constexpr size_t kNameInPrompt = 10;  // characters of the item name in a prompt
// The grid's editor box, as its focus words and a screen reader name it.
constexpr char16_t kBoardGridBoxWords[] = u"ｸﾞﾘｯﾄﾞ入力";

// A row's number as column 0 shows it: " 1".
Text rowNumber(int row) {
  return platform::Str(row);
}

// The item-number boxes beside the board: the guide line and the
// spoken name of each, and the box Enter goes on to (none: the board, or the run button where
// there is no board).
struct ItemBox {
  platform::ui::TextBox FrmSAITEN::*box;
  const char16_t* guide;
  const char16_t* name;
  platform::ui::TextBox FrmSAITEN::*next;
};
constexpr char16_t kBoardFileWords[] = u"採点版ファイル名";

const ItemBox kItemBoxes[] = {
    {&FrmSAITEN::Text2, u"素点記入項目番号を記入して下さい", u"　素点記入項目番号テキストボックス",
     &FrmSAITEN::Text3},
    {&FrmSAITEN::Text3, u"T得点記入項目番号を記入して下さい",
     u"　Ｔ得点記入項目番号テキストボックス", &FrmSAITEN::Text4},
    {&FrmSAITEN::Text4, u"z得点記入項目番号を記入して下さい",
     u"　z得点記入項目番号テキストボックス", &FrmSAITEN::Text5},
    {&FrmSAITEN::Text5, u"5段階値記入項目番号を記入して下さい",
     u"　５段階智記入項目番号テキストボックス", nullptr},
};

// The buttons: the guide line and what is said when the focus arrives. The say-again keys say
// the caption and "ｺﾏﾝﾄﾞﾎﾞﾀﾝ" for each.
struct ButtonGuide {
  platform::ui::CommandButton FrmSAITEN::*button;
  const char16_t* guide;
  const char16_t* said;
};
const ButtonGuide kButtons[] = {
    {&FrmSAITEN::Command1, u"CRで採点を実行します", u"実行コマンドボタン"},
    {&FrmSAITEN::Command2, u"採点作業を中止します", u"中止(esc)コマンドボタン"},
    {&FrmSAITEN::Command3, u"CRで採点盤を読み込みます", kButtonWord},
    {&FrmSAITEN::Command4, u"CRで採点盤を保存します", kButtonWord},
};

}  // namespace

Text boardColumnPrompt(int col, const Text& item, const Text& name) {
  switch (col) {
    case kBoardItemCol:
      return u"採点対象となる項目番号を記入して下さい";
    case kBoardNameCol:
      return u"何の意味もなしませんが、項目名を書き換えて下さい";
    case kBoardAnswerCol:
      return u"問題" + item + name.substr(0, kNameInPrompt) + u"の正解を記入して下さい";
    default:
      return u"問題" + item + name.substr(0, kNameInPrompt) + u"の配点を記入して下さい";
  }
}

// The boxes' key releases and the say-again keys of the buttons; the arrivals that set the guide
// line first are the form's own (wireBoardEditor).
std::vector<FocusRow> FrmSAITEN::focusRows() {
  std::vector<FocusRow> rows = {
      {.control = &Text1,
       .words = [this] { return Label7.Caption() + u"　テキストボックス"; },
       .arrival = Arrival::kOwn,
       .repeat = Repeat::kTextBox},
      {.control = &Text6,
       .words = fixedWords(Text(kBoardFileWords) + u"." + kTextBoxWord +
                           u"このﾃｷｽﾄﾎﾞｯｸｽは入力できません"),
       .repeat = Repeat::kOwn},
  };
  for (const ItemBox& b : kItemBoxes)
    rows.push_back({.control = &(this->*b.box),
                    .words = fixedWords(b.name),
                    .arrival = Arrival::kOwn,
                    .repeat = Repeat::kTextBox});
  for (const ButtonGuide& b : kButtons)
    rows.push_back({.control = &(this->*b.button), .arrival = Arrival::kOwn});
  return rows;
}

void FrmSAITEN::wireBoardEditor() {
  Grid1.onClick = [this] { showColumnPrompt(); };
  Text1.onChange = [this] { Text1_Change(); };
  Text1.setSpokenName(kBoardGridBoxWords);
  Text1.onGotFocus = [this] { Text1_GotFocus(); };
  Text1.onKeyDown = [this](int& keyCode, int& shift) { Text1_KeyDown(keyCode, shift); };
  Text1.onKeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
  for (int i = 0; i < std::ssize(kItemBoxes); ++i) {
    platform::ui::TextBox* box = &(this->*kItemBoxes[i].box);
    const Text guide = kItemBoxes[i].guide;
    box->setSpokenName(kItemBoxes[i].name);
    box->onChange = [this, box] { sayBoxText(*box); };
    box->onGotFocus = [this, guide] { itemBoxGotFocus(guide); };
    box->onKeyDown = [this, i](int& keyCode, int& shift) { itemBox_KeyDown(i, keyCode, shift); };
    box->onKeyPress = [this, i](int& keyAscii) { itemBox_KeyPress(i, keyAscii); };
  }
  Text6.setSpokenName(kBoardFileWords);
  Text6.onChange = [this] { sayBoxText(Text6); };
  Text6.onKeyUp = [this](int& keyCode, int& shift) { Text6_KeyUp(keyCode, shift); };
  for (const ButtonGuide& b : kButtons) {
    const Text guide = b.guide, said = b.said;
    (this->*b.button).onGotFocus = [this, guide, said] {
      Label7.setCaption(guide);
      Text words = said;
      talkS(words);
    };
  }
}

// The guide line first; the wait lets the pacing of talkS pass the announcement.
void FrmSAITEN::itemBoxGotFocus(const Text& guide) {
  Label7.setCaption(guide);
  const SpeechState& sp = speech();
  platform::waitSeconds(sp.talkInterval);
  Text said = sp.talkPause + Label7.Caption() + sp.talkComma + u"テキストボックス";
  talkS(said);
}

void FrmSAITEN::talkS(Text& kind) {
  focus_.talkS(kind);
}

void FrmSAITEN::focusOn(platform::ui::Control& control) {
  if (platform::ui::runtime().focusedControl() != &control) return control.SetFocus();
  if (control.onGotFocus) control.onGotFocus();
}

void FrmSAITEN::sayBoxText(const platform::ui::TextBox& box) {
  Text said = box.Text();
  talkS(said);
}

void FrmSAITEN::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + Label1.Caption(),
                    {.cellAndRecord = true, .ownClipboard = true});
}

void FrmSAITEN::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

// The box shows the current cell, silently, and the guide line asks for what the column holds.
void FrmSAITEN::showColumnPrompt() {
  const int row = Grid1.Row(), col = Grid1.Col();
  if (row - Grid1.TopRow() >= kVisibleRows) Grid1.setTopRow(row - (kVisibleRows - 1));
  Text1.setEnabled(true);
  editorSetByProgram = 1;
  Text1.setText(Grid1.Text());
  Label7.setCaption(boardColumnPrompt(col, Grid1.cellText(row, kBoardItemCol),
                                      Grid1.cellText(row, kBoardNameCol)));
  editorSetByProgram = 0;
  selectCurrentCell(Grid1);
}

// Typed full-width characters become half width as they come, and typing goes on at the end.
void FrmSAITEN::Text1_Change() {
  const Text typed = Text1.Text();
  const Text half = toHalfWidthInput(typed);
  if (half != typed) {
    Text1.setText(half);  // its own change copies and speaks it
    Text1.setSelStart(static_cast<int>(half.size()));
    return;
  }
  Grid1.setText(typed);
  sayBoxText(Text1);
}

// The run is possible once the board has been reached; the focus speech says the cell, the
// column's prompt and what the box is.
void FrmSAITEN::Text1_GotFocus() {
  Command1.setEnabled(true);
  showColumnPrompt();
  const SpeechState& sp = speech();
  if (sp.speechMode == 0) return;
  platform::waitSeconds(sp.talkInterval);
  Text said = sp.talkPause + Label7.Caption() + sp.talkComma + kBoardGridBoxWords + kTextBoxWord;
  talkS(said);
}

namespace {

template <class Press>
bool onItemColumn(const Press& press) {
  return press.form.Grid1.Col() == kBoardItemCol;
}

template <class Press>
bool speaksPaced(const Press&) {
  return speakingAndPaced();
}

}  // namespace

std::span<const FrmSAITEN::Key> FrmSAITEN::keys() {
  using S = KeyStage;
  using F = FrmSAITEN;
  static const Key rows[] = {
      {S::kBoardMove, {key::kDown, 0}, nullptr, ends<&F::stepDown>},
      {S::kBoardMove, {key::kUp, 0}, nullptr, ends<&F::stepUp>},
      {S::kBoardMove, {key::kLeft, 0}, editorBoxEmpty, ends<&F::moveAcross, -1>},
      {S::kBoardMove, {key::kRight, 0}, editorBoxEmpty, ends<&F::moveAcross, 1>},
      {S::kBoardMove, {key::kLeft, mask::kCtrl}, nullptr, ends<&F::clearAndMoveAcross, -1>},
      {S::kBoardMove, {key::kRight, mask::kCtrl}, nullptr, ends<&F::clearAndMoveAcross, 1>},
      {S::kBoardMove, {key::kInsert, mask::kCtrl}, nullptr, ends<&F::insertBoardRow>},
      {S::kBoardMove, {key::kDelete, mask::kCtrl}, onRowBeforeLast, ends<&F::deleteBoardRow>},
      {S::kText1Down, {key::kDelete, mask::kCtrl}, nullptr, swallows<platform::ui::Beep>},
      {S::kText1Down, {'L', mask::kCtrl}, onItemColumn, swallows<&F::chooseBoardItem>},
      {S::kText1Down, {'L', mask::kCtrl}, nullptr, swallows<platform::ui::Beep>},
      {S::kText1Press, {key::kEnter, 0}, nullptr, swallows<&F::commitAndAdvance>},

      {S::kItemBoxDown, {'L', mask::kCtrl}, nullptr, choosesItem},
      {S::kItemBoxPress, {key::kEnter, 0}, nullptr, entersItemNumber},

      {S::kText6Up, {key::kLeft, mask::kShift}, nullptr, ends<&F::sayText6Selection, key::kLeft>},
      {S::kText6Up, {key::kRight, mask::kShift}, nullptr, ends<&F::sayText6Selection, key::kRight>},
      {S::kText6Up, kSayAgain, nullptr, ends<&F::sayText6Guide>},
      {S::kText6Up, {key::kLeft, 0}, speaksPaced, ends<talkCaretChar>},
      {S::kText6Up, {key::kRight, 0}, speaksPaced, ends<talkCaretChar>},
  };
  return rows;
}

KeyTableView FrmSAITEN::keyView() {
  return viewOf("frmSAITEN", keys());
}

void FrmSAITEN::Text1_KeyDown(int& keyCode, int& shift) {
  const BoxKeyPress press{*this, keyCode, shift};
  if (runKeys(keys(), KeyStage::kBoardMove, press)) {
    keyCode = 0;
    showColumnPrompt();
    return;
  }
  runKeys(keys(), KeyStage::kText1Down, press);
}

// Down from the last row opens a new one under it.
void FrmSAITEN::stepDown() {
  const int row = Grid1.Row();
  if (row == Grid1.Rows() - 1) appendBoardRow();
  Grid1.setRow(row + 1);
}

// Up from an empty last row drops it; row 1 is the first.
void FrmSAITEN::stepUp() {
  const int row = Grid1.Row(), last = Grid1.Rows() - 1;
  if (row == 1) {
    platform::ui::Beep();
  } else if (row == last && Trim(Grid1.cellText(row, kBoardItemCol)).empty() &&
             Trim(Grid1.cellText(row, kBoardAnswerCol)).empty() &&
             Trim(Grid1.cellText(row, kBoardPointsCol)).empty()) {
    Grid1.setRows(last);
    Grid1.setRow(last - 1);
  } else {
    Grid1.setRow(row - 1);
    if (row - 1 < Grid1.TopRow()) Grid1.setTopRow(row - 1);
  }
}

void FrmSAITEN::clearAndMoveAcross(int step) {
  Text1.setText(u"");
  moveAcross(step);
}

void FrmSAITEN::chooseBoardItem() {
  chooseItemInto(Text1);
  commitAndAdvance();
}

void FrmSAITEN::Text1_KeyPress(int& keyAscii) {
  runTypedKey(keys(), KeyStage::kText1Press, *this, keyAscii);
}

// Left (step -1) and Right (1) with an empty box: a column over, the name column passed by; the
// edges beep.
void FrmSAITEN::moveAcross(int step) {
  const int col = Grid1.Col(), to = col + step;
  if (col == (step < 0 ? kBoardItemCol : kBoardPointsCol)) return platform::ui::Beep();
  Grid1.setCol(to == kBoardNameCol ? to + step : to);
}

void FrmSAITEN::appendBoardRow() {
  const int row = Grid1.Row(), col = Grid1.Col();
  Grid1.setRows(Grid1.Rows() + 1);
  setBoardCell(Grid1.Rows() - 1, 0, rowNumber(Grid1.Rows() - 1));
  Grid1.setRow(row);
  Grid1.setCol(col);
}

// An empty row at the cursor's; the rows below move down one and are numbered again.
void FrmSAITEN::insertBoardRow() {
  const int at = Grid1.Row(), col = Grid1.Col();
  Grid1.setRows(Grid1.Rows() + 1);
  for (int row = Grid1.Rows() - 1; row > at; --row) {
    for (int c = 1; c <= kBoardPointsCol; ++c) setBoardCell(row, c, Grid1.cellText(row - 1, c));
    setBoardCell(row, 0, rowNumber(row));
  }
  setBoardCell(at, 0, rowNumber(at));
  for (int c = 1; c <= kBoardPointsCol; ++c) setBoardCell(at, c, u"");
  Grid1.setRow(at);
  Grid1.setCol(col);
}

// The cursor's row goes; the rows below move up one and are numbered again.
void FrmSAITEN::deleteBoardRow() {
  const int at = Grid1.Row(), col = Grid1.Col();
  for (int row = at; row <= Grid1.Rows() - 2; ++row) {
    for (int c = 1; c <= kBoardPointsCol; ++c) setBoardCell(row, c, Grid1.cellText(row + 1, c));
    setBoardCell(row, 0, rowNumber(row));
  }
  Grid1.setRows(Grid1.Rows() - 1);
  Grid1.setRow(at);
  Grid1.setCol(col);
}

// Enter: the cell takes the box's text; an item number names its item and the cursor goes on
// past the name to the answer, the points end the row. The focus passes through the grid so that
// the box is announced anew.
void FrmSAITEN::commitAndAdvance() {
  const Text typed = Trim(Text1.Text());
  Grid1.setText(typed);
  Grid1.SetFocus();
  const int row = Grid1.Row(), col = Grid1.Col();
  if (col != kBoardPointsCol) {
    if (col == kBoardItemCol) {
      const double item = platform::Val(typed);
      if (item < 0 || item > storage().itemCount) {
        platform::ui::Beep();
        msgOK(u"そんな番号の項目はありません", u"項目番号");
        Text1.SetFocus();
        return;
      }
      setBoardCell(row, kBoardNameCol, Trim(storage().itemName[platform::CLng(item)]));
      Grid1.setRow(row);
      Grid1.setCol(kBoardNameCol);
    }
    Grid1.setCol(Grid1.Col() + 1);
  } else {
    if (row == Grid1.Rows() - 1) appendBoardRow();
    Grid1.setRow(row + 1);
    Grid1.setCol(kBoardItemCol);
  }
  Text1.SetFocus();
  showColumnPrompt();
}

void FrmSAITEN::itemBox_KeyDown(int box, int& keyCode, int& shift) {
  runKeys(keys(), KeyStage::kItemBoxDown, {*this, keyCode, shift, box});
}

void FrmSAITEN::itemBox_KeyPress(int box, int& keyAscii) {
  runTypedKey(keys(), KeyStage::kItemBoxPress, *this, keyAscii, box);
}

bool FrmSAITEN::choosesItem(const BoxKeyPress& press) {
  chooseItemInto(press.form.*kItemBoxes[press.itemBox].box);
  return true;
}

// Enter: the number is made half width and the focus goes on to the next box.
bool FrmSAITEN::entersItemNumber(const BoxKeyPress& press) {
  press.keyCode = 0;
  FrmSAITEN& form = press.form;
  const ItemBox& b = kItemBoxes[press.itemBox];
  platform::ui::TextBox& box = form.*b.box;
  box.setText(toHalfWidthInput(box.Text()));
  if (b.next) {
    (form.*b.next).SetFocus();
  } else if (isDeviationMode(form.mode)) {
    form.Command1.SetFocus();
  } else {
    form.Text1.SetFocus();
  }
  return true;
}

void FrmSAITEN::Text6_KeyUp(int& keyCode, int& shift) {
  if (Text6.SelLength() == 0) text6SelLength = 0;
  runKeys(keys(), KeyStage::kText6Up, {*this, keyCode, shift});
}

// An empty box keeps the length it remembers.
void FrmSAITEN::sayText6Selection(int keyCode) {
  if (Text6.Text().empty()) return;
  if (Text6.SelLength() != 0) {
    const SpeechState& sp = speech();
    Text said = describeSelection({Text6.Text(), Text6.SelStart(), Text6.SelLength()}, keyCode,
                                  text6SelLength, sp.talkTag2, sp.talkPause);
    talkIfIdle(said);
  }
  text6SelLength = Text6.SelLength();
}

void FrmSAITEN::sayText6Guide() {
  const SpeechState& sp = speech();
  Text said = sp.talkPause + Label7.Caption() + sp.talkComma + kTextBoxWord;
  talkS(said);
}

}  // namespace zob
