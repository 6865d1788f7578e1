#include "files/form_hozon.h"

#include "files/frm_disk.h"
#include "files/output_jobs.h"
#include "files/output_name.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "speech/common_keys.h"
#include "speech/form_keys.h"
#include "speech/frm_ok.h"
#include "speech/muted_speech.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/item_file.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

using platform::ui::Beep;

constexpr char16_t kReplacedNote[] = u"同名の既存ファイルがある場合上書きされます";
constexpr char16_t kAppendedNote[] = u"既存ﾌｧｲﾙ指定の場合、出力記録は既存記録の後に追加されます";

constexpr char16_t kActivationGuide[] =
    u"出力ファイル名を指定するフォームが開かれました。出力ファイル名を拡張子なしで、入力してくだ"
    u"さい。実行コマンドボタンをおすと、拡張子がつけられて､もう一度ファイル名テキストボックスにフ"
    u"ォーカスがかえってくるので、再度、実行ボタンを押して下さい。実行コマンドボタンはデフォルト"
    u"設定になっていいるので、フォーカス移動操作をしなくても、テキスト入力のあと、リターンきーを"
    u"叩くだけで、実行ボタンを押したことになります。フォームには、既存ファイルを指定するためのフ"
    u"ァイルボックス等が配置されています。ファイルボックスで既存ファイルを指定した場合は、追加の形"
    u"で変換データが出力されます。なおファイル指定テキストボックスには、ケースによっては、元のフ"
    u"ァイル名の後に_ZOBをつけたファイル名が自動的に設定されている場合もあります。";
constexpr char16_t kHozonKeyGuide[] =
    u"出力ファイル名を拡張子なしで、入力してください。なお、ケースによっては、デフォルトで末尾に"
    u"_ZOBが付加されたファイル名が設定されている場合があります。実行コマンドボタンをおすと、拡張"
    u"子がつけられて,もう一度ファイル名テキストボックスにフォーカスがかえってくるので、再度、実行"
    u"ボタンを押して下さい。実行コマンドボタンはデフォルト設定になっていますので、フォーカス移動"
    u"操作をしなくても、テキスト入力のあと、リターンきーを叩くだけで、実行ボタンを押したことにな"
    u"ります。フォームには、既存ファイルを指定するためのファイルボックス等が配置されています。";

}  // namespace

FormHOZON::FormHOZON()
    : Form("formHOZON"),
      chooser(Drive1, Dir1, File1,
              {.pattern = u"?*.txt",
               .targetBox = &RichTextBox1,
               .keepsFileName = [this] { return request.naming == OutputNaming::kConverted; },
               .folderOnlyOnDriveChange =
                   [this] { return request.naming == OutputNaming::kWholeTable; }}) {
  chooser.wire();
  nameBoxReading.wire();
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { chooser.newFolder(); };
  Command1.onGotFocus = [this] { Command1_GotFocus(); };
  Command1.onLostFocus = [this] { Command1.setBackColor(kPlainWhite); };
  Command2.onGotFocus = [this] { Command2_GotFocus(); };
  Command3.onGotFocus = [this] { talkS(u"フォルダ作成コマンドボタン(&F)"); };
  for (platform::ui::CommandButton* button : {&Command1, &Command2, &Command3})
    button->onKeyUp = [this](int& keyCode, int& shift) {
      runKeys(keys(), KeyStage::kButtonUp, {*this, keyCode, shift});
    };
}

