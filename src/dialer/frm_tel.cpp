#include "dialer/frm_tel.h"

#include "dialer/dial_settings.h"
#include "dialer/dw_comm.h"
#include "dialer/phone_number.h"
#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/text/strings.h"
#include "platform/ui/devices.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/range_masks.h"
#include "speech/common_keys.h"
#include "speech/edit_feedback.h"
#include "speech/frm_ok.h"
#include "speech/muted_speech.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/half_width.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

constexpr char16_t kDialCaption[] = u"ダイアル";
constexpr char16_t kCloseCaption[] = u"中止(ESC)";
constexpr char16_t kRingingCaption[] = u"呼出音で受話器をとりＥＳＣを";
constexpr char16_t kRingingCloseCaption[] = u"ESC";
constexpr char16_t kLiftTheHandset[] =
    u"よび出し音が聞こえてから受話器をとり､ＥＳＣを叩いてください。";
constexpr char16_t kNumberBox[] = u"電話番号ﾃｷｽﾄﾎﾞｯｸｽ";
constexpr char16_t kNumberBoxReading[] = u"ﾃﾞﾝﾜﾊﾞﾝｺﾞｳﾃｷｽﾄﾎﾞｯｸｽ";
constexpr char16_t kPortFailureTitle[] = u"通信ポートのエラー";
// The modem needs a moment after its port opens before it takes a command.
constexpr double kModemWakeSeconds = 0.5;

constexpr char16_t kGuide1[] =
    u"ダイアルコマンドﾎﾞﾀﾝをｸﾘｯｸすると、テキストﾎﾞｯｸｽに表示された電話番号をダイアルします。呼び出"
    u"し音が聞こえ始めてから受話器を取って、escｷｰを叩いてください。先方とつながります。呼び出し音"
    u"が聞こえるまで受話器はあげないでください。なお、このﾌｫｰﾑが呼び出されると、ﾌﾟﾛｸﾞﾗﾑは、自動的"
    u"に現在編集中の行の中のすべての項目の中から、電話番号らしきﾃｷｽﾄがないかを調べ、あれば、電話番"
    u"号テキストボックスにデフォルトﾃｷｽﾄとして、その数字を設定します。あとはダイアルﾎﾞﾀﾝを押すだ"
    u"けです。";
constexpr char16_t kGuide2[] =
    u"ﾄｰﾝﾀﾞｲｱﾙ回線を使っている場合は、ﾄｰﾝﾀﾞｲｱﾙチェックﾎﾞｯｸｽをﾁｪｯｸしてください。また使用する通信ポ"
    u"ートに応じてcom1、com2、com3のｵﾌﾟｼｮﾝﾎﾞﾀﾝのいずれかを設定して下さい。次回からは、これらの設定"
    u"操作は不要です。";

Text portName(int port) {
  return u"COM" + Text(1, static_cast<char16_t>(u'0' + port));
}

// The number in the current cell, else the first in the whole current record, as the page holds
// them (with what was typed into the record and not yet written back); the record also goes to
// work slot 1. No number without a table.
Text numberInCurrentRecord() {
  if (!tableFileOpen()) return u"";
  StorageState& st = storage();
  Text found = findPhoneNumber(toHalfWidthInput(getCellText(storage(), st.currentItem)));
  if (!found.empty()) return found;
  st.recordCache[1] = st.recordCache[currentSlot(storage())];
  return findPhoneNumber(toHalfWidthInput(platform::toText(st.recordCache[1])));
}

}  // namespace

// Enter toggles the check box while it has the focus: the dial button gives up being the
// default button meanwhile.
FrmTEL::FrmTEL()
    : Form("frmTEL"),
      focus_(*this, &Command1, nullptr,
             {
                 {.control = &Text1, .words = fixedWords(kNumberBox), .repeat = Repeat::kOwn},
                 {.control = &Command1},
                 {.control = &Command2},
                 {.control = &Check1, .toggle = Toggle::kSayPaced},
                 {.control = &Option1, .words = [this] { return optionWords(Option1); }},
                 {.control = &Option2, .words = [this] { return optionWords(Option2); }},
                 {.control = &Option3, .words = [this] { return optionWords(Option3); }},
             }) {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Text1.setSpokenName(kNumberBox);
  Text1.onChange = [this] { Text1_Change(); };
  Text1.onKeyUp = [this](int& keyCode, int& shift) { Text1_KeyUp(keyCode, shift); };
}

void FrmTEL::design() {
  setCaption(u"電話をかける");
  Move(2400, 2400, 5880, 3360);
  setKeyPreview(true);
  Text1.setText(u"Text1");
  Text1.Move(240, 240, 3840, 375);
  Command1.setCaption(kDialCaption);
  Command1.setDefault(true);
  Command1.Move(240, 840, 3360, 495);
  Command2.setCaption(kCloseCaption);
  Command2.setCancel(true);
  Command2.Move(3840, 840, 1560, 495);
  Check1.setCaption(u"ﾄｰﾝﾀﾞｲｱﾙ");
  Check1.Move(240, 1560, 2400, 300);
  Frame1.Move(240, 2040, 4200, 720);
  Option1.setCaption(u"COM1");
  Option1.Move(120, 300, 1200, 300);
  Option2.setCaption(u"COM2");
  Option2.Move(1440, 300, 1200, 300);
  Option3.setCaption(u"COM3");
  Option3.Move(2760, 300, 1200, 300);
}

