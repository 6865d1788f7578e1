#include "sheet/name_memo_boxes.h"

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "sheet/form1.h"
#include "sheet/sheet_state.h"
#include "speech/edit_phrases.h"
#include "speech/frm_ok.h"
#include "speech/reading_keys.h"
#include "speech/speech.h"
#include "storage/item_file.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

using platform::Len;
using platform::Mid;
using platform::Text;
using platform::Trim;
using platform::ui::RichTextBox;

constexpr char16_t kNameWords[] = u"項目名記入用リッチテキストボックス";
constexpr char16_t kMemoWords[] = u"ﾋｮｳﾒﾓ記入用リッチテキストボックス";
constexpr char16_t kRefusedName[] = u"項目名にｶﾝﾏ､改行､先頭のﾀﾞﾌﾞﾙｸｫｰﾃｰｼｮﾝは使えません";
constexpr char16_t kRefusedNameTitle[] = u"項目名ｴﾗｰ";

// The text the box held is put back without the change speech, which would read it as an edit.
void putBackSilently(RichTextBox& box, const Text& text) {
  SheetState& sh = sheet();
  int skip = sh.skipFocusSpeech;
  sh.skipFocusSpeech = 1;
  box.setText(text);
  sh.skipFocusSpeech = skip;
}

void sayTextOrBlankLine(const RichTextBox& box) {
  Text said = Trim(box.Text()).empty() ? Text(u"空行") : box.Text();
  talk(said);
}

}  // namespace

Text lineAtCaret(std::u16string_view text, int selStart) {
  int s = selStart;
  int n = platform::InStr(s + 1, text, u"\r") - s;
  if (n < 1) {
    if (s == 0) s = 1;
    n = Len(text) - s + 1;
  }
  Text rest = Mid(text, s + 1, n);
  Text before = platform::Left(text, s);
  int p = rinstrS(before, u"\r", 1);
  if (p != 0) before = Mid(before, p + 2);
  if (before.starts_with(u'\r')) before = Mid(before, 3);
  if (before.starts_with(u'\n')) before = Mid(before, 2);
  return before + rest;
}

bool itemNameBoxTakes(std::u16string_view text) {
  return keepsApartUnquoted(platform::toBytes(text));
}

Text activeLineAtCaret(const platform::ui::Form& form) {
  const auto* box = dynamic_cast<const platform::ui::TextBox*>(form.ActiveControl());
  return box ? lineAtCaret(box->Text(), box->SelStart()) : Text();
}

Text Form1::getCLineString() const {
  return activeLineAtCaret(*this);
}

// The name box has no label of its own: the one left of it shows the record's ID.
void Form1::wireNameMemoBoxes() {
  RichTextBox1.setSpokenName(kNameWords);
  RichTextBox1.onGotFocus = [this] { RichTextBox1_GotFocus(); };
  RichTextBox2.onGotFocus = [this] { RichTextBox2_GotFocus(); };
  RichTextBox1.onChange = [this] { RichTextBox1_Change(); };
  RichTextBox2.onChange = [this] { RichTextBox2_Change(); };
  RichTextBox1.onKeyUp = [this](int& keyCode, int& shift) { RichTextBox1_KeyUp(keyCode, shift); };
  RichTextBox2.onKeyUp = [this](int& keyCode, int& shift) { RichTextBox2_KeyUp(keyCode, shift); };
  RichTextBox1.onLostFocus = [this] { RichTextBox1_LostFocus(); };
  RichTextBox2.onLostFocus = [this] { RichTextBox2_LostFocus(); };
  Text1.onGotFocus = [this] { Text1_GotFocus(); };
  Text1.onKeyDown = [this](int& keyCode, int& shift) { Text1_KeyDown(keyCode, shift); };
  Text1.onChange = [this] { Text1_Change(); };
  Text1.onLostFocus = [this] { Text1_LostFocus(); };
}

void Form1::RichTextBox1_GotFocus() {
  richBoxArrives(RichTextBox1, kNameWords);
}

void Form1::RichTextBox2_GotFocus() {
  richBoxArrives(RichTextBox2, kMemoWords);
}

// Each visit starts its change speech afresh, from the start of the box.
void Form1::richBoxArrives(RichTextBox& box, const Text& words) {
  lastRichLine.clear();
  box.setSelStart(0);
  Text said = box.Text() + words;
  talkB(said);
}

void Form1::RichTextBox1_Change() {
  speakRichLineChange();
}

void Form1::RichTextBox2_Change() {
  speakRichLineChange();
}