void FormHOZON::design() {
  setCaption(u"出力ﾌｧｲﾙ名");
  Move(0, 0, 7560, 5160);
  setKeyPreview(true);
  Label1.setCaption(u"出力ﾌｧｲﾙ名は?");
  Label1.Move(120, 120, 3000, 255);
  RichTextBox1.setMultiLine(false);
  RichTextBox1.Move(120, 420, 7200, 375);
  Drive1.Move(120, 960, 3400, 315);
  Dir1.Move(120, 1380, 3400, 2160);
  Label3.setCaption(u"既存ﾌｧｲﾙ");
  Label3.Move(3720, 960, 3000, 255);
  File1.Move(3720, 1260, 3600, 2280);
  chooser.applyPattern();
  Command1.setCaption(u"実行(CR)");
  Command1.Move(120, 3660, 2200, 495);
  Command2.setCaption(u"ｷｬﾝｾﾙ(ESC)");
  Command2.setCancel(true);
  Command2.Move(2520, 3660, 2200, 495);
  Command3.setCaption(u"フォルダ作成(&F)");
  Command3.Move(4920, 3660, 2400, 495);
  Label2.setCaption(u"!!!既存ﾌｧｲﾙ指定の場合､出力記録は既存記録の後に追加されます!!!");
  Label2.setWordWrap(true);
  Label2.Move(120, 4260, 7200, 495);
}

platform::ui::FormSlot<FormHOZON>& formHOZONSlot() {
  static platform::ui::FormSlot<FormHOZON> slot;
  return slot;
}
FormHOZON& formHOZON() {
  return formHOZONSlot()();
}
FormHOZON& outputDialogFor(OutputRequest request) {
  formHOZONSlot().object().request = std::move(request);
  return formHOZON();
}

void resetHozonForm() {
  FormHOZON& dialog = formHOZON();
  for (platform::ui::Control* c : std::initializer_list<platform::ui::Control*>{
           &dialog.Command1, &dialog.Command2, &dialog.Command3, &dialog.Drive1, &dialog.Dir1,
           &dialog.File1})
    c->setEnabled(false);
  dialog.RichTextBox1.setLocked(true);
}

void FormHOZON::readyForName() {
  for (platform::ui::Control* c : std::initializer_list<platform::ui::Control*>{
           &Command1, &Command2, &Command3, &Drive1, &Dir1, &File1})
    c->setEnabled(true);
  RichTextBox1.setLocked(false);
}

void FormHOZON::talkS(Text kind) {
  announceControl(ActiveControl(), kind);
}

// The lists start on the current table's folder (the process's current folder without a table);
// the name box holds that folder, or for a conversion a name proposed from the source file.
void FormHOZON::Form_Load() {
  chooser.focusedList = kDriveList;
  {
    MutedSpeech quietly;
    if (tableIsCurrent()) {
      const StorageState& st = storage();
      chooser.guarded([&] { Dir1.setPath(st.fileDrive + u":" + folderPart(st.filePath)); });
      if (request.naming == OutputNaming::kWholeTable) {
        setNameText(withTrailingBackslash(Dir1.Path()));
        Label2.setCaption(kReplacedNote);
        return;
      }
    }
    setNameText(withTrailingBackslash(Dir1.Path()));
  }
  if (request.naming == OutputNaming::kConverted) {
    proposeConvertedName();
    Label2.setCaption(kReplacedNote);
  } else {
    Label2.setCaption(kAppendedNote);
  }
  chooser.focusedList = kNoList;
}

// The source file's name before its first "." and "_ZOB", after the folder.
void FormHOZON::proposeConvertedName() {
  Text file = request.sourceFile;
  int dot = platform::InStr(file, u".");
  if (dot > 0) file = platform::Left(file, dot - 1);
  setNameText(RichTextBox1.Text() + file + u"_ZOB");
}

// The guide greets a dialog the user can fill in. While a job writes (the name box locked) the
// dialog comes back to the front after each of the job's questions, and says nothing then.
void FormHOZON::Form_Activate() {
  if (RichTextBox1.Locked()) return;
  const SpeechState& sp = speech();
  const int end = static_cast<int>(RichTextBox1.Text().size());
  RichTextBox1.setSelStart(end);
  Text said = sp.talkTag3 + Caption() + sp.talkPause + kActivationGuide;
  announce(said);
  RichTextBox1.setSelStart(end);
}