void FrmTEL::talkS(Text kind) {
  focus_.talkS(kind);
}

// The controls are set from the file without a word: on opening, the user is to hear the number.
void FrmTEL::Form_Load() {
  const DialSettings settings = readDialSettings();
  telTone = settings.telTone;
  telPort = settings.telPort;
  MutedSpeech quietly;
  Check1.setValue(telTone == u"TONE" ? 1 : 0);
  if (telPort == u"COM1") Option1.setValue(true);
  if (telPort == u"COM2") Option2.setValue(true);
  if (telPort == u"COM3") Option3.setValue(true);
}

void FrmTEL::Form_Activate() {
  Text1.setText(numberInCurrentRecord());
}

// The port is closed with the window. The record is written back before endJob reads the page
// again from the file, which would otherwise drop what was typed into it; a record that cannot
// be written is told and stays on the page.
void FrmTEL::Form_Unload(int&) {
  platform::ui::serialPort().close();
  if (tableFileOpen()) {
    try {
      writeBackRecord();
      endJob(0);
    } catch (const platform::RuntimeError& failure) {
      reportFailure(failure);
    }
  }
  form1().txtinputbox.SetFocus();
}

void FrmTEL::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + kGuide1 + kGuide2,
                    {.cellAndRecord = true, .ownClipboard = true});
}

void FrmTEL::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

void FrmTEL::Command1_Click() {
  if (platform::Trim(Command1.Caption()) == kDialCaption) {
    dial();
  } else {
    hangUp();
  }
}

// A box with nothing to dial beeps and leaves everything as it is.
void FrmTEL::dial() {
  std::optional<Bytes> command = dialCommand(Check1.Value() == 1, Text1.Text());
  if (!command) {
    platform::ui::Beep();
    return;
  }
  platform::ui::SerialPort& modem = platform::ui::serialPort();
  modem.close();
  Command1.setCaption(u"");
  const int port = chosenPort();
  try {
    modem.open(port);
  } catch (const platform::RuntimeError&) {
    portFailed(port, u"を開けません。モデムのつながっているポートを選んでください");
    return;
  }
  platform::waitSeconds(kModemWakeSeconds);
  try {
    modem.write(*command);
  } catch (const platform::RuntimeError&) {
    modem.close();
    portFailed(port, u"に書き込めません。モデムとのつながりを確かめてください");
    return;
  }
  Command1.setCaption(kRingingCaption);
  Command2.setCaption(kRingingCloseCaption);
  talkS(kLiftTheHandset);
}

// The port stays open: the next dial closes and opens it again.
void FrmTEL::hangUp() {
  platform::ui::SerialPort& modem = platform::ui::serialPort();
  try {
    modem.write(kHangUpCommand);
  } catch (const platform::RuntimeError&) {
    const int port = modem.isOpen() ? modem.port() : chosenPort();
    modem.close();
    portFailed(port, u"に書き込めません。モデムとのつながりを確かめてください");
    return;
  }
  readyToDial();
}

void FrmTEL::readyToDial() {
  Command2.setCaption(kCloseCaption);
  Command1.setCaption(kDialCaption);
}

int FrmTEL::chosenPort() const {
  if (Option1.Value()) return 1;
  return Option2.Value() ? 2 : 3;
}

void FrmTEL::portFailed(int port, const Text& what) {
  readyToDial();
  reportByMessage(u"通信ポート" + portName(port) + what, kPortFailureTitle);
}

// The file that cannot be written keeps the settings from the next run, not the window open.
void FrmTEL::Command2_Click() {
  telTone = Check1.Value() == 1 ? u"TONE" : u"PULSE";
  telPort = portName(chosenPort());
  writeDialSettings({telTone, telPort});
  Unload();
}

// The number box is named whichever control has the focus: the search fills it on every
// activation.
void FrmTEL::sayNumberBox() {
  Text kind = kNumberBox;
  announceControl(&Text1, kind);
}

void FrmTEL::Text1_Change() {
  sayNumberBox();
}

void FrmTEL::Text1_KeyUp(int keyCode, int shift) {
  talkTextKeyUp(keyCode, shift, kNumberBoxReading);
}

Text FrmTEL::optionWords(const platform::ui::OptionButton& option) const {
  const SpeechState& sp = speech();
  return sp.talkTag3 + (option.Value() ? u"オン" : u"オフ") + sp.talkComma + option.Caption() +
         u"ｵﾌﾟｼｮﾝﾎﾞﾀﾝ";
}

// The port object is the routine's own: leaving the routine closes its device again.
void FrmTEL::phoneseting() {
  dwComm port;
  port.OpenComm(telPort, nullptr);
  port.DCB.setBaudRate(14400);
  port.DCB.setFNull(true);
  port.DCB.setFErrorChar(true);
  port.DCB.setErrorChar(u"~");
  port.SetCommState();
}

platform::ui::FormSlot<FrmTEL>& frmTELSlot() {
  static platform::ui::FormSlot<FrmTEL> slot;
  return slot;
}
FrmTEL& frmTEL() {
  return frmTELSlot()();
}

}  // namespace zob
