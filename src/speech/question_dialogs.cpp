/*
 * Asks a modal question in one of two forms and returns the answer as an int. The ask functions
 * fetch the form, which loads it, write the text into its label, show it and then read the answer
 * from the shared speech state, not from the form. A button, or a Y or N typed on the yes or no
 * button, ends in the form's answer(), which stores the value and unloads; a frame close is
 * settled in Form_QueryUnload. Focus, activation and key handlers speak the question meanwhile.
 */
#include "speech/question_dialogs.h"

#include "platform/clock/clock.h"
#include "speech/common_keys.h"
#include "speech/form_keys.h"
#include "speech/speech.h"

namespace zob {
namespace {

using platform::ui::CommandButton;

constexpr int kOK = 1;
constexpr int kQuestionButtonGap = 250;  // twips between the end of the question and the button row

// What the question adds when it first opens, and when the user asks what the form is for.
constexpr char16_t kAnswerKeysOnOpening[] =
    u"。はい､はＹ、いいえ、はＮ、ｷｬﾝｾﾙ　わ　esc　を　叩きます";
constexpr char16_t kAnswerKeysGuide[] = u"。はい､わＹ、いいえ、わＮ、ｷｬﾝｾﾙ　わ　esc　を　叩きます";

bool closedByFrame(int unloadMode) {
  return unloadMode == platform::ui::unloadMode::kFormControlMenu;
}

// The question label grows with the text; the form and the row of buttons follow it.
void layOutQuestion(FrmCMSG& form, const Text& question) {
  // The caption goes first: the label sizes itself to it, and the height is read next. With a
  // label 240 high at top 120 the question ends at 360, the form becomes 3 * 372 + 360 = 1476 high
  // and the buttons stand at 610.
  form.lblMSG.setCaption(question);
  const int questionEnd = form.lblMSG.Top() + form.lblMSG.Height();
  form.setHeight(3 * form.cmdYES.Height() + questionEnd);
  for (CommandButton* button : {&form.cmdYES, &form.cmdNO, &form.Command1}) {
    button->setTop(questionEnd + kQuestionButtonGap);
  }
}

}  // namespace

FrmCMSG::FrmCMSG() : Form("frmCMSG") {
  cmdYES.onClick = [this] { answer(kAnswerYes); };
  cmdNO.onClick = [this] { answer(kAnswerNo); };
  Command1.onClick = [this] { answer(kAnswerCancel); };
  cmdYES.onGotFocus = [this] { cmdYES_GotFocus(); };
  cmdNO.onGotFocus = [this] { sayFocusedButton(*this); };
  Command1.onGotFocus = [this] { sayFocusedButton(*this); };
  cmdYES.onKeyPress = [this](int& keyAscii) { yesNoKeyPress(keyAscii); };
  cmdNO.onKeyPress = [this](int& keyAscii) { yesNoKeyPress(keyAscii); };
  cmdYES.onKeyUp = [this](int& keyCode, int& shift) { cmdYES_KeyUp(keyCode, shift); };
  cmdNO.onKeyUp = [this](int& keyCode, int& shift) { cmdNO_KeyUp(keyCode, shift); };
  Command1.onKeyUp = [this](int& keyCode, int& shift) { Command1_KeyUp(keyCode, shift); };
}

// These are the measures at load; layOutQuestion then replaces the form's height and the tops of
// the buttons, and relies on the label's wrapping and automatic sizing.
void FrmCMSG::design() {
  setCaption(u"はい／いいえ／ｷｬﾝｾﾙ");
  setClientSize(4800, 2610);
  setCentredOnOwner(true);
  setKeyPreview(true);
  lblMSG.Move(120, 120, 4485, 240);
  lblMSG.setBackColor(0x000000);
  lblMSG.setForeColor(0xFFFFFF);
  lblMSG.setFontSize(12);
  lblMSG.setFontBold(true);
  lblMSG.setWordWrap(true);
  lblMSG.setAutoSize(true);
  lblMSG.setTabIndex(0);
  cmdYES.setCaption(u"はい(Y)");
  cmdYES.Move(120, 1920, 1572, 372);
  cmdYES.setDefault(true);
  cmdYES.setTabIndex(1);
  cmdNO.setCaption(u"いいえ(N)");
  cmdNO.Move(1680, 1920, 1572, 372);
  cmdNO.setTabIndex(2);
  Command1.setCaption(u"ｷｬﾝｾﾙ(ESC)");
  Command1.Move(3240, 1920, 1452, 372);
  Command1.setCancel(true);
  Command1.setTabIndex(3);
}

void FrmCMSG::talkS(Text& kind) {
  announceControl(ActiveControl(), kind);
}

void FrmCMSG::Form_Load() {
  questionUnspoken_ = true;
}

void FrmCMSG::Form_Activate() {
  if (questionUnspoken_) {
    // Cleared before speaking, so a question that the reading mode or the pacing suppresses is not
    // tried again at a later activation.
    questionUnspoken_ = false;
    speakQuestion();
  }
  cmdYES.SetFocus();
}

void FrmCMSG::speakQuestion() {
  const SpeechState& sp = speech();
  // The mode is tested first because pacingPasses records the time when it succeeds, and a silent
  // form must not use up the interval. Words that come too early are dropped here, not held back
  // as announceControl may do.
  if (sp.speechMode == 0 || !pacingPasses()) return;
  Text text = sp.talkTag3 + Caption() + lblMSG.Caption() + kAnswerKeysOnOpening;
  talk(text);
}

void FrmCMSG::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + lblMSG.Caption() + kAnswerKeysGuide,
                    {});
}

