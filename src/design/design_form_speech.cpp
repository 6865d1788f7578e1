// The design form by ear: each box, button and the grid's edit box says what it is when it gets
// the focus and turns yellow (its marker label black) while it has it; the boxes say each edit
// of the caret's line; a key released in a box reads its text, the character at the caret, the
// selection or the caret's position; Shift+PageDown (or Shift+Ctrl+S) says the focused control
// again with its guide, and Shift+Ctrl+A the form's guide. With speech off only the colours,
// the markers and the boxes' contents change.
//
// After the count box refused a count and took the focus back, the control the user was moving
// to neither speaks nor changes colour, once (skipNextFocus).

#include "design/frm_design.h"
#include "platform/clock/clock.h"
#include "platform/number/number.h"
#include "sheet/name_memo_boxes.h"
#include "speech/common_keys.h"
#include "speech/edit_phrases.h"
#include "speech/file_chooser.h"
#include "speech/reading_keys.h"
#include "speech/speech.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::ui::RichTextBox;

constexpr double kFocusPause = 0.2;  // seconds a focus waits for the speech it interrupts
enum Box { kCountBox, kMemoBox, kNameBox, kEditBox };

constexpr char16_t kEditBoxGuide[] =
    u"　項目区切り設定ヒョウ入力テキストボックス.入力ごはリターンキーをたたいてください。";
constexpr char16_t kFormGuide[] =
    u"ﾌｧｲﾙﾒｲ、項目数を入力した後、各こうもくの項目名、データの配置をＲまたはＬで、項目幅をバイ"
    u"トすうで記入してください。コウモクメイ、ハバ、配置の場合、ﾃｷｽﾄを入力のあと、ﾘﾀｰﾝキーを叩"
    u"くと、記入項目が順次移動します。その他のコウモクでは、入力のあと、タブキ－を使って、書き込"
    u"みコウモクを移動して下さい。他ﾌｧｲﾙの項目設定を参照したい場合は、他ﾌｧｲﾙ参照ﾎﾞﾀﾝを押してく"
    u"ださい。ﾄﾞﾗｲﾌﾞ、ﾌｫﾙﾀﾞとともに、ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽが開かれるので、矢印キーでﾌｧｲﾙを移動し、再度、"
    u"他ﾌｧｲﾙ参照ﾎﾞﾀﾝｦ押してください。項目データがコピーされ、項目記入に戻ります。";
constexpr char16_t kChooserOpenGuide[] =
    u"　いま、参照ファイルリストが開かれています、参照したいファイルをファイルリストで選び、この"
    u"ボタンをクリックすると、項目設定グリッドが埋まります。";
constexpr char16_t kChooserClosedGuide[] =
    u"　ボタンを押すと、参照したいファイルのリストが開かれます、参照したいファイルをファイルリス"
    u"トで選び、再度このボタンをクリックすると、項目設定グリッドが埋まります。なおえらぶ際には、"
    u"ファイルの項目設定状況をctrl+Lの項目一覧機能で確認できます。";

// What a key released in a box reads, after the box's own keys: the paced readings, the line
// keys at once; Shift with any key, not only an arrow, says a selection.
void readOnKeyRelease(RichTextBox& box, int& busy, int keyCode, int shift) {
  readBoxKeyUp(keyCode, shift,
               {.box = box,
                .caretBusy = &busy,
                .sayLine = [&box] { talkBoxLine(box); },
                .sayText = [&box] { talkPaced(box.Text()); },
                .saySelection = [&box] { talkPaced(selectionWords(box)); },
                .sayWholeText = [&box] { talkPaced(box.Text()); },
                .selectsWithAnyKey = true});
}

}  // namespace

void FrmDESIGN::wireSpeech() {
  Text2.onGotFocus = [this] { Text2_GotFocus(); };
  Text2.onLostFocus = [this] { Text2_LostFocus(); };
  Text3.onGotFocus = [this] { Text3_GotFocus(); };
  for (RichTextBox* box : {&Text1, &Text2, &Text3, &itemin})
    box->onChange = [this] { speakLineChange(); };
  Text1.onKeyUp = [this](int& keyCode, int& shift) { Text1_KeyUp(keyCode, shift); };
  Text2.onKeyUp = [this](int& keyCode, int& shift) { Text2_KeyUp(keyCode, shift); };
  Text3.onKeyUp = [this](int& keyCode, int& shift) { Text3_KeyUp(keyCode, shift); };
  for (auto [button, marker] : {std::pair{&Command1, &Label4}, std::pair{&Command2, &Label11},
                                std::pair{&Command3, &Label12}}) {
    button->onGotFocus = [this, b = button, m = marker] { buttonGotFocus(*b, *m); };
    button->onLostFocus = [m = marker] { m->setBackColor(kMarkerGreen); };
  }
  Command1.onKeyUp = [this](int& keyCode, int& shift) { buttonKeyUp(keyCode, shift); };
  Command2.onKeyUp = [this](int& keyCode, int& shift) { buttonKeyUp(keyCode, shift); };
  Command3.onKeyUp = [this](int& keyCode, int& shift) { Command3_KeyUp(keyCode, shift); };
  itemin.onGotFocus = [this] { itemin_GotFocus(); };
  itemin.onLostFocus = [this] { itemin_LostFocus(); };
  itemin.onKeyUp = [this](int& keyCode, int& shift) { itemin_KeyUp(keyCode, shift); };
}

