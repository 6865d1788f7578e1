// The output-file dialog's name box by ear: yellow while it has the focus, when Enter presses
// Execute; each edit of its line said as the user makes it (not the program's own fills, nor
// what the lists write into it while they have the focus); its key releases read the caret's
// neighbourhood, and Shift+PageDown or Ctrl+Shift+S its guide.

#include "files/form_hozon.h"
#include "platform/ui/keys.h"
#include "sheet/name_memo_boxes.h"
#include "speech/edit_feedback.h"
#include "speech/edit_phrases.h"
#include "speech/form_keys.h"
#include "speech/speech.h"

namespace zob {

void FormHOZON::wireNameBox() {
  RichTextBox1.onGotFocus = [this] { RichTextBox1_GotFocus(); };
  RichTextBox1.onLostFocus = [this] { RichTextBox1_LostFocus(); };
  RichTextBox1.onChange = [this] { RichTextBox1_Change(); };
  RichTextBox1.onKeyPress = [this](int& keyAscii) { RichTextBox1_KeyPress(keyAscii); };
  RichTextBox1.onKeyUp = [this](int& keyCode, int& shift) { RichTextBox1_KeyUp(keyCode, shift); };
}

Text FormHOZON::getCLineString() const {
  if (speech().textSetByProgram == 1) return Text();
  return lineAtCaret(RichTextBox1.Text(), RichTextBox1.SelStart());
}

// The first edit of a visit is described against the name as the box shows it.
void FormHOZON::RichTextBox1_GotFocus() {
  RichTextBox1.setBackColor(kFocusYellow);
  Command1.setDefault(true);
  caretLineBefore = getCLineString();
  const SpeechState& sp = speech();
  if (sp.speechMode == 0 || !pacingPasses()) return;
  Text said = RichTextBox1.Text() + sp.talkComma + u"出力ﾌｧｲﾙ名リッチテキストボックス";
  talk(said);
}

void FormHOZON::RichTextBox1_LostFocus() {
  RichTextBox1.setBackColor(kPlainWhite);
  Command1.setDefault(false);
}

void FormHOZON::RichTextBox1_Change() {
  const SpeechState& sp = speech();
  if (sp.textSetByProgram == 1) return;
  Text line = getCLineString();
  if (ActiveControl() == &RichTextBox1 && sp.speechMode != 0 && line != caretLineBefore) {
    Text said = sp.talkTag5 + describeLineChange(caretLineBefore, line);
    talkIfIdle(said);
  }
  caretLineBefore = line;
}

void FormHOZON::RichTextBox1_KeyPress(int& keyAscii) {
  if (keyAscii == platform::ui::key::kEnter) caretLineBefore = getCLineString();
}

void FormHOZON::RichTextBox1_KeyUp(int& keyCode, int& shift) {
  if (isSayAgainKey(keyCode, shift)) {
    const SpeechState& sp = speech();
    Text said = sp.talkPause + u"出力ファイル名を入力するリッチテキストボックスです" +
                sp.talkComma + u"　リッチテキストボックス " +
                u"なお既にあるファイルと同一のファイル名を指定した場合は、追加される形で作成され"
                u"ます、従って、この場合操作の結果は最後の方にあります。";
    announce(said);
    return;
  }
  readBoxOnKeyRelease(RichTextBox1, nameBoxKeyUpBusy, keyCode, shift);
}

}  // namespace zob
