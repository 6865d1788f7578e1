/*
 * Lets the user pick a scoring board file, keeping the name box, extension box and file list in
 * step. A click in the list fills both boxes, and a change of the name box in turn sets the list's
 * pattern, so the handlers set each other off. Two flags control this: listUpdating, 1 from
 * loading until activation, holds back what they would say, and resettingName covers the change
 * the name handler makes itself. Reading checks the extension, joins both boxes into a path for
 * steps.read and closes the dialog before steps.readDone.
 */
#include "files/frm_sbread.h"

#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "speech/form_keys.h"
#include "speech/frm_ok.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/item_file.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::Trim;
using platform::ui::key::kEnter;

constexpr long kBoxGreen = 0x80FF80;
constexpr char16_t kReadError[] = u"採点盤ﾃﾞｰﾀ読み込みｴﾗ-";
constexpr char16_t kBoardNameBox[] = u"採点盤ﾌｧｲﾙﾒｲ入力ボックス";
constexpr char16_t kReadButtonTail[] =
    u"「読み込み」ﾎﾞﾀﾝを押してください｡もし､目的の採点ﾌｧｲﾙでないばあいは、タブキーでフォーカスを"
    u"移動して、ﾌｧｲﾙを指定する操作を行った上で、「読み込み」ﾎﾞﾀﾝを押してください。";

}  // namespace

FrmSBread::FrmSBread() : BoardFileDialog("frmSBread") {
  Command1.onClick = [this] { Command1_Click(); };
  Command1.onGotFocus = [this] { Command1_GotFocus(); };
  Command1.onKeyDown = [this](int& keyCode, int& shift) { Command1_KeyDown(keyCode, shift); };
  Command2.onClick = [this] { Command2_Click(); };
  Command2.onGotFocus = [this] { talkS(kButtonWord); };
  for (platform::ui::CommandButton* button : {&Command1, &Command2})
    button->onKeyUp = [this](int& keyCode, int& shift) { buttonKeyUp(keyCode, shift); };
  Text2.onGotFocus = [this] { talkS(Text(u"ﾌｧｲﾙﾒｲ") + kTextBoxWord); };
  Text2.onChange = [this] { Text2_Change(); };
  Text2.onKeyPress = [this](int& keyAscii) { Text2_KeyPress(keyAscii); };
  Text2.onKeyUp = [this](int& keyCode, int& shift) {
    const SpeechState& sp = speech();
    const Text guide =
        u"なお、今、編集中のﾌｧｲﾙ名に000や001などの拡張子をつけた形式が標準的な採点盤ﾌｧｲﾙです。";
    // The .filled callback captures guide by reference, and guide ends with this handler, so
    // boxKeyUp may call it only before returning and must not store it.
    boxKeyUp(
        Text2, nameSelLength, keyCode, shift,
        {.blank = sp.talkPause + kBoxHoldsNothing + u"採点盤ﾌｧｲﾙ名を拡張し無しで入れてください。" +
                  guide + sp.talkComma + kBoardNameBox,
         .filled =
             [&](const Text& text) {
               return sp.talkPause + text + u"採点盤ﾌｧｲﾙ名を拡張し無し、で入れてください。" +
                      guide + sp.talkComma + kBoardNameBox;
             },
         .afterSelection = u"",
         .readsCaretChar = false});
  };
}

void FrmSBread::design() {
  setCaption(u"採点盤の読み出し");
  Move(0, 0, 7200, 5160);
  setKeyPreview(true);
  File1.Move(2640, 1080, 2400, 2400);
  File1.setPattern(u"*.???");
  File1.setTabIndex(0);
  Dir1.Move(120, 1080, 2400, 2040);
  Dir1.setTabIndex(1);
  Drive1.Move(120, 3240, 2400, 360);
  Text1.Move(5160, 1080, 900, 315);
  Text1.setBackColor(kBoxGreen);
  Command1.setCaption(u"読込(CR)");
  Command1.Move(4800, 3600, 1100, 495);
  Command1.setDefault(true);
  Command2.setCaption(u"ｷｬﾝｾﾙ(esc)");
  Command2.Move(6000, 3600, 1100, 495);
  Command2.setCancel(true);
  Text2.setMultiLine(true);
  Text2.Move(120, 720, 6940, 315);
  Text2.setBackColor(kBoxGreen);
  Label1.setCaption(
      u"[ﾌｧｲﾙ名.0??](0??は000などの数字)で示される採点盤ﾌｧｲﾙから、採点項目、正答、配点、記入項目を"
      u"読みだします。");
  Label1.Move(120, 120, 6940, 495);
  Label1.setWordWrap(true);
  Label3.setCaption(u"~ ~ ~");
  Label3.Move(5160, 1440, 900, 315);
}