Text FrmDESIGN::getCLineString() const {
  return activeLineAtCaret(*this);
}

void FrmDESIGN::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + kFormGuide,
                    {.cellAndRecord = false, .ownClipboard = true});
}

void FrmDESIGN::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

// --- focus -----------------------------------------------------------------------------------

// The first steps of every focus handler but the count box's: a pause for the speech the move
// interrupts, then nothing at all for the one arrival after a refused count.
bool FrmDESIGN::focusArrives() {
  platform::waitSeconds(kFocusPause);
  if (skipNextFocus == 1) {
    skipNextFocus = 0;
    return false;
  }
  return true;
}

void FrmDESIGN::markFocus(platform::ui::Control& control, platform::ui::Label& marker) {
  if (auto* box = dynamic_cast<RichTextBox*>(&control)) box->setBackColor(kFocusYellow);
  marker.setBackColor(kMarkerBlack);
}

void FrmDESIGN::unmarkFocus(platform::ui::Control& control, platform::ui::Label& marker) {
  if (auto* box = dynamic_cast<RichTextBox*>(&control)) box->setBackColor(kPlainWhite);
  marker.setBackColor(kMarkerGreen);
}

// Entering the count box always shows the count in force, so a refused count is never left in
// it; the first change is described against an empty line. A refused count takes the focus
// back before the control the user was moving to ever had it (the newer focus ends that move),
// so once the box has it again no arrival is left for skipNextFocus to silence.
void FrmDESIGN::Text1_GotFocus() {
  skipNextFocus = 0;
  unvisible();
  markFocus(Text1, Label15);
  countBoxActive = 1;
  changeSpeechMuted = 1;
  Text1.setText(platform::Str(storage().itemCount));
  changeSpeechMuted = 0;
  lastLineText.clear();
  Text1.setSelStart(0);
  Text said = Text1.Text() + u"　、コウモクスウ記入用リッチテキストボックス";
  talkS(said);
}

void FrmDESIGN::Text2_GotFocus() {
  if (!focusArrives()) return;
  unvisible();
  markFocus(Text2, Label14);
  lastLineText.clear();
  Text2.setSelStart(0);
  Text said = Text2.Text() + u"、ﾋｮｳﾒﾓ記入用リッチテキストボックス";
  talkS(said);
}

void FrmDESIGN::Text2_LostFocus() {
  unmarkFocus(Text2, Label14);
}

// The first change in the name box is described against its whole text. The name box is where
// the form's buttons and memo box may speak on focus again after an accepted count.
void FrmDESIGN::Text3_GotFocus() {
  if (focusArrives()) enterNameBox();
}

void FrmDESIGN::enterNameBox() {
  unvisible();
  markFocus(Text3, Label16);
  lastLineText = Text3.Text();
  Text3.setSelStart(static_cast<int>(Text3.Text().size()));
  Text said = Text3.Text() + u"、ファイル名記入用リッチテキストボックス";
  talkS(said);
  focusSpeechMuted = 0;
}

// The reference button leaves the chooser open: it is the button that closes it.
void FrmDESIGN::buttonGotFocus(platform::ui::CommandButton& button, platform::ui::Label& marker) {
  if (!focusArrives()) return;
  if (&button != &Command3) unvisible();
  markFocus(button, marker);
  if (focusSpeechMuted == 0) talkPaced(speech().talkComma + button.Caption() + kButtonWord);
}

// --- changes ---------------------------------------------------------------------------------

// Each edit of the focused box's caret line, said against the line as it was last seen.
void FrmDESIGN::speakLineChange() {
  const SpeechState& sp = speech();
  if (changeSpeechMuted == 1 || sp.speechMode == 0) return;
  Text line = getCLineString();
  if (line != lastLineText) {
    Text said = sp.talkTag5 + describeLineChange(lastLineText, line);
    talkIfIdle(said);
  }
  lastLineText = line;
}

// The program's own change of a box is no edit of the user's and is not said; the user's next
// edit of the focused box is described against what the box shows then.
void FrmDESIGN::setBoxText(RichTextBox& box, const Text& text) {
  if (box.Text() == text) return;
  const int muted = changeSpeechMuted;
  changeSpeechMuted = 1;
  box.setText(text);
  changeSpeechMuted = muted;
  if (ActiveControl() == &box) lastLineText = getCLineString();
}

// --- key releases ----------------------------------------------------------------------------

