// The key-up handler of the cell input box and its reading keys, by which the user asks about the
// selection, the caret, the cell, the item, the record and the table.

#include "sheet/cell_editor_speech.h"

#include "editing/frm_spitem.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "sheet/cell_keys.h"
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

bool speechMayPass() {
  return speech().speechMode != 0 && pacingPasses();
}

}  // namespace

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

Text entryItemsAndLimitReading(const Form1& main) {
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
Text alwaysShownValueReading(const Form1&) {
  const SpeechState& sp = speech();
  if (sheet().alwaysShownItem == -1) return sp.talkPause + u"常時表示項目はありません";
  FrmSPITEM& window = frmSPITEM();
  return sp.talkTag3 + window.Label1.Caption() + sp.talkPause +
         platform::Left(window.Caption(), kItemCaptionLength);
}

Text caretReading(const Form1& main) {
  return describeCellCaret(main.txtinputbox.Text(), main.txtinputbox.SelStart());
}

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

// Each reading is composed only once speech mode and pacing let it speak.
void sayReading(const Form1& main, Text (*reading)(const Form1&)) {
  if (!speechMayPass()) return;
  Text said = reading(main);
  talk(said);
}

void sayCaretChar() {
  if (speechMayPass()) talkCaretChar();
}

void sayBoxOnShift(const Form1& main) {
  Text said = main.txtinputbox.Text().empty() ? Text(u"ブランク") : main.txtinputbox.Text();
  talkIfIdle(said);
}

void Form1::saySelection(int keyCode) {
  const SpeechState& sp = speech();
  KeyUpSpeech said = describeTextKeyUp(
      keyCode, kShift, {txtinputbox.Text(), txtinputbox.SelStart(), txtinputbox.SelLength()},
      lastSelLength, u"", sp.talkTag2, sp.talkPause);
  lastSelLength = said.rememberedSelLength;
  if (said.speech) talkIfIdle(*said.speech);
}

void emptyBlankLeftByLimit(Form1& main) {
  MutedSpeech muted;
  main.txtinputbox.setText(u"");
}

// Runs after the key-down handling of the same key: cursor moves are already made and spoken by
// the status boxes, so the keys that only move say nothing here.
void Form1::txtinputbox_KeyUp(int& keyCode, int& shift) {
  CellKeyPress press{*this, keyCode, shift};
  if (runCellKey(CellKeyStage::kReleased, press)) return;
  if (txtinputbox.SelLength() == 0) lastSelLength = 0;
  runCellKey(CellKeyStage::kReading, press);
}

}  // namespace zob