platform::ui::FormSlot<FrmSBread>& frmSBreadSlot() {
  static platform::ui::FormSlot<FrmSBread> slot;
  return slot;
}
FrmSBread& frmSBread() {
  return frmSBreadSlot()();
}

// The dialog keeps quiet until it is shown.
void FrmSBread::Form_Load() {
  // Set before the name, since a change of Text2 runs Text2_Change, which could otherwise go on to
  // speak while the dialog is still loading.
  listUpdating = 1;
  Text2.setText(boardTargetName(Dir1.Path(), storage().filePath));
  // Has to follow the name: Text2_Change sets the pattern from it, so the other order would leave
  // the list at that one name's files.
  File1.setPattern(u"*.0??");
}

void FrmSBread::Form_Activate() {
  listUpdating = 0;
}

Text FrmSBread::dialogGuide() const {
  const SpeechState& sp = speech();
  return Text(
             u"ﾌｧｲﾙ名に000､001､002などの拡張子のついた採点盤ﾌｧｲﾙから､採点項目､正解､配点ﾃﾞｰﾀを読み込"
             u"みます。ﾄﾞﾗｲﾌﾞ､ﾌｫﾙﾀﾞ､ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽで該当採点盤ﾌｧｲﾙを選択するか､ﾌｧｲﾙﾒｲ入力ﾎﾞｯｸｽにﾌｧｲ"
             u"ﾙﾒｲ､拡張し入力ﾎﾞｯｸｽに､000や001などを入力し｡読み込みﾎﾞﾀﾝｦ押してください｡なお､現在ﾃﾞﾌｫ"
             u"ﾙﾄで") +
         sp.talkTag3 + Text2.Text() + Text1.Text() + sp.talkPause +
         u"という採点版ﾌｧｲﾙが選択されています。";
}

Text FrmSBread::targetSaid() const {
  const SpeechState& sp = speech();
  return sp.talkTag3 + Trim(Text2.Text()) + Trim(Text1.Text()) + sp.talkPause +
         u"が採点盤ﾌｧｲﾙとしてﾌｧｲﾙ入力ﾎﾞｯｸｽにｾｯﾄされています。もしこれでよければ、";
}

// Outer blanks are ignored, so " 001 " passes; 00 gets notThree and 0a1 gets notDigits. The
// wording is the caller's, as choosing a file and reading one tell the fault differently.
bool FrmSBread::extensionPasses(const Message& notThree, const Message& notDigits) {
  const BoardExtensionFault fault = boardExtensionFault(Trim(Text1.Text()));
  if (fault == BoardExtensionFault::kNone) return true;
  const Message& told = fault == BoardExtensionFault::kNotThree ? notThree : notDigits;
  platform::ui::Beep();
  msgOK(told.text, told.title);
  return false;
}

// The boxes take the entry's name and extension while the dialog keeps quiet; the entry is
// taken first, as the name can change the file list.
void FrmSBread::File1_Click() {
  if (listUpdating == 1) return;
  const Text entry = Trim(File1.List(File1.ListIndex()));
  {
    ListUpdate updating(listUpdating);
    BoardEntry parts = boardEntryParts(Dir1.Path(), entry);
    Text2.setText(parts.namePart);
    // An entry without an extension leaves the box as it was, so the check that follows tests the
    // earlier extension.
    if (parts.extension) Text1.setText(*parts.extension);
  }
  // The result is not used: the choice stays in the boxes after the warning, and Command1_Click
  // checks again before it reads.
  extensionPasses({u"採点盤ﾌｧｲﾙではないようです", kReadError},
                  {u"数字以外の文字があります。採点盤ﾌｧｲﾙではないようです", kReadError});
  if (noListFocused())
    chooser.say(chooser.settings().words.fileChosen(entry.empty() ? Text(kNoFileHere) : entry));
}

