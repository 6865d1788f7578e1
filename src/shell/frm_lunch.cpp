/*
 * Runs the start screen, from which the user begins a new table, opens an existing one, opens a
 * model or sample table, or ends the run. The constructor ties buttons, pictures, labels and menu
 * items to a few shared handlers, and design() lays them out. Key presses pass through the one
 * table in keys(), where a stage tells which event a row belongs to. The reading mode in the
 * shared speech state and the reading checkbox must agree, and the handlers that change one bring
 * the other along. Form_Activate sets the start folder from which model files and the help text
 * are read.
 */
#include "shell/frm_lunch.h"

#include "design/frm_design.h"
#include "files/frm_disk.h"
#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "sheet/form1.h"
#include "sheet/open_sequence.h"
#include "shell/model_tables.h"
#include "speech/common_keys.h"
#include "speech/form_keys.h"
#include "speech/frm_ok.h"
#include "speech/muted_speech.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/shell_state.h"
#include "storage/text_utilities.h"
#include "viewers/frm_help.h"

namespace zob {
namespace {

using platform::ui::key::kEnter;
using platform::ui::shiftMask::kCtrl;

constexpr long kUnfocusedGrey = 0xC0C0C0;
// The white is also a state: labelClick reads a label's back colour to learn whether its picture
// has the focus. The two colours must therefore differ, and the label must be coloured together
// with its picture.
constexpr long kFocusedWhite = 0xFFFFFF;
constexpr int kWelcomeMilliseconds = 4000;
constexpr int kF11 = 122;

constexpr char16_t kWelcome[] =
    u"zobペルナは、1行254文字を任意の項目に区切り、項目単位にテキストデータを管理、編集するプログ"
    u"ラムです。いま、スタート画面が表示されています。画面上には押しボタンなどをなぞらえた図形が表"
    u"示されています。ボタンの上にはメニューが字で示されています。タブキーを押すとメニュー項目が移"
    u"動し、読み上げられます。リターンキーを叩くと、そのメニューを選択したことになりメニューが実行"
    u"されます。今までに作ったファイルを指定するメニューや、新規にファイルを作成するメニューと同時"
    u"に、アドレス帖や集計表など、あらかじめ項目区切りを設定したファイルを選択するメニューも並んで"
    u"います。これらのメニューを選択すると、すぐに編集、閲覧画面が開かれます。編集画面では、左右の"
    u"矢印キーを操作すると書き込み項目が移動し、項目のデータと項目名が案内されます。書き込みたい事"
    u"を入力しリターンキーをたたいてください、項目データがうわがき記入され、次の項目に書き込み項目"
    u"が移動します。上下矢印記号で行が移動し、行番号が案内されます。メニューバーを開いて別の名前で"
    u"保存すると、別の名前でも保存できます。終わるときはエスケープキーを叩きます。保存操作は必要あ"
    u"りません。行が変わるたびに、ディスクに保存されます。操作でわからないときは、コントロール+shi"
    u"ft+Sやコントロール+shift+Aなどをを押すと、音声案内が繰り返されます。タブキーを何度か押してく"
    u"ださい、案内されたメニューを選択したい場合は、そこでリターンキーを叩いてください。またctrl+"
    u"キー操作も今試してください。コントロール+SHIFT+Aキーでこの案内が繰り返されます。";

constexpr char16_t kCheckGuide[] =
    u"　。なお、ｴﾌ11ｷｰで音声ﾖﾐｱｹﾞ状態になります.ｺﾝﾄﾛｰﾙﾌﾟﾗｽ､ｴﾌ12ｷｰでﾖﾐｱｹﾞｵﾌ　ﾆﾅﾘﾏｽ.ﾏﾀ､ｺﾝﾄﾛｰﾙﾌﾟﾗｽｴﾌ1"
    u"1ﾃﾞ､編集画面で､ｷﾞｮｳとｺｳﾓｸﾒｲをつけてデータヨミアゲが行われます";

constexpr char16_t kModelMissing[] =
    u"モデルファイルがインストールされてないなどの理由で、モデルファイルが開けません";
constexpr char16_t kSampleMissing[] =
    u"サンプルファイルが削除されたなどの理由で、サンプルファイルが開けません";
constexpr char16_t kHelpFile[] = u"zobペルナについて.txt";
constexpr int kAddressSample = 100;  // the first sample; the models come before it
constexpr int kTestResultsSample = 101;

// Lines of a guide box.
Text lines(std::initializer_list<const char16_t*> parts) {
  // The line break goes in front of a part, and only once there is text, so two parts give one
  // break between them and none at either end.
  Text text;
  for (const char16_t* part : parts) text += (text.empty() ? u"" : u"\r\n") + Text(part);
  return text;
}

}  // namespace

// Each entry of models_ holds a picture, its label and the model code. The order of the entries is
// the order on the screen, for design() places them by index, while the code decides which table
// opens: the first place holds code 6, the last code 1.
FrmLunch::FrmLunch()
    : Form("FrmLunch"), models_{{&Picture6, &Label10, 6}, {&Picture3, &Label7, 3},
                                {&Picture4, &Label8, 4},  {&Picture5, &Label9, 5},
                                {&Picture2, &Label6, 2},  {&Picture1, &Label3, 1}} {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command2.onGotFocus = [this] { buttonGotFocus(Command2, Text2, true); };
  Command1.onGotFocus = [this] { buttonGotFocus(Command1, Text1, false); };
  Command3.onGotFocus = [this] { buttonGotFocus(Command3, Text3, false); };
  // The pointers are copied into the handlers by the init captures, because the loop's own
  // variables are gone when an event arrives.
  for (auto [button, guide] :
       {std::pair{&Command1, &Text1}, std::pair{&Command2, &Text2}, std::pair{&Command3, &Text3}}) {
    button->onLostFocus = [g = guide] { g->setVisible(false); };
    button->onKeyPress = [this](int& keyAscii) { buttonKeyPress(keyAscii); };
    button->onKeyUp = [this, b = button](int& keyCode, int& shift) {
      buttonKeyUp(*b, keyCode, shift);
    };
  }
  for (const ModelButton& model : models_) {
    // The handlers keep this pointer into models_ as long as the form lives, so the entries must
    // not move after construction.
    const ModelButton* m = &model;
    m->picture->onGotFocus = [this, m] { pictureGotFocus(*m); };
    m->picture->onLostFocus = [this, m] { pictureLostFocus(*m); };
    m->picture->onClick = [this, m] { openModel(m->code); };
    m->picture->onKeyUp = [this, m](int& keyCode, int& shift) { pictureKeyUp(*m, keyCode, shift); };
    m->label->onClick = [this, m] { labelClick(*m); };
  }
  Check2.onGotFocus = [this] { Check2_GotFocus(); };
  Check2.onLostFocus = [this] { Text4.setVisible(false); };
  Check2.onClick = [this] { Check2_Click(); };
  Check2.onKeyPress = [this](int& keyAscii) { Check2_KeyPress(keyAscii); };
  Check2.onKeyUp = [this](int& keyCode, int& shift) { Check2_KeyUp(keyCode, shift); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
  mnuSINKI.onClick = [this] { Command1_Click(); };
  mnuKiSON.onClick = [this] { Command2_Click(); };
  mnuSYURYOU.onClick = [this] { Command3_Click(); };
  // The menu uses the same codes as the pictures, so mnuG1 and Picture6 both open model 6 through
  // openModel.
  for (auto [menu, code] : {std::pair{&mnuKAKEI, 1}, std::pair{&mnuad, 2}, std::pair{&mnuS10, 3},
                            std::pair{&mnuS50, 4}, std::pair{&mnuS100, 5}, std::pair{&mnuG1, 6}}) {
    menu->onClick = [this, c = code] { openModel(c); };
  }
  mnuE1.onClick = [this] { openModel(kAddressSample); };
  mnuE2.onClick = [this] { openModel(kTestResultsSample); };
  mnuH.onClick = [this] { mnuH_Click(); };
}

void FrmLunch::design() {
  setCaption(u"ようこそzobペルナ");
  Move(0, 0, 9600, 8160);
  // With key preview the form receives keys whichever control has the focus, which the F11 and F12
  // rows of the form stage depend on.
  setKeyPreview(true);
  Label1.setCaption(u"zobペルナ");
  Label1.setFontSize(24);
  Label1.Move(240, 120, 4200, 600);
  Label2.setCaption(u"音声案内付きﾃｷｽﾄﾃﾞｰﾀ管理・編集・集計ｿﾌﾄ");
  Label2.Move(240, 780, 5040, 300);
  Label5.setCaption(u"（ClipBoard対応版 Ve.r2.00）");
  Label5.Move(240, 1080, 5040, 300);
  Command2.setCaption(u"既存ファイル(N)");
  Command2.Move(240, 1560, 2400, 600);
  Command1.setCaption(u"新規作成(Y)");
  Command1.Move(2880, 1560, 2400, 600);
  // Three pictures to a row: index 4 gives column 1 and row 1, so left is 240 + 3120 = 3360 and
  // top is 2400 + 2040 = 4440. The label starts 60 below the picture's lower edge. The bound 6 has
  // to match the number of entries in models_.
  for (int i = 0; i < 6; ++i) {
    const ModelButton& m = models_[i];
    const int left = 240 + (i % 3) * 3120;
    const int top = 2400 + (i / 3) * 2040;
    m.picture->Move(left, top, 2880, 1440);
    m.picture->setBackColor(kUnfocusedGrey);
    // The caption is taken from the model's table entry, so every code in models_ needs one.
    m.label->setCaption(modelTable(m.code)->caption);
    m.label->Move(left, top + 1500, 2880, 300);
    m.label->setBackColor(kUnfocusedGrey);
  }
  Check2.setCaption(u"読み上げ機能を使う");
  Check2.setValue(1);  // reading on unless the settings file says otherwise
  Check2.Move(240, 6540, 3000, 360);
  Command3.setCaption(u"終了(ESC)");
  // As the cancel button it is also pressed by Esc, whichever control has the focus.
  Command3.setCancel(true);
  Command3.Move(6960, 6480, 2400, 600);
  Text1.setText(lines({u"新規作成です！！", u"リターンキーを叩", u"いてください", u"↓"}));
  Text2.setText(lines({u"リターンキーを叩くと", u"既存ファイルを閲覧編集",
                       u"できます。サンプルファイルを試してください。", u"タブキーでメニューが移",
                       u"動します", u"↓"}));
  Text3.setText(lines({u"終了します！！", u"↓"}));
  Text4.setText(lines({u"Vで音声案内が行われます。", u"書き込みセルが移動したときや",
                       u"CTRL+ALT+AやCTRL+ALT+Sなどで音声案内が行われます。",
                       u"*音声案内のためにはクリップボ", u"ードを読むソフトが必要です。",
                       u"*ただし、ノーチェックの場合の方", u"が動作は速いです。", u"　↓"}));
  // The guide boxes lie beside their controls, over the pictures, which cannot have the focus
  // while a guide shows.
  Text1.Move(5520, 120, 3840, 2040);
  Text2.Move(5520, 120, 3840, 2040);
  Text3.Move(4440, 6420, 2400, 720);
  Text4.Move(240, 4440, 5040, 2040);
  // The guides start hidden and stay out of the Tab round; the focus handlers of their controls
  // show and hide them.
  for (platform::ui::TextBox* guide : {&Text1, &Text2, &Text3, &Text4}) {
    guide->setMultiLine(true);
    guide->setVisible(false);
    guide->setTabStop(false);
  }
  Timer1.setInterval(kWelcomeMilliseconds);
  // Off until Form_Activate starts it, so the delay counts from the moment the screen is active.
  Timer1.setEnabled(false);
  mnuF.setCaption(u"ファイル");
  mnuSINKI.setCaption(u"新規作成");
  mnuKiSON.setCaption(u"既存ファイル");
  mnuSYURYOU.setCaption(u"終了");
  mnuKISEI.setCaption(u"モデルファイル");
  mnuKAKEI.setCaption(u"家計簿");
  mnuad.setCaption(u"アドレス帖");
  mnuS10.setCaption(u"20バイト10項目集計表");
  mnuS50.setCaption(u"4バイト50項目集計表");
  mnuS100.setCaption(u"2バイト100項目集計表");
  mnuG1.setCaption(u"1行40バイト原稿用紙");
  mnuK.setCaption(u"記入済みファイル例");
  mnuE1.setCaption(u"サンプル住所録");
  mnuE2.setCaption(u"サンプル試験結果");
  mnuH.setCaption(u"ヘルプ");
}

// The focused control is looked up here and not passed in, so a caller must run while the control
// it speaks about has the focus.
void FrmLunch::talkS(Text kind) {
  announceControl(ActiveControl(), kind);
}

Text FrmLunch::spokenGuide() const {
  const SpeechState& sp = speech();
  return sp.talkTag3 + Caption() + sp.talkPause + welcomeText;
}

// The welcome is said once, 4 seconds after each activation (also when a message box over the
// screen has closed).
void FrmLunch::Form_Activate() {
  MutedSpeech quietly;
  // File names are appended directly to this folder by fopen and mnuH_Click, hence the trailing
  // backslash.
  shell().startFolder = withTrailingBackslash(platform::fileSystem().CurDir());
  welcomeText = kWelcome;
  Timer1.setEnabled(true);
}

void FrmLunch::Timer1_Timer() {
  // The mode is tested when the timer fires: reading turned off during the delay silences the
  // welcome, but the tick still counts.
  if (speech().speechMode != 0) talkS(spokenGuide());
  ++welcomeTicks;
  // The count is not set back here, so once it is above 0 every tick stops the timer, and each
  // activation that starts it again gets a single one.
  if (welcomeTicks > 0) Timer1.setEnabled(false);
}

// The window frame ends the run as the end button does.
void FrmLunch::Form_QueryUnload(int&, int unloadMode) {
  // The test for the frame matters because the Unload calls of Command1_Click and Command2_Click
  // also pass through here and must let the run go on.
  if (unloadMode == platform::ui::unloadMode::kFormControlMenu) endRun();
}

void FrmLunch::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + welcomeText,
                    {.cellAndRecord = false});
}