void FrmCMSG::Form_QueryUnload(int& cancel, int unloadMode) {
  if (!closedByFrame(unloadMode)) return;
  // Without a cancel button the question must be answered yes or no.
  if (Command1.Enabled()) {
    speech().dialogAnswer = kAnswerCancel;
  } else {
    // A nonzero cancel keeps the form open, so askCMsg2 goes on waiting for 6 or 7.
    cancel = 1;
  }
}

// Stores before unloading, because askCMsg reads the value as soon as its modal Show returns.
void FrmCMSG::answer(int value) {
  speech().dialogAnswer = value;
  Unload();
}

void FrmCMSG::cmdYES_GotFocus() {
  const SpeechState& sp = speech();
  // Gives the question spoken on opening time to be heard first.
  if (sp.speechMode != 0) platform::waitSeconds(sp.talkInterval);
  // "ぼたん" is not the button kind word: the text is said as it stands.
  Text text = sp.talkPause + lblMSG.Caption() + u"?" + sp.talkTag2 + u"[はい](Y)" + sp.talkComma +
              u"ｺﾏﾝﾄﾞぼたん";
  talkS(text);
}

// On a yes or no button, Y answers yes and N no, in either case. The buttons say the question
// again with themselves: yes and cancel on the say-again keys, no on the guide key.
std::span<const FrmCMSG::Key> FrmCMSG::keys() {
  using S = KeyStage;
  using F = FrmCMSG;
  // Each handler runs the rows of its own stage, so Y and N answer only as typed characters on the
  // yes and no buttons. Static because the returned span points into the array after the call.
  static const Key rows[] = {
      {S::kYesNoPress, kLetterKey<'Y'>, nullptr, ends<&F::answer, kAnswerYes>},
      {S::kYesNoPress, kLetterKey<'N'>, nullptr, ends<&F::answer, kAnswerNo>},
      {S::kCmdYesUp, kSayAgain, nullptr, ends<&F::sayQuestionWithYes>},
      {S::kCmdNoUp, kGuideKey, nullptr, ends<&F::sayQuestionButton>},
      {S::kCommand1Up, kSayAgain, nullptr, ends<&F::sayQuestionButton>},
  };
  return rows;
}

KeyTableView FrmCMSG::keyView() {
  return viewOf("frmCMSG", keys());
}

void FrmCMSG::cmdYES_KeyUp(int& keyCode, int& shift) {
  runKeys(keys(), KeyStage::kCmdYesUp, {*this, keyCode, shift});
}

void FrmCMSG::cmdNO_KeyUp(int& keyCode, int& shift) {
  runKeys(keys(), KeyStage::kCmdNoUp, {*this, keyCode, shift});
}

void FrmCMSG::Command1_KeyUp(int& keyCode, int& shift) {
  runKeys(keys(), KeyStage::kCommand1Up, {*this, keyCode, shift});
}

void FrmCMSG::sayQuestionWithYes() {
  const SpeechState& sp = speech();
  Text text = sp.talkTag1 + lblMSG.Caption() + sp.talkTag3 + cmdYES.Caption() + u"ｺﾏﾝﾄﾞﾎﾞﾀﾝ";
  talkS(text);
}

// Names no button itself: when announceControl finds the button kind word in the text, it puts the
// focused button's caption in front, so the no and cancel buttons can share this.
void FrmCMSG::sayQuestionButton() {
  Text text = speech().talkTag1 + lblMSG.Caption() + u"ｺﾏﾝﾄﾞﾎﾞﾀﾝ";
  talkS(text);
}

