#include "search/form2.h"

#include "files/form_hozon.h"
#include "files/output_jobs.h"
#include "platform/clock/clock.h"
#include "platform/error.h"
#include "search/search_box_speech.h"
#include "search/search_state.h"
#include "search/string_extraction.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "speech/common_keys.h"
#include "speech/frm_ok.h"
#include "speech/muted_speech.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/storage_state.h"

namespace zob {

namespace {

// Ctrl+Shift+A: after the caption and a pause.
constexpr char16_t kForm2Guide[] =
    u"検索文字列を指定して検索ボタンを押すと、検索が開始されます。検索文字列を含む項目が見つかると"
    u"、抽出か、スキップかを聞いてくるので、それぞれのコマンドボタンを押してください。なお、検索対"
    u"象を全項目に広げたり、検出基準を文字列とセルデータが一致した場合に限定したり、英字の大文字小"
    u"文字を区別したり、自動抽出を指定するチェックボックスが用意されています。これらの検索条件の変"
    u"更は、作業途中でも可能です。";

}  // namespace

// The check boxes say their state and give the focus back to the search box, which any other
// key released on them does too; the search button waits before it speaks.
Form2::Form2()
    : Form("Form2"),
      focus_(*this, &Command1, &Text1,
             {
                 {.control = &Text1,
                  .words = [this] { return text1Words(); },
                  .arrival = Arrival::kOwn,
                  .repeat = Repeat::kTextBox},
                 {.control = &Check1,
                  .repeat = Repeat::kSayAgainOrToField,
                  .toggle = Toggle::kSayThenToField},
                 {.control = &Check2,
                  .repeat = Repeat::kSayAgainOrToField,
                  .toggle = Toggle::kSayThenToField},
                 {.control = &Check3,
                  .repeat = Repeat::kSayAgainOrToField,
                  .toggle = Toggle::kSayThenToField},
                 {.control = &Check4,
                  .repeat = Repeat::kSayAgainOrToField,
                  .toggle = Toggle::kSayThenToField},
                 {.control = &Command1,
                  .words = [] { return speech().talkComma + u"検索(CR)コマンドボタン"; },
                  .arrival = Arrival::kPacedBeforePause},
                 {.control = &Command2},
                 {.control = &Command3},
                 {.control = &Command4},
             }) {
  Text1.onGotFocus = [this] { saySearchBoxArrival(Text1.Text()); };
  Text1.onChange = [this] { Text1_Change(); };
  Text1.onKeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [] { closeIfExtractionEnded(skipShownHit()); };
  Command4.onClick = [] { closeIfExtractionEnded(extractShownHit()); };
}

Form2::~Form2() = default;

void Form2::design() {
  setKeyPreview(true);
  setCaption(u"検索文字列を含む記録の抽出");
  Move(0, 0, 6600, 4560);
  Label1.setCaption(u"検索文字列");
  Label1.Move(120, 120, 6000, 255);
  Text1.Move(120, 420, 6000, 375);
  Label2.setCaption(kExtractionOptionsHeading);
  Label2.setWordWrap(true);
  Label2.Move(120, 900, 6000, 735);
  Check1.setCaption(u"現項目のみ検索／全項目を検索");
  Check1.Move(120, 1680, 6000, 255);
  Check2.setCaption(u"検索文字列を含む場合／一致する場合");
  Check2.Move(120, 1980, 6000, 255);
  Check3.setCaption(u"大小文字無区別／区別");
  Check3.Move(120, 2280, 6000, 255);
  Check4.setCaption(u"逐一確認*／自動抽出");
  Check4.Move(120, 2580, 6000, 255);
  Label3.setCaption(u"*逐一確認の場合途中で検索条件を変更出来ます");
  Label3.Move(120, 2880, 6000, 255);
  Label4.Move(120, 3180, 6000, 255);
  Command1.setCaption(u"検索(CR)");
  Command1.setDefault(true);
  Command1.Move(120, 3540, 1455, 495);
  Command2.setCaption(u"終了(ESC)");
  Command2.setCancel(true);
  Command2.Move(1680, 3540, 1455, 495);
  Command3.setCaption(u"SKIP(&N)");
  Command3.setEnabled(false);
  Command3.Move(3240, 3540, 1455, 495);
  Command4.setCaption(u"抽出(CR)");
  Command4.setEnabled(false);
  Command4.Move(4800, 3540, 1455, 495);
}

void Form2::Form_Load() {
  sheet().job = Job::kSearch;
}

void Form2::Form_Activate() {
  Text said = u"検索文字列を含む記録の抽出フォームが開かれました。";
  announce(said);
}

// The job ends with the window, so that the main window's redraws give its cell box the focus
// again; a run still open keeps what it wrote, and a scan that yields stops, since its output is
// gone.
void Form2::Form_Unload(int&) {
  if (search().extractionScanning) speech().stopRequested = true;
  closeExtractionOutput();
  endJobIfOn(Job::kSearch);
}

void Form2::Form_KeyDown(int& keyCode, int& shift) {
  const platform::Text guide = speech().talkPause + kForm2Guide;
  commonFormKeyDown(*this, keyCode, shift, guide, {.cellAndRecord = true, .ownClipboard = true});
}

void Form2::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

void Form2::talkS(Text& kind) {
  focus_.talkS(kind);
}

// What the say-again keys add to the box's text: a pause, the box's label and its kind.
Text Form2::text1Words() const {
  return speech().talkTag2 + speech().talkPause + Label1.Caption() + kTextBoxWord;
}

void Form2::Text1_Change() {
  Text kind = u"記録抽出検索文字列ﾃｷｽﾄﾎﾞｯｸｽ";
  talkS(kind);
}

std::span<const Form2::Key> Form2::keys() {
  static const Key rows[] = {
      {KeyStage::kText1Press,
       {platform::ui::key::kEnter, 0},
       nullptr,
       swallows<&Form2::Text1_Enter>},
  };
  return rows;
}

KeyTableView Form2::keyView() {
  return viewOf("Form2", keys());
}

void Form2::Text1_KeyPress(int& keyAscii) {
  runTypedKey(keys(), KeyStage::kText1Press, *this, keyAscii);
}

void Form2::Text1_Enter() {
  searchBoxEnter(Text1.Text());
}

void Form2::Command1_Click() {
  {
    MutedSpeech quietly;
    FormHOZON& dialog =
        outputDialogFor({.execute = [] { closeIfExtractionEnded(runExtractionFirstPass()); },
                         .cancelled =
                             [] {
                               if (form2Slot().isLoaded()) form2().Text1.SetFocus();
                             }});
    dialog.readyForName();
    dialog.Show();
  }
  platform::waitSeconds(0.5);
}

// While a run is open (the search button is off) the end button ends it; otherwise it closes the
// window.
void Form2::Command2_Click() {
  if (!Command1.Enabled()) {
    closeIfExtractionEnded(endExtractionByButton());
    return;
  }
  Unload();
  refreshSheet(storage().currentItem);
}

platform::ui::FormSlot<Form2>& form2Slot() {
  static platform::ui::FormSlot<Form2> slot;
  return slot;
}

void closeIfExtractionEnded(ExtractionEnd end) {
  if (end == ExtractionEnd::kRunOpen) return;
  form2().Unload();
  formHOZON().Unload();
  showExtractionEnd(end);
}
Form2& form2() {
  return form2Slot()();
}

}  // namespace zob