// F11 reads the data only, Ctrl+F11 with the record and item numbers, Ctrl+F12 stops reading.
// The reading menu's always-shown item stays as start-up set it. On a button, Y makes a new
// table and N opens one, in either case. Enter on a model picture opens the model once the key is
// released, so that no part of the key reaches the main window that takes the focus.
std::span<const FrmLunch::Key> FrmLunch::keys() {
  using S = KeyStage;
  using F = FrmLunch;
  namespace key = platform::ui::key;
  // Static because the returned span only refers to the rows. One key may stand in several rows
  // when the stage or the shift state differs: kSayAgain has three rows, one each for the buttons,
  // the pictures and the checkbox.
  static const Key rows[] = {
      {S::kFormUp, {kF11, 0}, nullptr, ends<&F::turnReadingOn, 1>},
      {S::kFormUp, {kF11, kCtrl}, nullptr, ends<&F::turnReadingOn, 2>},
      {S::kFormUp, {key::kF12, kCtrl}, nullptr, ends<&F::turnReadingOff>},
      {S::kButtonPress, kLetterKey<'Y'>, nullptr, ends<&F::Command1_Click>},
      {S::kButtonPress, kLetterKey<'N'>, nullptr, ends<&F::Command2_Click>},
      {S::kButtonUp, kSayAgain, nullptr, saysButton},
      {S::kPictureUp, {kEnter, 0}, nullptr, opensModel},
      {S::kPictureUp, kSayAgain, nullptr, saysPicture},
      {S::kCheck2Press, {kEnter, 0}, nullptr, ends<&F::toggleCheck2>},
      {S::kCheck2Up, kSayAgain, nullptr, ends<&F::sayCheck2Guide>},
  };
  return rows;
}