void FrmCMSG::yesNoKeyPress(int& keyAscii) {
  runTypedKey(keys(), KeyStage::kYesNoPress, *this, keyAscii);
}

FrmOKCAN::FrmOKCAN() : Form("frmOKCAN") {
  Command1.onClick = [this] { answer(kOK); };
  Command2.onClick = [this] { answer(kAnswerCancel); };
  Command1.onGotFocus = [] {
    Text text = u"OKコマンドボタン";
    announce(text);
  };
  Command2.onGotFocus = [] {
    Text text = u"キャンセルコマンドボタン";
    announce(text);
  };
  Command1.onKeyUp = [this](int& keyCode, int& shift) { repeatOnKeyUp(Command1, keyCode, shift); };
  Command2.onKeyUp = [this](int& keyCode, int& shift) { repeatOnKeyUp(Command2, keyCode, shift); };
}

void FrmOKCAN::design() {
  setCaption(u"Form4");
  setClientSize(6450, 1860);
  setCentredOnOwner(true);
  setKeyPreview(true);
  Label1.Move(240, 240, 6015, 975);
  Label1.setBackColor(0x000000);
  Label1.setForeColor(0xFFFFFF);
  Label1.setFontSize(12);
  Label1.setFontBold(true);
  Label1.setWordWrap(true);
  Command1.setCaption(u"OK");
  Command1.Move(960, 1440, 2295, 375);
  Command1.setDefault(true);
  Command1.setTabIndex(1);
  Command2.setCaption(u"キャンセル");
  Command2.Move(3360, 1440, 2415, 375);
  Command2.setCancel(true);
  Command2.setTabIndex(2);
}

// Keeps no once-per-load flag: the message is spoken at each activation that the pacing lets
// through. With speech off it returns before the wait, so nothing is delayed.
void FrmOKCAN::Form_Activate() {
  const SpeechState& sp = speech();
  if (sp.speechMode == 0) return;
  platform::waitSeconds(sp.talkInterval);
  if (!pacingPasses()) return;
  Text text = sp.talkPause + Label1.Caption() + u"。OKならCRを､キャンセルならESCを叩いてください。";
  talk(text);
}

void FrmOKCAN::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift,
                    speech().talkPause + Label1.Caption() + u"。okならCRを叩いてください。", {});
}

// The frame is not refused here, since cancel is a valid answer to this form; other unloads keep
// what answer() stored.
void FrmOKCAN::Form_QueryUnload(int& /*cancel*/, int unloadMode) {
  if (closedByFrame(unloadMode)) speech().okCancelAnswer = kAnswerCancel;
}

void FrmOKCAN::answer(int value) {
  speech().okCancelAnswer = value;
  Unload();
}

void FrmOKCAN::repeatOnKeyUp(CommandButton& button, int keyCode, int shift) {
  sayAgainKeyUp(keyCode, shift, [this, &button] {
    const SpeechState& sp = speech();
    Text text = sp.talkPause + Label1.Caption() + sp.talkComma + button.Caption() + u"コマンドﾎﾞﾀﾝ";
    announce(text);
  });
}

int askCMsg(const Text& question) {
  FrmCMSG& form = frmCMSG();
  // Must follow the load, which brings the design's settings back, and precede Show, as the first
  // activation speaks the label. Typing Y then leads to answer(6), and 6 is returned.
  layOutQuestion(form, question);
  form.Show(platform::ui::vbModal);
  return speech().dialogAnswer;
}

int askCMsg2(const Text& question) {
  // Only for this question: the next load brings the cancel button back from the design.
  frmCMSG().Command1.setEnabled(false);
  // Gets the same loaded form, so the cancel button is still off when the dialog shows.
  return askCMsg(question);
}

// Unlike the yes/no form, nothing is laid out again for the text, so the message has the label's
// designed 6015 by 975 to wrap in.
int askOkCancel(const Text& message, const Text& title) {
  FrmOKCAN& form = frmOKCAN();
  form.setCaption(title);
  form.Label1.setCaption(message);
  form.Show(platform::ui::vbModal);
  return speech().okCancelAnswer;
}

// One slot for the whole program, built at the first call and shared with frmCMSG().
platform::ui::FormSlot<FrmCMSG>& frmCMSGSlot() {
  static platform::ui::FormSlot<FrmCMSG> slot;
  return slot;
}
FrmCMSG& frmCMSG() {
  return frmCMSGSlot()();
}

platform::ui::FormSlot<FrmOKCAN>& frmOKCANSlot() {
  static platform::ui::FormSlot<FrmOKCAN> slot;
  return slot;
}
FrmOKCAN& frmOKCAN() {
  return frmOKCANSlot()();
}

}  // namespace zob
