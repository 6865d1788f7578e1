#include "sheet/cell_keys.h"

#include <algorithm>
#include <type_traits>

#include "editing/formula_input.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "sheet/cell_editor.h"
#include "sheet/cell_editor_speech.h"
#include "sheet/command_keys.h"
#include "sheet/form1.h"
#include "sheet/move_openers.h"
#include "sheet/range_keys.h"
#include "sheet/range_reading.h"
#include "sheet/sheet_state.h"
#include "speech/spoken_cell.h"

namespace zob {
namespace {

namespace key = platform::ui::key;
using platform::ui::shiftMask::kAlt;
using platform::ui::shiftMask::kCtrl;
using platform::ui::shiftMask::kCtrlShift;
using platform::ui::shiftMask::kShift;
using Stage = CellKeyStage;

// The conditions.

const platform::Text& typedText(const CellKeyPress& press) {
  return press.form.txtinputbox.Text();
}

bool boxEmpty(const CellKeyPress& press) {
  return typedText(press).empty();
}

bool boxHasText(const CellKeyPress& press) {
  return !boxEmpty(press);
}

// Nothing but blanks typed: the keys that act on an empty box take it as empty.
bool boxBlank(const CellKeyPress& press) {
  return platform::Trim(typedText(press)).empty();
}

bool rangeSet(const CellKeyPress&) {
  return sheet().rangeKind != kNoRange;
}

template <int kind>
bool rangeIs(const CellKeyPress&) {
  return sheet().rangeKind == kind;
}

// The blank that Space or End typed into an empty box while an input limit is set, alone in it.
bool blankLeftByLimit(const CellKeyPress& press) {
  return sheet().inputLimit != 0 && typedText(press) == u" ";
}

// The actions.

// Shift+Space is the width change, never a blank: its key press must not type one. The handling of
// the key down goes on.
bool notesWidthKey(const CellKeyPress& press) {
  press.form.widthKeyDown = true;
  return false;
}

bool widthKeyNoted(const CellKeyPress& press) {
  return press.form.widthKeyDown;
}

bool dropsWidthBlank(const CellKeyPress& press) {
  press.keyCode = 0;
  press.form.widthKeyDown = false;
  return true;
}

// The character goes before the store, so that a store that fails does not type it either.
bool pressEnter(const CellKeyPress& press) {
  press.keyCode = 0;
  enterKey(press.form);
  return true;
}

template <int kind>
bool startsRange(const CellKeyPress&) {
  return startRange(kind);
}

bool pressEsc(const CellKeyPress& press) {
  escapeKey(press.droppedRange);
  return true;
}

bool computeIntoBox(const CellKeyPress& press) {
  formulaInput(press.keyCode, press.shift);
  return true;
}

bool readSelection(const CellKeyPress& press) {
  press.form.saySelection(press.keyCode);
  return true;
}

// The stages run in the order of CellKeyStage, and that order is what matters: with a range set,
// Shift+Up starts a new range (kRangeStart) rather than copying the block (kOnRange); on an empty
// box the release of Left or Right says nothing (kReleased) rather than the character at the caret
// (kReading). Within a stage two rows that take the same key held the same way are told apart by
// their conditions (Ins on a record range or an item range), so the order there only groups them.
const CellKey kCellKeys[] = {
    // Noted for the key press that follows.
    {Stage::kNoted, {key::kSpace, kShift}, nullptr, notesWidthKey},

    // Keys left to the box (a selection stretched over typed text) or to the key-up speech.
    {Stage::kLeftAlone, {key::kLeft, kShift}, boxHasText, saysNothing},
    {Stage::kLeftAlone, {key::kRight, kShift}, boxHasText, saysNothing},
    {Stage::kLeftAlone, {key::kPageDown, kShift}, nullptr, saysNothing},
    {Stage::kLeftAlone, {key::kPageDown, kCtrl}, nullptr, saysNothing},
    {Stage::kLeftAlone, {'S', kCtrlShift}, nullptr, saysNothing},
    {Stage::kLeftAlone, {0, kCtrl | kAlt, kLastKeyCode}, nullptr, saysNothing},

    // A range designation starts at the cursor.
    {Stage::kRangeStart, {key::kUp, kShift}, nullptr, startsRange<kCellBlock>, u"対角範囲指定開始"},
    {Stage::kRangeStart,
     {key::kDown, kShift},
     nullptr,
     startsRange<kCellBlock>,
     u"対角範囲指定開始"},
    {Stage::kRangeStart,
     {key::kLeft, kShift},
     boxEmpty,
     startsRange<kCellBlock>,
     u"対角範囲指定開始"},
    {Stage::kRangeStart,
     {key::kRight, kShift},
     boxEmpty,
     startsRange<kCellBlock>,
     u"対角範囲指定開始"},
    {Stage::kRangeStart, {key::kUp, kAlt}, nullptr, startsRange<kRecordRange>, u"記録範囲指定開始"},
    {Stage::kRangeStart,
     {key::kDown, kAlt},
     nullptr,
     startsRange<kRecordRange>,
     u"記録範囲指定開始"},
    {Stage::kRangeStart, {key::kLeft, kAlt}, nullptr, startsRange<kItemRange>},
    {Stage::kRangeStart, {key::kRight, kAlt}, nullptr, startsRange<kItemRange>},

    // The commands on the designated range.
    {Stage::kOnRange, {key::kShift, kAnyShift}, rangeSet, ends<Hread>},
    {Stage::kOnRange, {key::kDelete, kAnyShift}, rangeSet, ends<deleteRange>},
    {Stage::kOnRange, {key::kInsert, kAnyShift}, rangeIs<kRecordRange>, ends<insertRecordRange>},
    {Stage::kOnRange, {key::kInsert, kAnyShift}, rangeIs<kItemRange>, ends<insertItemRange>},
    {Stage::kOnRange, {key::kLeft, kAnyShift}, rangeIs<kItemRange>, ends<openItemMove, true>},
    {Stage::kOnRange, {key::kRight, kAnyShift}, rangeIs<kItemRange>, ends<openItemMove, false>},
    {Stage::kOnRange, {key::kUp, kAnyShift}, rangeIs<kRecordRange>, ends<openRecordMove, true>},
    {Stage::kOnRange, {key::kDown, kAnyShift}, rangeIs<kRecordRange>, ends<openRecordMove, false>},
    // Ctrl with an arrow moves the block, an arrow alone or with another modifier copies it.
    {Stage::kOnRange,
     {key::kLeft, kCtrl, key::kDown},
     rangeIs<kCellBlock>,
     ends<openBlockJob, true>},
    {Stage::kOnRange,
     {key::kLeft, kAnyShift, key::kDown},
     rangeIs<kCellBlock>,
     ends<openBlockJob, false>},
    // A modifier going down alone keeps the range for the key it goes with.
    {Stage::kOnRange, {key::kAlt, kAnyShift}, rangeSet, saysNothing},
    {Stage::kOnRange, {key::kCtrl, kAnyShift}, rangeSet, saysNothing},

    {Stage::kAfterRange, {key::kEsc, kAnyShift}, nullptr, pressEsc},

    // The command keys.
    {Stage::kEditing, {key::kInsert, kCtrlShift}, nullptr, ends<insertOneRecord>},
    {Stage::kEditing, {key::kInsert, 0}, boxBlank, ends<shiftCells, true>},
    {Stage::kEditing, {key::kDelete, 0}, boxBlank, ends<shiftCells, false>},
    {Stage::kEditing, {key::kSpace, 0}, boxBlank, ends<releaseOrRestoreInputLimit>},
    {Stage::kEditing, {key::kEnd, 0}, boxBlank, ends<releaseOrRestoreInputLimit>},
    {Stage::kEditing, {key::kNumPad0, kCtrl}, nullptr, computeIntoBox, u"現項目迄のﾃﾞｰﾀ横合計"},
    {Stage::kEditing, {key::kNumPad0 + 1, kCtrl}, nullptr, computeIntoBox, u"現記録迄のﾃﾞｰﾀ縦合計"},
    {Stage::kEditing, {key::kNumPad0 + 2, kCtrl}, nullptr, computeIntoBox, u"任意項目の偏差値記入"},
    {Stage::kEditing,
     {key::kNumPad0 + 3, kCtrl, key::kNumPad0 + 9},
     nullptr,
     computeIntoBox,
     u"ﾕｰｻﾞ定義式値入力"},
    {Stage::kEditing, {key::kSpace, kShift}, nullptr, ends<widenItemByKey>, u"項目幅広げる"},
    {Stage::kEditing, {key::kSpace, kCtrl}, nullptr, ends<narrowItemByKey>, u"項目幅ちじめる"},
    // The cursor keys.
    {Stage::kEditing, {key::kDown, 0}, nullptr, ends<stepDown>},
    {Stage::kEditing, {key::kUp, 0}, nullptr, ends<stepUp>},
    {Stage::kEditing, {key::kRight, 0}, boxBlank, ends<stepRight>},
    {Stage::kEditing, {key::kLeft, 0}, boxBlank, ends<stepLeft>},
    {Stage::kEditing, {key::kPageUp, 0}, nullptr, ends<pageUp>},
    {Stage::kEditing, {key::kPageDown, 0}, nullptr, ends<pageDown>},
    {Stage::kEditing, {key::kDown, kCtrl}, nullptr, ends<jumpToTableEnd>, u"記録末へ"},
    {Stage::kEditing, {key::kUp, kCtrl}, nullptr, ends<jumpToTableTop>, u"記録先頭へ"},
    {Stage::kEditing, {key::kRight, kCtrl}, nullptr, ends<jumpToLastItem>, u"最終項目へ"},
    {Stage::kEditing, {key::kLeft, kCtrl}, nullptr, ends<jumpToFirstItem>, u"先頭項目へ"},
    {Stage::kEditing, {'T', kCtrl}, nullptr, ends<skipItemsOn>},
    {Stage::kEditing, {'T', kCtrlShift}, nullptr, ends<skipItemsBack>},

    // The characters the box does not type.
    {Stage::kTyped, {key::kSpace, 0}, widthKeyNoted, dropsWidthBlank},
    {Stage::kTyped, {key::kEnter, 0}, nullptr, pressEnter},

    // Cursor moves are made and said by the status boxes when the key goes down.
    {Stage::kReleased, {key::kLeft, 0, key::kDown}, boxEmpty, saysNothing},
    {Stage::kReleased, {key::kPageUp, 0, key::kPageDown}, boxEmpty, saysNothing},
    {Stage::kReleased, {key::kSpace, 0}, blankLeftByLimit, ends<emptyBlankLeftByLimit>},
    {Stage::kReleased, {key::kEnd, 0}, blankLeftByLimit, ends<emptyBlankLeftByLimit>},

    // The readings. Most answer both a chord of a page key and a Ctrl+Shift letter.
    {Stage::kReading, {key::kLeft, kShift}, boxHasText, readSelection},
    {Stage::kReading, {key::kRight, kShift}, boxHasText, readSelection},
    {Stage::kReading,
     {key::kPageDown, kShift},
     nullptr,
     ends<sayReading, bytesLeftReading>,
     u"いまのﾌｫｰｶｽｺﾝﾄﾛｰﾙの入力案内ctrl+alt+Jと同機能"},
    {Stage::kReading,
     {'S', kCtrlShift},
     nullptr,
     ends<sayReading, bytesLeftReading>,
     u"入力場面では､ﾌｫｰｶｽのあるｺﾝﾄﾛｰﾙの種類､状態よみあげと教示｡範囲指定中では､いまの範囲指定状態を､"
     u"項目番号と記録番号で案内"},
    {Stage::kReading,
     {key::kPageDown, kCtrl},
     nullptr,
     ends<sayReading, storedCellReading>,
     u"既存ｾﾙ内のﾃｷｽﾄ読み上げｃｔｒｌ＋ａｌｔ＋ｋと同機能"},
    {Stage::kReading,
     {'D', kCtrlShift},
     nullptr,
     ends<sayReading, storedCellReading>,
     u"入力場面では､既存のｾﾙ内のﾃﾞｰﾀ読み上げ｡範囲指定中でも､いまの範囲指定ｶｰｿﾙのある項目の内容を読"
     u"む"},
    {Stage::kReading,
     {key::kPageDown, kCtrlShift},
     nullptr,
     ends<sayReading, entryItemsAndLimitReading>},
    {Stage::kReading,
     {'E', kCtrlShift},
     nullptr,
     ends<sayReading, entryItemsAndLimitReading>,
     u"書き込み項目の指定状態､入力字数制限状態の音声案内"},
    {Stage::kReading,
     {key::kPageUp, kCtrl},
     nullptr,
     ends<sayReading, itemReading>,
     u"今のｾﾙの項目番号、項目名､配置の音声案内ｃｔｒｌ＋ａｌｔ＋ｐと同機能"},
    {Stage::kReading,
     {'R', kCtrlShift},
     nullptr,
     ends<sayReading, itemReading>,
     u"今のｾﾙの項目番号、項目名､配置の音声案内"},
    {Stage::kReading,
     {key::kPageUp, kShift},
     nullptr,
     ends<sayReading, recordReading>,
     u"いまのｾﾙの記録番号読み上げctrl+alt+iと同機能"},
    {Stage::kReading,
     {'W', kCtrlShift},
     nullptr,
     ends<sayReading, recordReading>,
     u"いまのｾﾙの記録番号読み上げ"},
    {Stage::kReading, {key::kPageUp, kCtrlShift}, nullptr, ends<sayReading, fileReading>},
    {Stage::kReading,
     {'Q', kCtrlShift},
     nullptr,
     ends<sayReading, fileReading>,
     u"編集中のﾌｧｲﾙ名､記録数等を読み上げ・範囲指定中では範囲指定操作中に範囲指定内の全ﾃｷｽﾄを読む"},
    {Stage::kReading, {'N', kAlt}, nullptr, ends<talkCurrentCell>, u"現在ｾﾙﾃｷｽﾄ読み上げ"},
    {Stage::kReading, {'M', kAlt}, nullptr, ends<talkCurrentRecord>, u"現在行ﾃｷｽﾄ読み上げ"},
    {Stage::kReading,
     {'G', kAlt},
     nullptr,
     ends<sayReading, alwaysShownValueReading>,
     u"常時表示項目の読み上げ(ﾃﾞｰﾀ入力場面のみ)"},
    {Stage::kReading,
     {key::kF12, 0},
     nullptr,
     ends<sayReading, caretReading>,
     u"現在入力ﾃｷｽﾄｷｬﾚｯﾄ位置"},
    {Stage::kReading, {key::kLeft, 0}, nullptr, ends<sayCaretChar>},
    {Stage::kReading, {key::kRight, 0}, nullptr, ends<sayCaretChar>},
    {Stage::kReading, {key::kShift, 0}, nullptr, ends<sayBoxOnShift>},
};

}  // namespace

std::span<const CellKey> cellBoxKeys() {
  return kCellKeys;
}

bool runCellKey(CellKeyStage stage, const CellKeyPress& press) {
  return runKeys(cellBoxKeys(), stage, press);
}

KeyTableView cellBoxKeyView() {
  return viewOf("Form1.txtinputbox", cellBoxKeys());
}

}  // namespace zob