KeyTableView FrmLunch::keyView() {
  return viewOf("frmLunch", keys());
}

void FrmLunch::Form_KeyUp(int& keyCode, int& shift) {
  runKeys(keys(), KeyStage::kFormUp, {*this, keyCode, shift});
}

// Mode 1 reads the data only, mode 2 with record and item numbers.
void FrmLunch::turnReadingOn(int mode) {
  // The mode is set before the box, since setting the box runs Check2_Click. With reading off, F11
  // sets mode 1, then the box is checked and the handler finds both in agreement. In the other
  // order it would see mode 0, choose mode 2 and speak on its own.
  setReadingMode(mode);
  Check2.setValue(1);
  platform::waitSeconds(0.2);
  Text said = mode == 1 ? u"データのみﾖﾐｱｹﾞﾁｪｯｸ。ヨミアゲ機能を使うチェック"
                        : u"ｷﾞｮｳ､ｺｳﾓｸﾊﾞﾝｺﾞｳﾂｷﾖﾐｱｹﾞﾁｪｯｸ、。ヨミアげ機能を使うチェック";
  announce(said);
}

void FrmLunch::turnReadingOff() {
  platform::waitSeconds(speech().talkInterval);
  Text said = u"ﾖﾐｱｹﾞｵﾌ。";
  announce(said);
  platform::waitSeconds(1);
  // The mode is still on here, so Check2_Click sees the disagreement, says the new state if the
  // pacing allows, and sets mode 0 itself. The call below settles the mode also when the box was
  // already clear.
  Check2.setValue(0);
  setReadingMode(0);
}