void FrmDESIGN::Text1_KeyUp(int& keyCode, int& shift) {
  if (runKeys(keys(), KeyStage::kText1Up, {*this, keyCode, shift})) return;
  readOnKeyRelease(Text1, keyUpBusy_[kCountBox], keyCode, shift);
}

void FrmDESIGN::Text2_KeyUp(int& keyCode, int& shift) {
  if (runKeys(keys(), KeyStage::kText2Up, {*this, keyCode, shift})) return;
  readOnKeyRelease(Text2, keyUpBusy_[kMemoBox], keyCode, shift);
}

void FrmDESIGN::Text3_KeyUp(int& keyCode, int& shift) {
  if (runKeys(keys(), KeyStage::kText3Up, {*this, keyCode, shift})) return;
  readOnKeyRelease(Text3, keyUpBusy_[kNameBox], keyCode, shift);
}

void FrmDESIGN::buttonKeyUp(int& keyCode, int& shift) {
  runKeys(keys(), KeyStage::kButtonUp, {*this, keyCode, shift});
}

void FrmDESIGN::Command3_KeyUp(int& keyCode, int& shift) {
  runKeys(keys(), KeyStage::kCommand3Up, {*this, keyCode, shift});
}

void FrmDESIGN::sayCountBox() {
  const SpeechState& sp = speech();
  Text said = sp.talkPause +
              u"コウモクスウを記入するリッチテキストボックスです､項目番号ゼロ番を除いたコウモク"
              u"スウを入力してください" +
              sp.talkComma + u"、リッチテキストボックス ";
  announce(said);
}

void FrmDESIGN::sayMemoBox() {
  Text said = speech().talkPause +
              u"作成するﾌｧｲﾙの説明など、ﾒﾓを記入するリッチテキストボックスです､　リッチテキ"
              u"ストボックス 　なお、現在以下の内容が表示されています。" +
              Text2.Text();
  talkS(said);
}

void FrmDESIGN::sayNameBox() {
  const SpeechState& sp = speech();
  Text said = sp.talkPause + u"ファイル名を記入して下さい。拡張子をつけないでください。" +
              sp.talkComma + u"　リッチテキストボックス。なお、現在、" + Text3.Text() +
              u"が記入されています";
  announce(said);
}

void FrmDESIGN::sayReferenceButton() {
  Text said = Command3.Caption() + u"　コマンドボタン." +
              (Dir1.Visible() ? kChooserOpenGuide : kChooserClosedGuide);
  talkS(said);
}

// --- the grid's edit box ---------------------------------------------------------------------

// The box's text, the prompt of its cell and the guide to Enter.
Text FrmDESIGN::iteminWords() const {
  const SpeechState& sp = speech();
  return itemin.Text() + u"." + sp.talkPause + Label8.Caption() + sp.talkComma + kEditBoxGuide;
}

// The grid follows the count in force (the count box shows it once it has accepted it); the
// first edit is described against an empty line; the cell entry is silent behind the words
// said a pacing interval later.
void FrmDESIGN::itemin_GotFocus() {
  if (!focusArrives()) return;
  lastLineText.clear();
  itemin.setSelStart(0);
  Label6.setVisible(true);
  Label8.setVisible(true);
  unvisible();
  Grid1.setRows(storage().itemCount + 2);
  itemin.setBackColor(kFocusYellow);
  Label13.setBackColor(kMarkerBlack);
  if (gridEditor.cellEditMode == 1) {
    focusSpeechMuted = 1;
    setBoxText(itemin, Grid1.Text());
    focusSpeechMuted = 0;
  }
  if (chooserOpen == 0) chooserOpen = 1;
  lastLineText.clear();
  itemin.setSelStart(0);
  promptDesignCell();
  if (speech().speechMode != 0) platform::waitSeconds(speech().talkInterval);
  Text said = iteminWords();
  talkS(said);
}

void FrmDESIGN::itemin_LostFocus() {
  Label6.setVisible(false);
  Label8.setVisible(false);
  chooserOpen = 0;
  itemin.setBackColor(kPlainWhite);
  Label13.setBackColor(kMarkerGreen);
}

void FrmDESIGN::itemin_KeyUp(int keyCode, int shift) {
  const FormKeyPress<FrmDESIGN> press{*this, keyCode, shift};
  if (runKeys(keys(), KeyStage::kIteminUp, press)) return;
  if (keyUpBusy_[kEditBox] == 1) return;
  if (runKeys(keys(), KeyStage::kIteminReading, press)) return;
  readOnKeyRelease(itemin, keyUpBusy_[kEditBox], keyCode, shift);
}

// The row deletion moved the next item's text into this cell.
void FrmDESIGN::reloadBoxAfterRowDeletion() {
  if (gridEditor.cellEditMode != 1) return;
  focusSpeechMuted = 1;
  setBoxText(itemin, Grid1.Text());
  focusSpeechMuted = 0;
}

void FrmDESIGN::sayIteminWords() {
  Text said = iteminWords();
  announce(said);
}

}  // namespace zob
