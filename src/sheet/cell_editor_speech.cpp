// The key-up handler of the cell input box: the selection and caret readings and the reading
// keys by which the user asks about the cell, the item, the record and the table.

#include "sheet/cell_editor_speech.h"

#include "editing/frm_spitem.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "sheet/form1.h"
#include "sheet/sheet_state.h"
#include "speech/edit_feedback.h"
#include "speech/muted_speech.h"
#include "speech/speech.h"
#include "speech/spoken_cell.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {

using platform::CStr;
using platform::Text;
using platform::Trim;

namespace {

namespace key = platform::ui::key;
using platform::ui::shiftMask::kAlt;
using platform::ui::shiftMask::kCtrl;
using platform::ui::shiftMask::kCtrlShift;
using platform::ui::shiftMask::kShift;

constexpr char16_t kEmptyBoxHint[] =
    u"ｲﾏ ﾆｭｳﾘｮｸﾎﾞｯｸｽﾆﾜ ｹﾞﾝｺｳｶﾞｱﾘﾏｾﾝ。CRﾀﾞｹｦﾀﾀｸﾄ ｷｿﾞﾝﾃﾞｰﾀﾜ ｶｷｶﾜﾗﾅｲﾃﾞ、ｼﾞｺｳﾓｸﾆ "
    u"ｶｷｺﾐｺｳﾓｸｶﾞ ｲﾄﾞｳｼﾏｽ";
constexpr char16_t kSelectionHint[] = u"ﾆｭｳﾘｮｸﾎﾞｯｸｽﾅｲｹﾞﾝｺｳｦ ﾖﾐｱｹﾞﾏｼﾀ､ｵﾄｺｺﾞｴﾜ ｾﾝﾀｸｻﾚﾀ ﾃｷｽﾄﾌﾞﾃﾞｽ";
constexpr std::u16string_view kLineBreaks = u"\r\n";

// How many characters before and after the caret, and of the always-shown item's caption, are
// read.
constexpr int kNeighbourhood = 10;
constexpr int kItemCaptionLength = 20;

Text bytesLeftWord(int bytesLeft) {
  return u" ざん" + CStr(bytesLeft) + u"バイト";
}

// The caret's line up to the caret, and from the caret to the line's end.
Text lineBeforeCaret(std::u16string_view text, int caret) {
  std::u16string_view before = text.substr(0, caret);
  const size_t lastBreak = before.find_last_of(kLineBreaks);
  return Text(lastBreak == std::u16string_view::npos ? before : before.substr(lastBreak + 1));
}

Text lineFromCaret(std::u16string_view text, int caret) {
  std::u16string_view from = text.substr(caret);
  return Text(from.substr(0, from.find_first_of(kLineBreaks)));
}

// The readings of the key table, each composed only once speech mode and pacing let it speak.

// The bytes left are those the record still has room for (itemRoom), which is the item's width
// unless the item reaches past the record's data.
Text bytesLeftReading(const Form1& main) {
  const platform::ui::TextBox& box = main.txtinputbox;
  return describeBytesLeft({box.Text(), box.SelStart(), box.SelLength()},
                           itemRoom(storage(), storage().currentItem), speech());
}

Text storedCellReading(const Form1&) {
  return describeStoredCell(getCellText(storage(), storage().currentItem), speech());
}

Text entryItemsReading(const Form1& main) {
  return speech().talkTag2 + u"ｷﾆｭｳｺｳﾓｸわ" + main.Label11.Caption() + u".IDｺｳﾓｸ." +
         main.Label13.Caption() + u"." + Trim(main.Label8.Caption());
}

Text itemReading(const Form1& main) {
  const int item = storage().currentItem;
  return speech().talkPause + u"ｺｳﾓｸ" + CStr(item) + u"," + Trim(storage().itemName.at(item)) +
         u"。" + main.txtLR.Text() + u"。" + u"ｺｳﾓｸﾊﾊﾞ" + Trim(main.txtWIDTH.Text());
}

Text recordReading(const Form1&) {
  return speech().talkPause + u"ｷﾞｮｳ" + CStr(storage().currentRecord);
}

// The record count is the data file's on disk: a line typed past its end is not counted yet.
// With no table open there is no file and no record to count.
Text fileReading(const Form1& main) {
  const SpeechState& sp = speech();
  long records = tableFileOpen() ? recordCount(storage(), kTableFile) : 0;
  return sp.talkTag3 + storage().fileDrive + u":" + storage().filePath + u"。ｷﾛｸｽｳ" +
         CStr(records) + sp.talkPause + u".ﾋｮｳﾒﾓ" + main.RichTextBox2.Text();
}

// Reading the window's captions loads it when it is not loaded, without showing it.
Text alwaysShownItemReading(const Form1&) {
  const SpeechState& sp = speech();
  if (sheet().alwaysShownItem == -1) return sp.talkPause + u"常時表示項目はありません";
  FrmSPITEM& window = frmSPITEM();
  return sp.talkTag3 + window.Label1.Caption() + sp.talkPause +
         platform::Left(window.Caption(), kItemCaptionLength);
}

Text caretReading(const Form1& main) {
  return describeCellCaret(main.txtinputbox.Text(), main.txtinputbox.SelStart());
}

bool speechMayPass() {
  return speech().speechMode != 0 && pacingPasses();
}

template <Text (*reading)(const Form1&)>
void paced(const Form1& main) {
  if (!speechMayPass()) return;
  Text said = reading(main);
  talk(said);
}

void pacedCaretChar(const Form1&) {
  if (speechMayPass()) talkCaretChar();
}

void cellOfTable(const Form1&) {
  talkCurrentCell();
}

void recordOfTable(const Form1&) {
  talkCurrentRecord();
}

void shiftKeyReading(const Form1& main) {
  Text said = main.txtinputbox.Text().empty() ? Text(u"ブランク") : main.txtinputbox.Text();
  talkIfIdle(said);
}

struct KeyRow {
  int keyCode;
  int shift;
  void (*speak)(const Form1&);
};

// Most readings answer both a chord of a page key and a Ctrl+Shift letter.
const KeyRow kReadingKeys[] = {
    {key::kPageDown, kShift, paced<bytesLeftReading>},
    {'S', kCtrlShift, paced<bytesLeftReading>},
    {key::kPageDown, kCtrl, paced<storedCellReading>},
    {'D', kCtrlShift, paced<storedCellReading>},
    {key::kPageDown, kCtrlShift, paced<entryItemsReading>},
    {'E', kCtrlShift, paced<entryItemsReading>},
    {key::kPageUp, kCtrl, paced<itemReading>},
    {'R', kCtrlShift, paced<itemReading>},
    {key::kPageUp, kShift, paced<recordReading>},
    {'W', kCtrlShift, paced<recordReading>},
    {key::kPageUp, kCtrlShift, paced<fileReading>},
    {'Q', kCtrlShift, paced<fileReading>},
    {'N', kAlt, cellOfTable},
    {'M', kAlt, recordOfTable},
    {'G', kAlt, paced<alwaysShownItemReading>},
    {key::kF12, 0, paced<caretReading>},
    {key::kLeft, 0, pacedCaretChar},
    {key::kRight, 0, pacedCaretChar},
    {key::kShift, 0, shiftKeyReading},
};

bool isCursorKey(int keyCode) {
  return keyCode == key::kPageUp || keyCode == key::kPageDown ||
         (keyCode >= key::kLeft && keyCode <= key::kDown);
}

}  // namespace