void FrmLunch::setReadingMode(int mode) {
  // The state, the main window's lblSpeek and the mark made by markReadingMode change together, so
  // a change of mode belongs here. Check2 is left to the callers.
  speech().speechMode = mode;
  form1().lblSpeek.setVisible(mode != 0);
  markReadingMode(mode);
}

// The existing-file button shows its guide box before it speaks, the other two after.
void FrmLunch::buttonGotFocus(platform::ui::CommandButton& button, platform::ui::TextBox& guide,
                              bool guideFirst) {
  if (guideFirst) guide.setVisible(true);
  const SpeechState& sp = speech();
  if (sp.speechMode != 0) {
    platform::waitSeconds(sp.talkInterval);
    Text said = button.Caption() + sp.talkComma + u"ｺﾏﾝﾄﾞぼたん";
    announce(said);
  }
  // Reached with reading off as well, where the guide appears without any wait or speech.
  guide.setVisible(true);
}

void FrmLunch::buttonKeyPress(int& keyAscii) {
  runTypedKey(keys(), KeyStage::kButtonPress, *this, keyAscii);
}

void FrmLunch::buttonKeyUp(platform::ui::CommandButton& button, int& keyCode, int& shift) {
  // The button travels in the press because saysButton needs its caption; the rows of the other
  // stages get no button.
  runKeys(keys(), KeyStage::kButtonUp, {*this, keyCode, shift, &button});
}

