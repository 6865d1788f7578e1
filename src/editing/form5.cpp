/*
 * Fills a grid with one row per item and turns clicks and typed characters into entry marks. A
 * grid row is the item number itself, so Grid1.Row() indexes itemName and entryItem directly.
 * After the load, each change of a mark goes through markCurrentRow, reached from Grid1_Click or,
 * by way of the key table, from typeMark. Both buttons unload the window and give the focus back
 * to the cell box; Cancel always sets allItemsInput, OK only when no entry item is found.
 */
#include "editing/form5.h"

#include "platform/clock/clock.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "speech/common_keys.h"
#include "speech/speech.h"
#include "storage/half_width.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

constexpr int kNumberCol = 0;
constexpr int kForm5MarkCol = 1;
constexpr int kForm5NameCol = 2;
constexpr char16_t kMark[] = u"Y";

constexpr char16_t kForm5Guide[] =
    u"↑↓で項目を移動してＹ又はその他のキーをﾀｯﾁするか、ｸﾘｯｸする事で項目指定が出来ます。"
    u"その後OKﾎﾞﾀﾝを｡中止はescを｡以後､ｾﾙ記入が終われば自動的に､指定項目にｶｰｿﾙが移動します｡";

// The codes 0 .. kLastKeyCode, so a key row using this range is told apart by its condition and
// not by its code.
constexpr KeyCodes kAnyCharacter{0, 0, kLastKeyCode};

// The code becomes a one-character text and is brought to half width first, so a full-width Y
// meets the same two comparisons as a plain one.
bool typesY(const FormKeyPress<Form5>& press) {
  const Text typed = toHalfWidthInput(Text(1, static_cast<char16_t>(press.keyCode)));
  return typed == u"Y" || typed == u"y";
}

Text markOf(int item) {
  return sheet().entryItem[item] == 1 ? Text(kMark) : Text();
}

}  // namespace

Form5::Form5()
    : Form("Form5"),
      focus_(*this, nullptr, nullptr,
             {
                 {.control = &Command1, .arrival = Arrival::kOwn},
                 {.control = &Command2, .arrival = Arrival::kOwn},
             }) {
  Grid1.onRowColChange = [this] { Grid1_RowColChange(); };
  Grid1.onClick = [this] { Grid1_Click(); };
  Grid1.onKeyPress = [this](int& keyAscii) { Grid1_KeyPress(keyAscii); };
  // The load leaves the flag at 0 when speech is off. A key, a click or the loss of focus sets it,
  // so moves are still spoken if speech is turned on while the window is open.
  Grid1.onKeyDown = [this](int&, int&) { speakCellMoves = 1; };
  Grid1.onLostFocus = [this] { speakCellMoves = 1; };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command1.onGotFocus = [this] { Command1_GotFocus(); };
  Command2.onGotFocus = [this] { Command2_GotFocus(); };
}

void Form5::design() {
  setCaption(u"記入項目の指定");
  Move(0, 0, 6000, 6000);
  setKeyPreview(true);
  Label1.setCaption(kForm5Guide);
  Label1.setWordWrap(true);
  Label1.Move(120, 120, 5640, 735);
  Grid1.setCols(3);
  // There is no heading row: row 0 holds item 0 and must be as reachable as the others.
  Grid1.setFixedRows(0);
  Grid1.setColWidth(kNumberCol, 600);
  Grid1.Move(120, 960, 5640, 4200);
  Grid1.setTabIndex(0);
  Command1.setCaption(u"ＯＫ");
  Command1.Move(1560, 5280, 1455, 375);
  Command1.setTabIndex(1);
  Command2.setCaption(u"キャンセル");
  Command2.Move(3120, 5280, 1455, 375);
  Command2.setCancel(true);
  Command2.setTabIndex(2);
}

void Form5::Form_Load() {
  // Must come before the first setRow, or Grid1_RowColChange would announce the rows as they are
  // filled.
  speakCellMoves = 0;
  const StorageState& st = storage();
  const long unit = sheet().charWidthUnit;
  Grid1.setColWidth(kForm5MarkCol, static_cast<int>(unit * 2));
  Grid1.setColWidth(kForm5NameCol, static_cast<int>(unit * 50));
  // Items count from 0, so there is one row more than itemCount: 12 gives rows 0 to 12.
  Grid1.setRows(st.itemCount + 1);
  for (int item = 0; item <= st.itemCount; ++item) {
    Grid1.setRow(item);
    Grid1.setCol(kNumberCol);
    Grid1.setText(platform::Str(item));
    Grid1.setCol(kForm5MarkCol);
    Grid1.setText(markOf(item));
    Grid1.setCol(kForm5NameCol);
    Grid1.setText(st.itemName[item]);
  }
  // Filling ends on the last row. The cell returns to item 0 while the flag is still 0, so this
  // move is silent too.
  Grid1.setRow(0);
  Grid1.setCol(kForm5MarkCol);
  const SpeechState& sp = speech();
  if (sp.speechMode == 0) return;
  Text said =
      sp.talkPause +
      u"書き込み項目を指定します｡じょうげ、矢印キ－で項目を移動して、何かのｷｰｦ叩くと指定または"
      u"指定解除できます。ＯＫﾎﾞﾀﾝﾃﾞ、指定終わりです";
  talk(said);
  speakCellMoves = 1;
}