// Reads the line of the focused control, which is another control's when the program writes a
// box while the focus is elsewhere. A change of one character is said by that character's name.
void Form1::speakRichLineChange() {
  const SpeechState& sp = speech();
  if (sheet().skipFocusSpeech == 1 || sp.speechMode == 0) return;
  Text line = getCLineString();
  if (line != lastRichLine) {
    Text said = sp.talkTag5 + describeLineChange(lastRichLine, line);
    talkIfIdle(said);
  }
  lastRichLine = line;
}

void Form1::RichTextBox1_KeyUp(int& keyCode, int& shift) {
  richBoxKeyUp(RichTextBox1, richKeyUpBusy1, itemNameGuide(), keyCode, shift);
}

void Form1::RichTextBox2_KeyUp(int& keyCode, int& shift) {
  richBoxKeyUp(RichTextBox2, richKeyUpBusy2, memoGuide(), keyCode, shift);
}

// The line keys read the text without the end mark the other rich text boxes add.
void Form1::richBoxKeyUp(RichTextBox& box, int& busy, const Text& guide, int keyCode, int shift) {
  readBoxKeyUp(keyCode, shift,
               {.box = box,
                .caretBusy = &busy,
                .sayGuide =
                    [&guide] {
                      Text said = guide;
                      announce(said);
                    },
                .sayLine = [&box] { sayTextOrBlankLine(box); },
                .sayText = [&box] { talkPaced(box.Text()); },
                .saySelection = [&box] { talkPaced(selectionWords(box)); },
                .sayWholeText = [&box] { talkPaced(box.Text()); }});
}

Text Form1::itemNameGuide() const {
  const SpeechState& sp = speech();
  return sp.talkPause + u"項目名を記入するリッチテキストボックスです､今の項目番号" +
         Trim(txtItemnum.Text()) + u"の項目メイを記入してください" + sp.talkComma +
         u"　リッチテキストボックス " + u"　なお、現在" + RichTextBox1.Text() +
         u"が設定されています";
}

Text Form1::memoGuide() const {
  const SpeechState& sp = speech();
  return sp.talkPause +
         u"編集中のﾌｧｲﾙの説明など、ﾒﾓを記入するリッチテキストボックスです､このﾒﾓは現在のリッチテキ"
         u"ストﾎﾞｯｸｽに表示されます" +
         sp.talkComma + u"　リッチテキストボックス " +
         u"　なお、現在以下の内容が表示されています。" + RichTextBox2.Text();
}

// A name the box does not take is refused rather than stored; the user is put back into the box
// to mend it.
void Form1::RichTextBox1_LostFocus() {
  StorageState& st = storage();
  sheet().statusBoxTyping = 0;
  Text name = Trim(RichTextBox1.Text());
  Text& stored = st.itemName[st.currentItem];
  if (name == Trim(stored)) return;
  if (!itemNameBoxTakes(name)) {
    putBackSilently(RichTextBox1, stored);
    reportByMessage(kRefusedName, kRefusedNameTitle);
    RichTextBox1.SetFocus();
    return;
  }
  stored = name;
  if (tableFileOpen()) writeItemFile(storage(), st.filePath, st.fileDrive);
}

// The memo is written on every leave, changed or not; the user is sent back to the cell box.
// After a refusal the message has given the focus back to this box, so going on to the cell box
// leaves it once more, with the old memo, which is written as every leave writes it. With no
// table open there is no definition file to write it to.
void Form1::RichTextBox2_LostFocus() {
  StorageState& st = storage();
  if (memoFitsDefinitionFile(RichTextBox2.Text())) {
    st.tableMemo = RichTextBox2.Text();
    if (tableFileOpen()) writeItemFile(storage(), st.filePath, st.fileDrive);
  } else {
    putBackSilently(RichTextBox2, st.tableMemo);
    reportByMessage(kRefusedMemo, kRefusedMemoTitle);
  }
  txtinputbox.SetFocus();
}

void Form1::Text1_GotFocus() {
  Text kind = u"項目数ﾃｷｽﾄﾎﾞｯｸｽ";
  talkB(kind);
}

void Form1::Text1_KeyDown(int&, int&) {
  sheet().statusBoxTyping = 1;
}

// Only what the user types is said; the count the program writes is not.
void Form1::Text1_Change() {
  if (sheet().statusBoxTyping != 1) return;
  Text said = speech().talkTag2 + Text1.Text();
  talkB(said);
}

void Form1::Text1_LostFocus() {
  sheet().statusBoxTyping = 0;
}

}  // namespace zob