bool FrmLunch::saysButton(const Press& press) {
  Text said = press.button->Caption() + speech().talkComma + u"コマンドﾎﾞﾀﾝ";
  announce(said);
  return true;
}

void FrmLunch::sayPicture(const ModelButton& model) {
  talkS(model.label->Caption() + u" ピクチャーボックス." + u" リターンまたはクリックで実行します");
}

void FrmLunch::pictureGotFocus(const ModelButton& model) {
  model.picture->setBackColor(kFocusedWhite);
  model.label->setBackColor(kFocusedWhite);
  sayPicture(model);
}

void FrmLunch::pictureLostFocus(const ModelButton& model) {
  model.picture->setBackColor(kUnfocusedGrey);
  model.label->setBackColor(kUnfocusedGrey);
}

void FrmLunch::pictureKeyUp(const ModelButton& model, int& keyCode, int& shift) {
  // The null stands in the button's place; only this stage fills in the model, so opensModel and
  // saysPicture may serve no other.
  runKeys(keys(), KeyStage::kPictureUp, {*this, keyCode, shift, nullptr, &model});
}

bool FrmLunch::opensModel(const Press& press) {
  press.form.openModel(press.model->code);
  return true;
}

bool FrmLunch::saysPicture(const Press& press) {
  press.form.sayPicture(*press.model);
  return true;
}

// A label under the focused picture opens its model; any other sends the focus to its picture.
void FrmLunch::labelClick(const ModelButton& model) {
  if (model.label->BackColor() == kFocusedWhite) {
    openModel(model.code);
  } else {
    model.picture->SetFocus();
  }
}

Text FrmLunch::checkStateWords() const {
  const SpeechState& sp = speech();
  return sp.talkTag2 + (Check2.Value() == 1 ? u"チェック" : u"ノーチェック") + sp.talkComma +
         Check2.Caption() + u"ﾁｪｯｸﾎﾞｯｸｽ" + sp.speechEndMark;
}

void FrmLunch::sayCheckState() {
  if (speech().speechMode == 0 || !pacingPasses()) return;
  Text said = checkStateWords();
  talk(said);
}

void FrmLunch::Check2_GotFocus() {
  Text4.setVisible(true);
  talkS(u"ﾁｪｯｸﾎﾞｯｸｽ");
}

// The box says its state; when it now disagrees with the reading mode the user changed it, and
// the mode follows (checked: with record and item numbers). Code that sets the box has set the
// mode first, or sets it right after.
void FrmLunch::Check2_Click() {
  // Said under the old mode on purpose of order: when the user clears the box, reading is still on
  // and the state is heard before it stops. When the user checks it, this call is silent, and the
  // words follow below once mode 2 is set.
  sayCheckState();
  const bool checked = Check2.Value() == 1;
  if (checked == (speech().speechMode != 0)) return;
  setReadingMode(checked ? 2 : 0);
  if (!checked) return;
  Text said = checkStateWords();  // said again, whatever the pacing
  talk(said);
}