void Form5::Form_Activate() {
  const SpeechState& sp = speech();
  if (sp.speechMode == 0) return;
  platform::waitSeconds(sp.talkInterval);
  Text said = sp.talkTag2 + u"記入項目の指定フォームが開かれました。特定の記入項目を指定します" +
              sp.talkPause + Label1.Caption();
  talkIfIdle(said);
}

void Form5::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + Label1.Caption(),
                    {.cellAndRecord = true, .ownClipboard = false});
}

void Form5::talkS(Text& kind) {
  focus_.talkS(kind);
}

// The row arrived at is said with its state; the selection follows the current cell.
void Form5::Grid1_RowColChange() {
  const int row = Grid1.Row();
  const SpeechState& sp = speech();
  if (speakCellMoves == 1 && sp.speechMode != 0) {
    Text said = sp.talkTag2 + u"項目" + platform::Str(row) + storage().itemName[row] +
                (sheet().entryItem[row] == 1 ? u".指定" : u".指定なし");
    talk(said);
  }
  Grid1.setSelStartRow(row);
  Grid1.setSelEndRow(row);
  // In the number column only the selected row follows; the selected columns stay as they were.
  if (Grid1.Col() >= 1) {
    Grid1.setSelStartCol(Grid1.Col());
    Grid1.setSelEndCol(Grid1.Col());
  }
}

// A click turns the row's mark over, whichever of its cells it was on.
void Form5::Grid1_Click() {
  speakCellMoves = 1;
  Grid1.setCol(kForm5MarkCol);
  const Text mark = platform::Trim(Grid1.Text());
  const bool marking = mark.empty();
  // A mark cell holding anything other than blanks or the mark is left as it is, and nothing is
  // said.
  if (!marking && mark != kMark) return;
  Text said = speech().talkComma + (marking ? u".指定" : u".指定解除");
  talk(said);
  markCurrentRow(marking);
  if (Grid1.Row() == storage().itemCount) Command1.SetFocus();
}

// "Y" in either width and either case marks the row; every other character clears it.
std::span<const Form5::Key> Form5::keys() {
  using S = KeyStage;
  // The order matters: both rows cover the same codes and the second has no condition, so placed
  // first it would take Y as well.
  static const Key rows[] = {
      {S::kGrid1Press, kAnyCharacter, typesY, ends<&Form5::typeMark, true>},
      {S::kGrid1Press, kAnyCharacter, nullptr, ends<&Form5::typeMark, false>},
  };
  return rows;
}

KeyTableView Form5::keyView() {
  return viewOf("Form5", keys());
}

void Form5::Grid1_KeyPress(int& keyAscii) {
  runTypedKey(keys(), KeyStage::kGrid1Press, *this, keyAscii);
}

// A typed character marks or clears the row, and the next row comes up.
void Form5::typeMark(bool entry) {
  Grid1.setCol(kForm5MarkCol);
  markCurrentRow(entry);
  // The last row has no next one: with itemCount 12, typing on row 11 leads to row 12, and typing
  // on row 12 leads to OK.
  const int row = Grid1.Row();
  if (row == storage().itemCount) {
    Command1.SetFocus();
  } else {
    Grid1.setRow(row + 1);
  }
}

// The mark cell and the item's flag together, the mark column kept in view.
void Form5::markCurrentRow(bool entry) {
  // The text goes into the current cell, so a caller must first put the column on the mark column;
  // otherwise the item's number or name would be overwritten.
  Grid1.setText(entry ? Text(kMark) : Text());
  sheet().entryItem[Grid1.Row()] = entry ? 1 : 0;
  Grid1.setLeftCol(kForm5MarkCol);
}

// OK: on to the first entry item from the cursor; with none marked, back to all items. The
// window goes last, so that the cell the cursor went to is said before the cell box's arrival.
void Form5::Command1_Click() {
  StorageState& st = storage();
  if (std::optional<int> item = entryItemFrom(st.currentItem)) {
    st.currentItem = *item;
  } else {
    platform::ui::Beep();
    sheet().allItemsInput = 1;
  }
  // Both calls are given the cursor's item, so they have to follow the assignment above. With
  // nothing marked it is the item the cursor was already on.
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  refreshSheet(st.currentItem);
  Unload();
  form1().txtinputbox.SetFocus();
}

// Cancel: all items again; the marks stay for the next opening.
void Form5::Command2_Click() {
  // entryItem needs no saving here, since each mark was stored when it was made. Unlike OK, this
  // path leaves currentItem alone.
  Unload();
  platform::ui::Beep();
  sheet().allItemsInput = 1;
  endJob(0);
  form1().txtinputbox.SetFocus();
}

// The constructor lists both buttons with Arrival::kOwn; their words on arrival come from this
// handler and the next.
void Form5::Command1_GotFocus() {
  Text said = speech().talkComma + u"OKｺﾏﾝﾄﾞﾎﾞﾀﾝ";
  talk(said);
}

void Form5::Command2_GotFocus() {
  Text said = speech().talkComma + u"キャンセルﾎﾞﾀﾝ";
  talk(said);
}

// The slot is built on the first call, so its use does not depend on the order in which static
// objects of different files are initialised.
platform::ui::FormSlot<Form5>& form5Slot() {
  static platform::ui::FormSlot<Form5> slot;
  return slot;
}
Form5& form5() {
  return form5Slot()();
}

}  // namespace zob