// An emptied name is set back to the folder, once, with a beep; any other name lists the files
// of that name.
void FrmSBread::Text2_Change() {
  if (resettingName) return;
  const Text typed = fileTitleNoExt(Trim(Text2.Text()));
  if (typed.empty()) {
    // setText brings this handler up again, and a folder alone has no file title either; the flag
    // makes that inner call return before it resets the box once more.
    resettingName = true;
    Text2.setText(Dir1.Path() + u"\\");
    resettingName = false;
    platform::ui::Beep();
    return;
  }
  File1.setPattern(typed + u".???");
  if (listUpdating == 1 || !noListFocused()) return;
  const SpeechState& sp = speech();
  sayPaced(sp.talkTag2 + Text2.Text() + sp.talkComma + u"採点盤ﾌｧｧｲﾙ名テｷストボックス");
}

// The read guide, once the dialog is settled and no list holds the focus; the pause before it is
// kept whether speech is on or off.
void FrmSBread::Command1_GotFocus() {
  if (listUpdating == 1 || !noListFocused()) return;
  const SpeechState& sp = speech();
  platform::waitSeconds(sp.talkInterval);
  sayPaced(sp.talkComma + u"読み込みこまんどぼたん。" + targetSaid() + u"いま、ﾌｫｰｶｽのある" +
           kReadButtonTail);
}

std::span<const FrmSBread::Key> FrmSBread::keys() {
  using S = KeyStage;
  // Static because keys() returns a span over the rows, which has to stay valid after the call.
  static const Key rows[] = {
      {S::kCommand1Down, kSayAgain, nullptr, ends<&FrmSBread::sayReadButton>},
      // A line break is no part of a name.
      {S::kText2Press, {kEnter, 0}, nullptr, swallows<&FrmSBread::focusExtensionBox>},
  };
  return rows;
}

KeyTableView FrmSBread::keyView() {
  return viewOf("frmSBread", keys());
}

void FrmSBread::Command1_KeyDown(int& keyCode, int& shift) {
  runKeys(keys(), KeyStage::kCommand1Down, {*this, keyCode, shift});
}

void FrmSBread::Text2_KeyPress(int& keyAscii) {
  runTypedKey(keys(), KeyStage::kText2Press, *this, keyAscii);
}

void FrmSBread::focusExtensionBox() {
  Text1.SetFocus();
}

void FrmSBread::sayReadButton() {
  const SpeechState& sp = speech();
  talkS(targetSaid() + u"現在ﾌｫｰｶｽのある" + kReadButtonTail + sp.talkComma +
        u"読み込みコマンドﾎﾞﾀﾝ");
}

void FrmSBread::Command1_Click() {
  if (!extensionPasses({u"採点盤ﾌｧｲﾙでは無いようです", u"採点盤ﾃﾞｰﾀ読み込みｴﾗ-)"},
                       {u"数字以外の文字があります。採点盤ﾌｧｲﾙでは,無いようです", kReadError}))
    return;
  try {
    // A platform::RuntimeError leaves the dialog open with both boxes as they were, so that
    // another file can be named.
    steps.read(boardFilePath(Text2.Text(), Text1.Text()));
  } catch (const platform::RuntimeError&) {
    msgOK(u"採点盤ではない可能性有り", kReadError);
    return;
  }
  // The dialog closes first, so that the focus readDone gives is not lost to a window still open.
  // Unload must leave this object alive, as steps is still used after it.
  Unload();
  platform::waitSeconds(speech().talkInterval);
  steps.readDone();
}

}  // namespace zob
