/*
 * Edits one text file in a rich text box and speaks the controls as the user reaches them. Text1
 * is the single source of the path: loading, saving and their failure messages read it at the time
 * of the click, so whatever the picker or the user last put there is the file used. The
 * constructor gives focus_ a table of controls and their words, then attaches the handlers.
 * Platform errors from loading and saving are caught here and turned into messages, leaving the
 * window open.
 */
#include "viewers/frm_kekka.h"

#include "platform/error.h"
#include "platform/error_text.h"
#include "speech/common_keys.h"
#include "speech/form_keys.h"
#include "speech/frm_ok.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "viewers/frm_help.h"
#include "viewers/frm_kekf.h"

namespace zob {
namespace {

constexpr char16_t kPathBoxName[] = u"読み込みファイル(KEKKA.txt)　テクストボックス";
constexpr char16_t kKekkaGuide[] =
    u"リッチテキストボックスに、KEKKA.txtファイルを読み込み閲覧、編集するWindowです。読みこみ"
    u"ボタンを押すと現在のフォルダのKEKKA.TXTがリッチテキストボックスに読みこまれます、編集を"
    u"くわえたり、読み上げ操作をしてください。上下矢印キーでテキスト内のキャレットを移動すると"
    u"、各行が読まれます。別のフォルダのKEKKA.txtを読みこみたい場合はKEKKAのフォルダコマンド"
    u"ボタンを押してフォルダを指定してください。保存ボタンでリッチテキストボックス内のテキストが"
    u"保存され更新されます。終了ボタンでwindowがとじられます";

// Sizes in twips: the box follows the window only while that leaves it more than this.
constexpr int kLeastRoom = 500;
constexpr int kSideGap = 100;
constexpr int kBottomGap = 300;

// Returns a function rather than finished text, so talkComma is read each time the words are asked
// for. The name is captured by copy because the argument may be gone by then.
std::function<Text()> buttonWords(const Text& name) {
  return [name] { return speech().talkComma + name; };
}

}  // namespace

// The rows hold the addresses of controls, which are already built because focus_ is the last
// member declared. Text1 is marked kOwn for arrival and Command9 kOwn for repeat; those words come
// from the handlers attached below.
FrmKEKKA::FrmKEKKA()
    : Form("frmKEKKA"),
      focus_(*this, nullptr, nullptr,
             {
                 {.control = &Text1,
                  .words = fixedWords(kPathBoxName),
                  .arrival = Arrival::kOwn,
                  .repeat = Repeat::kTextBox},
                 {.control = &Command9,
                  .words = buttonWords(u"読み込みコマンドボタン"),
                  .repeat = Repeat::kOwn},
                 {.control = &Command2, .words = buttonWords(u"保存コマンドボタン")},
                 {.control = &Command3,
                  .words =
                      [this] {
                        // The caption is read when the words are spoken, so it need not be set yet
                        // when this row is built.
                        return speech().talkComma + u"印刷コマンドボタン　" + Label2.Caption();
                      }},
                 {.control = &Command1, .words = buttonWords(u"KEKKAのフォルダコマンドボタン")},
                 {.control = &Command6, .words = buttonWords(u"終了(esc)コマンドボタン")},
             }) {
  reading.wire();
  Text1.onGotFocus = [this] { Text1_GotFocus(); };
  Text1.onChange = [this] { Text1_Change(); };
  Command9.onClick = [this] { Command9_Click(); };
  Command9.onKeyUp = [this](int& keyCode, int& shift) { Command9_KeyUp(keyCode, shift); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command6.onClick = [this] { Unload(); };
}

void FrmKEKKA::design() {
  setCaption(u"KEKKA表示・編集");
  Move(0, 0, 9600, 7200);
  setKeyPreview(true);
  Label1.setCaption(u"ファイル名");
  Label1.Move(120, 150, 1000, 255);
  Text1.Move(1140, 120, 8220, 315);
  Command9.setCaption(u"読み込");
  Command9.Move(120, 540, 1335, 375);
  Command2.setCaption(u"保存");
  Command2.Move(1560, 540, 1335, 375);
  Command3.setCaption(u"印刷");
  Command3.Move(3000, 540, 1335, 375);
  Label2.setCaption(u"選択範囲がある場合は選択範囲を印刷");
  Label2.Move(3000, 960, 3600, 255);
  Command1.setCaption(u"KEKKAのフォルダ");
  Command1.Move(4440, 540, 2055, 375);
  Command6.setCaption(u"終了(esc)");
  Command6.setCancel(true);
  Command6.Move(6600, 540, 1335, 375);
  RichTextBox1.Move(120, 1320, 9300, 5400);
  RichTextBox1.setFontName(u"ＭＳ ゴシック");
}

platform::ui::FormSlot<FrmKEKKA>& frmKEKKASlot() {
  static platform::ui::FormSlot<FrmKEKKA> slot;
  return slot;
}
FrmKEKKA& frmKEKKA() {
  return frmKEKKASlot()();
}

// The text is replaced whole; a file that cannot be read leaves it as it was.
void FrmKEKKA::Command9_Click() {
  try {
    RichTextBox1.LoadFile(Text1.Text());
  } catch (const platform::RuntimeError&) {
    msgOK(Text1.Text() + u"が開けません。ファイルがあるか確かめてください", u"KEKKAファイルなし");
    frmKEKF().Show();
  }
}

void FrmKEKKA::Command9_KeyUp(int keyCode, int shift) {
  sayAgainKeyUp(keyCode, shift, [this] {
    Text said = speech().talkComma + u"読み込コマンドボタン";
    focus_.talkS(said);
  });
}

void FrmKEKKA::Command2_Click() {
  try {
    RichTextBox1.SaveFile(Text1.Text());
  } catch (const platform::RuntimeError& error) {
    // The message joins the path, the platform's text for the error number and what to do next.
    // The edited text is still in the box, so the same button can be pressed again once the path
    // is put right.
    reportByMessage(Text1.Text() + u" に保存できませんでした。" +
                        platform::errorText(error.number()) +
                        u"フォルダとファイルを確かめてから、もう一度保存ボタンを押してください",
                    u"保存ｴﾗｰ");
  }
}

void FrmKEKKA::Command3_Click() {
  printOrTell(RichTextBox1);
}

void FrmKEKKA::Command1_Click() {
  frmKEKF().Show();
}

void FrmKEKKA::Text1_GotFocus() {
  const SpeechState& sp = speech();
  // Arrival and change differ only in the leading tag, talkTag2 here and talkTag0 in Text1_Change;
  // the path comes before the box's name in both.
  Text said = sp.talkTag2 + Text1.Text() + sp.talkComma + kPathBoxName;
  talkIfIdle(said);
}

// The form never loses the focus to another form while it holds focusable controls, so every
// change of the path is said, the picker's included.
void FrmKEKKA::Text1_Change() {
  const SpeechState& sp = speech();
  Text said = sp.talkTag0 + Text1.Text() + sp.talkComma + kPathBoxName;
  talkIfIdle(said);
}

void FrmKEKKA::Form_Resize() {
  // A window 9600 wide gives a box of 9500, while one 600 wide leaves exactly 500, which is not
  // above the limit, so the box keeps its last width.
  if (Width() - kSideGap > kLeastRoom) RichTextBox1.setWidth(Width() - kSideGap);
  if (Height() - kSideGap > kLeastRoom) {
    RichTextBox1.setHeight(Height() - RichTextBox1.Top() - kBottomGap);
  }
}

void FrmKEKKA::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + kKekkaGuide,
                    {.cellAndRecord = true, .ownClipboard = true});
}

void FrmKEKKA::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

}  // namespace zob