// The window's frame cancels as Cancel does, and does nothing while a job writes.
void FormHOZON::Form_QueryUnload(int& cancel, int unloadMode) {
  if (unloadMode != platform::ui::unloadMode::kFormControlMenu) return;
  cancel = 1;
  if (Command2.Enabled()) Command2_Click();
}

// The cell and record read-outs of the main window are not offered here.
void FormHOZON::Form_KeyDown(int& keyCode, int& shift) {
  if (commonFormKeyDown(*this, keyCode, shift, speech().talkPause + kHozonKeyGuide,
                        {.cellAndRecord = false, .ownClipboard = true}))
    return;
  runKeys(keys(), KeyStage::kFormDown, {*this, keyCode, shift});
}

// Alt+N and Alt+M that the common keys leave beep; the buttons say themselves again.
std::span<const FormHOZON::Key> FormHOZON::keys() {
  using S = KeyStage;
  using platform::ui::shiftMask::kAlt;
  static const Key rows[] = {
      {S::kFormDown, {'N', kAlt}, nullptr, ends<Beep>},
      {S::kFormDown, {'M', kAlt}, nullptr, ends<Beep>},
      {S::kButtonUp, kSayAgain, nullptr, ends<sayFocusedButton<FormHOZON>>},
  };
  return rows;
}

KeyTableView FormHOZON::keyView() {
  return viewOf("formHOZON", keys());
}

void FormHOZON::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

void FormHOZON::Command1_GotFocus() {
  Command1.setBackColor(kFocusYellow);
  const SpeechState& sp = speech();
  if (sp.speechMode == 0 || !pacingPasses()) return;
  Text said = sp.talkComma + Command1.Caption() + kButtonWord;
  talk(said);
}

void FormHOZON::Command2_GotFocus() {
  const SpeechState& sp = speech();
  Text said = sp.talkComma + Command2.Caption() + kButtonWord;
  talk(said);
}

void FormHOZON::setNameText(const Text& text) {
  SpeechState& sp = speech();
  const int before = sp.textSetByProgram;
  sp.textSetByProgram = 1;
  RichTextBox1.setText(text);
  sp.textSetByProgram = before;
  nameBoxReading.caretLineBefore = getCLineString();
}

Text FormHOZON::getCLineString() const {
  return nameBoxReading.getCLineString();
}

// The first press enters a folder highlighted but not entered, or completes a name without
// ".txt"; a name that ends in it runs the job at once.
void FormHOZON::Command1_Click() {
  const Text highlighted = chooser.highlightedFolder();
  if (highlighted != Dir1.Path()) {
    chooser.guarded([&] { Dir1.setPath(highlighted); });
    return;
  }
  const Text name = RichTextBox1.Text();
  if (lacksFileName(name)) {
    Beep();
    msgOK(u"ファイル名を指定してください", u"ファイル名なし");
    return;
  }
  if (!endsInTxt(name)) {
    Beep();
    setNameText(name + u".txt");
    Text said = RichTextBox1.Text() + speech().talkPause + u"。OKなら再度CRをﾀﾀｲﾃｸﾀﾞｻｲ";
    talk(said);
    return;
  }
  if (takeOutputName()) request.execute();
}

// The name made a full path in the name box; false, told, when it names a file of the current
// table.
bool FormHOZON::takeOutputName() {
  setNameText(outputPathIn(RichTextBox1.Text(), Dir1.Path()));
  if (!namesFileOfCurrentTable(outputOfNameBox())) return true;
  Beep();
  msgOK(u"編集中のﾌｧｲﾙは指定できません", u"確認");
  RichTextBox1.SetFocus();
  return false;
}

// A copy runs: what the opener does then may hand the dialog a new request.
void FormHOZON::Command2_Click() {
  const std::function<void()> cancelled = request.cancelled;
  Unload();
  cancelled();
}

}  // namespace zob
