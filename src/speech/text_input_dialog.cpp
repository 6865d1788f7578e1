/*
 * Asks the user for a text in a modal window and speaks it along with the prompt. askText fills
 * the form, shows it and, once Show returns, reads inputResult, which the two buttons set through
 * close and the window frame through Form_QueryUnload. Keys are looked up in one table whose rows
 * belong to stages: the form's key-down, the text box's key-down and the buttons' key-up handlers
 * run their own stage's rows.
 */
#include "speech/text_input_dialog.h"

#include "platform/clock/clock.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "speech/common_keys.h"
#include "speech/edit_feedback.h"
#include "speech/form_keys.h"
#include "speech/frm_item_list.h"
#include "speech/speech.h"

namespace zob {
namespace {

using platform::ui::CommandButton;
namespace key = platform::ui::key;
namespace shiftMask = platform::ui::shiftMask;

// A template because Press is private to FrmTin and cannot be named out here; keys(), a member,
// supplies it.
template <class Press>
bool speechOn(const Press&) {
  return speech().speechMode != 0;
}

}  // namespace

// Alt+N and Alt+M are the common ones; the guide key says the caption alone. The buttons say
// themselves again with the caption.
std::span<const FrmTin::Key> FrmTin::keys() {
  using S = KeyStage;
  using F = FrmTin;
  // The Shift+Insert row has a condition: with speech off it does not apply, and the clipboard is
  // left as it is for the paste.
  static const Key rows[] = {
      {S::kFormDown, kGuideKey, nullptr, ends<&F::sayCaption>},
      {S::kFormDown,
       {key::kInsert, shiftMask::kShift},
       speechOn<Press>,
       ends<&F::putUsersTextBack>},
      {S::kText1Down, {'L', shiftMask::kCtrl}, nullptr, ends<&F::chooseItem>},
      {S::kButtonUp, kSayAgain, nullptr, saysButton},
  };
  return rows;
}

KeyTableView FrmTin::keyView() {
  return viewOf("frmTin", keys());
}

// The common cell and record keys come first; a key they take never reaches the form's own table.
void FrmTin::Form_KeyDown(int& keyCode, int& shift) {
  if (cellOrRecordKey(keyCode, shift)) return;
  runKeys(keys(), KeyStage::kFormDown, {*this, keyCode, shift});
}

void FrmTin::sayCaption() {
  Text text = speech().talkTag3 + Caption();
  talkS(text);
}

// The box pastes on this key: it is to paste the user's text, not the last spoken one.
void FrmTin::putUsersTextBack() {
  platform::ui::Clipboard::SetText(speech().savedClipText);
}

FrmTin::FrmTin() : Form("frmTin") {
  Command1.onClick = [this] { close(Text1.Text()); };
  Command2.onClick = [this] { close(u""); };
  Text1.onGotFocus = [this] { Text1_GotFocus(); };
  Text1.onChange = [this] { Text1_Change(); };
  Text1.onKeyDown = [this](int& keyCode, int& shift) { Text1_KeyDown(keyCode, shift); };
  Text1.onKeyUp = [this](int& keyCode, int& shift) { Text1_KeyUp(keyCode, shift); };
  Command1.onKeyUp = [this](int& keyCode, int& shift) { button_KeyUp(Command1, keyCode, shift); };
  Command2.onKeyUp = [this](int& keyCode, int& shift) { button_KeyUp(Command2, keyCode, shift); };
}

void FrmTin::design() {
  setCaption(u"Form4");
  setClientSize(6105, 1920);
  setCentredOnOwner(true);
  // With key preview the form gets a key before the focused control does, which Shift+Insert
  // relies on: the clipboard must be changed before the box pastes from it.
  setKeyPreview(true);
  Label1.Move(120, 0, 4335, 1215);
  Label1.setFontSize(9.75);
  Label1.setFontBold(true);
  Text1.Move(120, 1320, 4335, 495);
  Text1.setTabIndex(0);
  Command1.setCaption(u"OK");
  Command1.Move(4680, 120, 1335, 375);
  Command1.setDefault(true);
  Command1.setTabIndex(1);
  Command2.setCaption(u"ｷｬﾝｾﾙ");
  Command2.Move(4680, 600, 1335, 375);
  Command2.setCancel(true);
  Command2.setTabIndex(2);
}

void FrmTin::talkS(Text& kind) {
  announceControl(ActiveControl(), kind);
}

void FrmTin::Form_Activate() {
  // Lets what was said before the dialog opened be heard out; the text box speaks next.
  const SpeechState& sp = speech();
  if (sp.speechMode != 0) platform::waitSeconds(sp.talkInterval);
}

void FrmTin::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

// Only closing by the window frame empties the answer here. The buttons unload the form too, after
// close has stored their answer, and emptying it on every unload would lose the text confirmed
// with OK.
void FrmTin::Form_QueryUnload(int& /*cancel*/, int unloadMode) {
  if (unloadMode == platform::ui::unloadMode::kFormControlMenu) speech().inputResult = u"";
}

// The answer goes to the shared speech state before Unload, because askText reads it when the form
// is already gone.
void FrmTin::close(const Text& result) {
  speech().inputResult = result;
  Unload();
}

void FrmTin::Text1_GotFocus() {
  const SpeechState& sp = speech();
  Text text = sp.talkTag2 + Text1.Text() + sp.talkPause + Label1.Caption();
  talkIfIdle(text);
  // The caret goes behind the proposed text, so that typing adds to it.
  Text1.setSelStart(platform::Len(Text1.Text()) + 1);
}

// Says the whole text and not just the change: in quick typing the pacing drops phrases, and the
// next one let through still carries everything typed so far.
void FrmTin::Text1_Change() {
  const SpeechState& sp = speech();
  Text text = sp.talkTag0 + Text1.Text() + sp.talkPause + Label1.Caption();
  talkIfIdle(text);
}

// Ctrl+L belongs to this stage, so it opens the item list from the text box but not from a button.
void FrmTin::Text1_KeyDown(int keyCode, int shift) {
  runKeys(keys(), KeyStage::kText1Down, {*this, keyCode, shift});
}

void FrmTin::chooseItem() {
  chooseItemInto(Text1);
}

void FrmTin::Text1_KeyUp(int keyCode, int shift) {
  talkTextKeyUp(keyCode, shift, u"ﾃｷｽﾄﾎﾞｯｸｽ " + Label1.Caption());
}

void FrmTin::button_KeyUp(CommandButton& button, int& keyCode, int& shift) {
  runKeys(keys(), KeyStage::kButtonUp, {*this, keyCode, shift, &button});
}

// Reads press.button, which only button_KeyUp fills in; used in a row of another stage, it would
// meet a null pointer.
bool FrmTin::saysButton(const Press& press) {
  Text text = speech().talkTag3 + press.button->Caption() + u"ｺﾏﾝﾄﾞﾎﾞﾀﾝ";
  announce(text);
  return true;
}

// The texts are set before Show, since a modal Show comes back only when the window has closed.
// After that the form is not touched again; the answer is taken from the speech state.
Text askText(const platform::Variant& prompt, const platform::Variant& title,
             const platform::Variant& proposed) {
  FrmTin& form = frmTin();
  form.Label1.setCaption(prompt.text());
  form.setCaption(title.text());
  form.Text1.setText(proposed.text());
  form.Show(platform::ui::vbModal);
  return speech().inputResult.text();
}

// Being local to the function, the slot is made at the first call, whatever the order in which
// other statics are set up.
platform::ui::FormSlot<FrmTin>& frmTinSlot() {
  static platform::ui::FormSlot<FrmTin> slot;
  return slot;
}
FrmTin& frmTin() {
  return frmTinSlot()();
}

}  // namespace zob
