// The cell input box of the main window: typing, the automatic store at the input limit or the
// item's width, Enter, the key-down handling that runs the box's key table, and the cursor keys.

#include "sheet/cell_editor.h"

#include <algorithm>

#include "platform/files/file_system.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "sheet/cell_keys.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/frm_sheet.h"
#include "sheet/range_keys.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "speech/character_names.h"
#include "speech/edit_phrases.h"
#include "speech/muted_speech.h"
#include "speech/speech.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

constexpr platform::ui::Color kEchoBackColor = 0xC0FFFF;  // light yellow

// Half of a double-byte character at the end of `bytes`: its lead byte is the last byte.
bool endsInLeadByte(const Bytes& bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    if (platform::isLeadByte(static_cast<unsigned char>(bytes[i]))) {
      if (i + 1 == bytes.size()) return true;
      i += 2;
    } else {
      ++i;
    }
  }
  return false;
}

int byteLength(const Text& text) {
  return static_cast<int>(platform::toBytes(text).size());
}

// The standard sheet's current-cell box shows the text being typed.
void echoInCurrentCellBox(const Text& text) {
  platform::ui::PictureBox& box = frmSHEET().Picture2;
  box.setBackColor(kEchoBackColor);
  box.Cls();
  box.Print(text);
}

// What a change of the box says: the change phrase, its first character by name when one
// character came or went. The bytes left are counted against the item's room in the record.
Text describeInputChange(const Text& before, const Text& after) {
  Text phrase =
      describeCellChange(before, after, itemRoom(storage(), storage().currentItem), after);
  long difference = static_cast<long>(before.size()) - static_cast<long>(after.size());
  if ((difference == 1 || difference == -1) && !phrase.empty()) {
    phrase = charReading(phrase.substr(0, 1)) + phrase.substr(1);
  }
  return phrase;
}

// Ctrl+T and Ctrl+Shift+T: five items on or back, the typed text dropped.
void skipItems(int step) {
  StorageState& st = storage();
  st.currentItem += step;
  if (st.currentItem > st.itemCount || st.currentItem < 0) {
    platform::ui::Beep();
    st.currentItem = st.currentItem < 0 ? 0 : st.itemCount;
  }
  loadPage(storage(), st.currentRecord);
  showCursor();
}

// PageUp and PageDown: a page of records, stopping at record 1 or the last record.
void turnPage(long step) {
  StorageState& st = storage();
  if (!storeTypedInput()) return;
  writeBackRecord();
  sheet().idAutoUpdate = 0;
  st.currentRecord += step;
  if (st.currentRecord < 1 || st.currentRecord > recordCount(storage(), kTableFile)) {
    platform::ui::Beep();
    st.currentRecord = st.currentRecord < 1 ? 1 : lastRecordOrFirst();
  }
  loadPage(storage(), st.currentRecord);
  showCursor();
}

// The single steps: the typed text stored (a blank box stores nothing), then the step.
template <typename Step>
void storeAndStep(Step step) {
  MovingCursor moving;
  if (storeTypedInput()) step();
}

}  // namespace

void enterKey(Form1& main) {
  if (!tableFileOpen()) return;
  MovingCursor moving;
  if (!main.txtinputbox.Text().empty() && !storeInputInCell()) return;
  nextEntryItem();
  sheet().pendingInputText.clear();
}

// Esc: drops the typed text, or ends the program on an empty box.
void escapeKey(bool droppedRange) {
  Form1& main = form1();
  if (!main.txtinputbox.Text().empty()) {
    main.txtinputbox.setText(u"");
    platform::ui::PictureBox& box = frmSHEET().Picture2;
    box.Cls();
    if (tableFileOpen()) box.Print(getCellText(storage(), storage().currentItem));
    return;
  }
  if (droppedRange) return;
  writeBackAtEnd();
  if (speech().speechMode != 0) main.Unload();
  platform::fileSystem().Close();
  platform::ui::End();
}

namespace {

// While caretToEnd's own End key is on its way, or a range designation has the keys, the box
// takes no key.
bool boxTakesNoKey() {
  return speech().caretToEndKeySent || sheet().job == Job::kRangeDesignation;
}

}  // namespace

void stepDown() {
  int item = storage().currentItem;
  storeAndStep([&] { nextRecord(item); });
}

void stepUp() {
  int item = storage().currentItem;
  storeAndStep([&] { moveToPrevRecord(item); });
}

void stepRight() {
  storeAndStep(nextEntryItem);
}

void stepLeft() {
  storeAndStep(moveToPrevItem);
}

void pageUp() {
  turnPage(-storage().pageSize);
}

void pageDown() {
  turnPage(storage().pageSize);
}

void jumpToTableEnd() {
  jumpToCell(lastRecordOrFirst(), storage().currentItem);
}

