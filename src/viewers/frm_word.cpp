/*
 * Turns a table into one editable text and back into records of a chosen line width. fillFromTable
 * reads the table into the box and shows the form; activation saves item 0's width and shows it in
 * Text1. Command2_Click checks the typed width, disables the form, saves and closes, while
 * Command3_Click restores the saved width and closes. Reading and saving both report through a
 * progress dialog, and a stop during either button's work ends in the abort.
 */
#include "viewers/frm_word.h"

#include <utility>

#include "platform/error.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "sheet/range_masks.h"
#include "speech/common_keys.h"
#include "speech/form_keys.h"
#include "speech/frm_ok.h"
#include "speech/job_progress.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/half_width.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"
#include "viewers/word_text.h"

namespace zob {
namespace {

// These match the layout in design: a window of 9600 by 7200 less 315 and 1110 gives the box its
// 9285 by 6090.
constexpr int kBoxWidthMargin = 315;
constexpr int kBoxHeightMargin = 1110;
constexpr int kWidestLine = 254;
// endJob's argument: the page around the current record read again.
constexpr int kReloadPage = 2;

constexpr char16_t kWordGuide[] =
    u"リッチテキストボックスに、ファイル全体を読み込んでzobファイルを編集するwindowです。メモ帳"
    u"などと同じ要領で、編集を行ってください。編集終わりボタン押すと、改行復帰間テキスト文字列に"
    u"項目幅、すなわち１ギョウ文字数に足らない空白が文字列が付加されて１記録としてセーブされ、元の"
    u"zobペルナ編集画面に復帰します。また、改行復帰間テキストが項目幅を超す場合は、項目幅文字数を"
    u"１記録数とする、複数記録のzobペルナファイルに変換されて、元の編集画面に戻ります。なお１行"
    u"文字数テキストボックスの値を変更して、項目幅を変更することができます。編集初期状態ボタンで"
    u"で、本windowが開始された状態に戻ります。編集終わりボタンで元に復帰しないかぎり、編集作業の"
    u"結果は保存されません。なお、この画面は、項目区切り数０の時にしか、働きません。ｼﾌﾄﾌﾟﾗｽ矢印"
    u"ｷｰ操作等を使ってﾃｷｽﾄ選択操作をすると、選択部のﾃｷｽﾄが読まれるだけでなく、上下矢印キーで"
    u"カーソルギョウを移動しただけで、各ギョウが読まれます。";
constexpr char16_t kLineWidthGuide[] =
    u"1行文字数すなわち、項目幅を変更できます。１行文字数を設定してください";

void sayButton(const char16_t* name) {
  Text said = Text(u"､") + name;
  announce(said);
}

// Puts a button's name on its focus and on the keys that ask for it again.
void wireButtonSpeech(platform::ui::CommandButton& button, const char16_t* name) {
  // Only the pointer is captured, so name must stay valid as long as the button; the string
  // literals passed by the constructor do.
  button.onGotFocus = [name] { sayButton(name); };
  button.onKeyUp = [name](int& keyCode, int& shift) {
    sayAgainKeyUp(keyCode, shift, [name] { sayButton(name); });
  };
}

}  // namespace

FrmWord::FrmWord() : Form("FrmWord") {
  reading.wire();
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  wireButtonSpeech(Command1, u"編集初期状態コマンドボタン");
  wireButtonSpeech(Command2, u"編集終わりコマンドボタン");
  wireButtonSpeech(Command3, u"中止コマンドボタン");
  Text1.onGotFocus = [this] { Text1_GotFocus(); };
  Text1.onLostFocus = [this] { Text1_LostFocus(); };
}

void FrmWord::design() {
  setCaption(u"ワープロ編集");
  setKeyPreview(true);
  Move(0, 0, 9600, 7200);
  RichTextBox1.setMultiLine(true);
  RichTextBox1.Move(120, 960, 9285, 6090);
  Label1.setCaption(u"1行文字数");
  Label1.Move(120, 150, 975, 255);
  Text1.Move(1140, 120, 735, 315);
  Command1.setCaption(u"編集初期状態");
  Command1.Move(2040, 120, 1575, 375);
  Command2.setCaption(u"編集終わり");
  Command2.Move(3720, 120, 1575, 375);
  Command3.setCaption(u"中止");
  Command3.Move(5400, 120, 1095, 375);
  Command3.setCancel(true);
  Label2.setCaption(u"編集終わりボタンでセーブされ、復帰します");
  Label2.Move(2040, 570, 4455, 255);
  RichTextBox1.setTabIndex(0);
  Text1.setTabIndex(1);
  Command1.setTabIndex(2);
  Command2.setTabIndex(3);
  Command3.setTabIndex(4);
}

platform::ui::FormSlot<FrmWord>& frmWordSlot() {
  static platform::ui::FormSlot<FrmWord> slot;
  return slot;
}
FrmWord& frmWord() {
  return frmWordSlot()();
}

bool FrmWord::fillFromTable() {
  RichTextBox1.setText(u"");
  ProgressDialogHooks hooks;
  // A stop request left from earlier work could end the reading at once, so it is cleared before
  // wordText starts.
  hooks.clearStopRequest();
  std::optional<Text> text = wordText(itemsEnd(storage()), hooks);
  if (!text) {
    speech().stopRequested = false;
    return false;
  }
  RichTextBox1.setText(std::move(*text));
  // Shown before the dialog goes, so that the focus passes straight to the editor.
  Show();
  hooks.unloadDialog();
  RichTextBox1.SetFocus();
  return true;
}

void FrmWord::Command1_Click() {
  // A stopped reading has already emptied the box, so there is no text left to go on editing and
  // the abort closes the form.
  if (!fillFromTable()) Command3_Click();
}

// The editor and its text stay when the table cannot be written: nothing typed is lost.
void FrmWord::Command2_Click() {
  const double typed = platform::Val(Text1.Text());
  // Val reads a leading number, so 40字 gives 40 and an empty box gives 0, which is refused.
  // Checking before CInt keeps the conversion within range; 40.6 passes and is rounded to 41.
  if (typed < 1 || typed > kWidestLine) {
    platform::ui::Beep();
    Text1.SetFocus();
    return;
  }
  ProgressDialogHooks hooks;
  // The save reads the box's own text while it yields: nothing may type into it meanwhile.
  setEnabled(false);
  JobEnd end;
  try {
    end = saveWordText(RichTextBox1.Text(), platform::CInt(typed), hooks);
  } catch (const platform::RuntimeError& failure) {
    // Enabled again on both ways out of the save; otherwise the editor kept open after a failure
    // would take no input.
    setEnabled(true);
    hooks.unloadDialog();
    reportFailure(failure);
    return;
  }
  setEnabled(true);
  if (end == JobEnd::kStopped) {
    speech().stopRequested = false;
    // The abort unloads the form and control runs on, so the isLoaded test below keeps it from
    // being unloaded twice. The dialog is still closed and endJob still called.
    Command3_Click();
  }
  hooks.unloadDialog();
  if (isLoaded()) Unload();
  endJob(kReloadPage);
}

// The table is untouched; only the width kept in memory goes back.
void FrmWord::Command3_Click() {
  storage().itemWidth[0] = savedItemWidth;
  Unload();
}

void FrmWord::Form_Activate() {
  savedItemWidth = storage().itemWidth[0];
  Text1.setText(platform::CStr(savedItemWidth));
}

void FrmWord::Form_Resize() {
  // A window narrower than the margin would give a negative width: 200 less 315 is -115, which
  // becomes 0.
  RichTextBox1.setWidth(std::max(0, Width() - kBoxWidthMargin));
  RichTextBox1.setHeight(std::max(0, Height() - kBoxHeightMargin));
}

void FrmWord::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, Text(u"。") + kWordGuide,
                    {.cellAndRecord = true, .ownClipboard = true});
}

void FrmWord::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

void FrmWord::Text1_GotFocus() {
  Text said =
      platform::Trim(Text1.Text()) + u"。" + kLineWidthGuide + u"､" + u"1行文字数入力ボックス";
  talkIfIdle(said);
}

void FrmWord::Text1_LostFocus() {
  // Converted as the focus leaves, so Command2_Click finds the tidied width when the user moves
  // from here to its button.
  Text1.setText(toHalfWidthInput(platform::Trim(Text1.Text())));
}

}  // namespace zob