void FrmLunch::Check2_KeyPress(int& keyAscii) {
  runTypedKey(keys(), KeyStage::kCheck2Press, *this, keyAscii);
}

void FrmLunch::toggleCheck2() {
  // Only the box is changed; the reading mode follows through Check2_Click.
  Check2.setValue(Check2.Value() == 1 ? 0 : 1);
}

void FrmLunch::Check2_KeyUp(int& keyCode, int& shift) {
  runKeys(keys(), KeyStage::kCheck2Up, {*this, keyCode, shift});
}

void FrmLunch::sayCheck2Guide() {
  talkS(u"ﾁｪｯｸﾎﾞｯｸｽ" + Text(kCheckGuide));
}

// A new table: the main window with the table design form over it.
void FrmLunch::Command1_Click() {
  // Nothing after the unload touches this form's members. Text3 is given the focus last, once its
  // window is shown.
  Unload();
  form1().Show();
  FrmDESIGN& designForm = designWindowFor(DesignPurpose::kNewTable);
  designForm.Show();
  designForm.Text3.SetFocus();
}

// An existing file: the table open dialog, with no job yet (open a table).
void FrmLunch::Command2_Click() {
  Unload();
  openDialogFor(Job::kNone).Show();
}

void FrmLunch::Command3_Click() {
  endRun();
}

// The end from the start screen: no table was opened, so nothing is written, the settings file
// included.
void FrmLunch::endRun() {
  // The end button, its menu item and the window frame all come here, so the goodbye is said
  // whichever way is used.
  platform::waitSeconds(speech().talkInterval);
  sayGoodbye();
  platform::ui::End();
}

void FrmLunch::openModel(int code) {
  Text result;
  fopen(code, result);
  // An empty result also covers a code without a table entry, and an open that failed after the
  // model was found; neither shows this message.
  if (!result.empty()) {
    msgOK(code < kAddressSample ? kModelMissing : kSampleMissing, u"ファイル読み込みエラー");
  }
}

void FrmLunch::fopen(int code, Text& result) {
  result.clear();
  const ModelTable* model = modelTable(code);
  if (!model) return;
  const Text& folder = shell().startFolder;
  platform::FileSystem& fs = platform::fileSystem();
  int probe = fs.FreeFile();
  try {
    // Opening for input fails when the file does not exist, and that failure is what triggers
    // restoring the model. The name is the data file's with a k in front; when it opens, nothing
    // is restored.
    fs.Open(folder + u"k" + model->dataFile, platform::OpenMode::kInput, probe);
    fs.Close(probe);
  } catch (const platform::RuntimeError&) {
    if (!restoreModelTable(*model, folder)) {
      result = u"雛型なし";
      return;
    }
  }
  const Text dataFile = folder + model->dataFile;
  // The path is split at the drive's colon: for C:\data\a.dat the colon is at 2, so the dialog
  // routine gets \data\a.dat and the drive C. The start folder therefore has to begin with a drive
  // letter.
  const int colon = platform::InStr(dataFile, u":");
  try {
    if (openTableFromDialog(platform::Mid(dataFile, colon + 1), platform::Left(dataFile, colon - 1),
                            {.callerWindow = this})
            .failed()) {
      // A failure that is returned only beeps and the screen can be used further, while a thrown
      // one, caught below, shows a message and ends the run.
      platform::ui::Beep();
    }
  } catch (const platform::RuntimeError&) {
    msgOK(u"異常", u"");
    platform::ui::End();
  }
}

void FrmLunch::mnuH_Click() {
  try {
    FrmHelp& help = frmHelp();
    // The text is loaded before the window is shown, so a file that cannot be read never leaves an
    // empty help window on the screen.
    help.RichTextBox1.LoadFile(shell().startFolder + kHelpFile);
    help.setCaption(kHelpFile);
    help.Show();
  } catch (const platform::RuntimeError&) {
    // The loaded test is needed because the error may come before the form is loaded, and asking
    // the slot does not load it.
    if (frmHelpSlot().isLoaded()) frmHelpSlot().object().Unload();
  }
}

// The slot is created at the first call and kept for the rest of the run. Code that only wants to
// ask whether the screen is loaded takes the slot, not the form.
platform::ui::FormSlot<FrmLunch>& frmLunchSlot() {
  static platform::ui::FormSlot<FrmLunch> slot;
  return slot;
}
FrmLunch& frmLunch() {
  return frmLunchSlot()();
}

}  // namespace zob