void jumpToTableTop() {
  jumpToCell(1, storage().currentItem);
}

void jumpToLastItem() {
  jumpToItem(storage().itemCount, true);
}

void jumpToFirstItem() {
  jumpToItem(std::min(1, storage().itemCount), false);
}

void skipItemsOn() {
  skipItems(5);
}

void skipItemsBack() {
  skipItems(-5);
}

CutInput cutToItemWidth(const Text& input, int itemWidth) {
  CutInput result;
  Bytes bytes = platform::toBytes(input);
  const size_t width = static_cast<size_t>(std::max(itemWidth, 0));
  while (bytes.size() > width) {
    bytes.resize(bytes.size() >= 2 ? bytes.size() - 2 : 0);
    if (endsInLeadByte(bytes)) bytes.back() = ' ';
    ++result.cuts;
  }
  result.text = platform::toText(bytes);
  return result;
}

// Echo, the store when the input is full, then what changed, described against the text the
// previous change left.
void Form1::txtinputbox_Change() {
  SheetState& sh = sheet();
  echoInCurrentCellBox(txtinputbox.Text());
  if (cuttingInput) {
    sh.pendingInputText = txtinputbox.Text();
    return;
  }
  if (tableFileOpen() && !sh.showingCellInBox) {
    if (fitsInRecord(txtinputbox.Text()))
      storeWhenFull();
    else
      platform::ui::Beep();  // past the record's data: kept in the box, never cut short
  }
  Text workText = txtinputbox.Text();
  if (speech().speechMode != 0 && sh.pendingInputText != workText && pacingPasses()) {
    if (sh.movingFlag == 1) {
      sh.pendingInputText.clear();
      txtinputbox.setText(u"");
      return;
    }
    Text said = speech().talkTag5 + describeInputChange(sh.pendingInputText, workText);
    talk(said);
  }
  sh.pendingInputText = workText;
}

// At the input limit the text is stored as it stands (the store fits it) and the emptying is
// said like any change; at the item's width an overlong text is cut back first and the emptying
// is not said.
void Form1::storeWhenFull() {
  const SheetState& sh = sheet();
  const Text& typed = txtinputbox.Text();
  int width = storage().itemWidth.at(storage().currentItem);
  if (sh.inputLimit != 0) {
    if (byteLength(platform::Trim(typed)) < sh.inputLimit && byteLength(typed) < width) return;
    if (!storeInputInCell()) return;
    emptyBoxAndAdvance();
    return;
  }
  if (byteLength(typed) < width) return;
  CutInput cut = cutToItemWidth(typed, width);
  for (int i = 0; i < cut.cuts; ++i) platform::ui::Beep();
  if (cut.cuts > 0) setTextQuietly(cut.text);
  if (!storeInputInCell()) return;
  MutedSpeech muted;
  emptyBoxAndAdvance();
}

// Its own change handling neither stores nor says the text, so that a store around it is the
// only one and the next cell's announcement is not paced out.
void Form1::setTextQuietly(const Text& text) {
  cuttingInput = true;
  txtinputbox.setText(text);
  cuttingInput = false;
}

// The box emptied after a store, and on to the next entry item. When the record left cannot be
// written back on the way, the text goes back into the box as it was typed.
void Form1::emptyBoxAndAdvance() {
  Text typed = txtinputbox.Text();
  txtinputbox.setText(u"");
  try {
    nextEntryItem();
  } catch (...) {
    setTextQuietly(typed);
    txtinputbox.setSelStart(platform::Len(typed));
    throw;
  }
}

void Form1::txtinputbox_KeyPress(int& keyAscii) {
  runTypedKey(cellBoxKeys(), CellKeyStage::kTyped, *this, keyAscii);
}

// The gates between the stages are the box's own: the keys it takes none of, the item and record
// moves that own every key while they run, and a range that a key no range row kept drops. Every
// key down forgets the width key, which its own row notes again.
void Form1::txtinputbox_KeyDown(int& keyCode, int& shift) {
  SheetState& sh = sheet();
  CellKeyPress press{*this, keyCode, shift};
  widthKeyDown = false;
  runCellKey(CellKeyStage::kNoted, press);
  if (boxTakesNoKey() || runCellKey(CellKeyStage::kLeftAlone, press)) return;
  if (runCellKey(CellKeyStage::kRangeStart, press)) return;
  if (runCellKey(CellKeyStage::kOnRange, press)) return;
  if (sh.job == Job::kMoveItems || sh.job == Job::kMoveRecords) return;
  if (sh.rangeKind != kNoRange) {
    dropRangeForKey();
    press.droppedRange = true;
  }
  if (runCellKey(CellKeyStage::kAfterRange, press)) return;
  sh.clearRange();
  if (!tableFileOpen()) return;
  runCellKey(CellKeyStage::kEditing, press);
}

}  // namespace zob