Text describeBytesLeft(const TextBoxState& box, int itemWidth, const SpeechState& marks) {
  if (box.text.empty()) return marks.talkPause + bytesLeftWord(itemWidth) + kEmptyBoxHint;
  if (box.selLength == 0) {
    const int bytes = platform::lenB(platform::toBytes(box.text));
    return marks.talkPause + Text(box.text) + bytesLeftWord(itemWidth - bytes);
  }
  return marks.talkPause + platform::Left(box.text, box.selStart) + marks.talkTag2 +
         platform::Mid(box.text, box.selStart + 1, box.selLength) + marks.talkPause +
         platform::Mid(box.text, box.selStart + box.selLength + 1) + marks.talkComma +
         kSelectionHint;
}

Text describeStoredCell(std::u16string_view cell, const SpeechState& marks) {
  const Text stored = Trim(cell);
  if (stored.empty()) return marks.talkPause + u"ｲﾏﾉ ｺｳﾓｸ ﾜ ﾐｷﾆｭｳﾃﾞｽ";
  return marks.talkTag2 + stored + marks.talkPause + u"ｲﾏﾉ ｺｳﾓｸﾉ ｷｿﾞﾝﾃﾞｰﾀｦ ﾖﾐｱｹﾞﾏｼﾀ";
}

Text describeCellCaret(std::u16string_view text, int caret) {
  const Text before = lineBeforeCaret(text, caret);
  const Text head = caret == 0 ? u"先頭ぎょう" : u"";
  return head + CStr(platform::Len(before) + 1) + u"もじめ" +
         platform::Right(before, kNeighbourhood) + u"キャレット" +
         platform::Left(lineFromCaret(text, caret), kNeighbourhood);
}

// Runs after the key-down handling of the same key: cursor moves are already made and spoken by
// the status boxes, so the keys that only move say nothing here.
void Form1::txtinputbox_KeyUp(int& keyCode, int& shift) {
  const Text& text = txtinputbox.Text();
  if (shift == 0 && isCursorKey(keyCode) && text.empty()) return;
  if (shift == 0 && (keyCode == key::kSpace || keyCode == key::kEnd) && sheet().inputLimit != 0 &&
      text == u" ") {
    MutedSpeech muted;
    txtinputbox.setText(u"");
    return;
  }
  if (txtinputbox.SelLength() == 0) lastSelLength = 0;
  if (shift == kShift && (keyCode == key::kLeft || keyCode == key::kRight) && !text.empty()) {
    const SpeechState& sp = speech();
    KeyUpSpeech said =
        describeTextKeyUp(keyCode, shift, {text, txtinputbox.SelStart(), txtinputbox.SelLength()},
                          lastSelLength, u"", sp.talkTag2, sp.talkPause);
    lastSelLength = said.rememberedSelLength;
    if (said.speech) talkIfIdle(*said.speech);
    return;
  }
  for (const KeyRow& row : kReadingKeys) {
    if (row.keyCode == keyCode && row.shift == shift) {
      row.speak(*this);
      return;
    }
  }
}

}  // namespace zob
