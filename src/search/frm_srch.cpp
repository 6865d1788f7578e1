#include "search/frm_srch.h"

#include "platform/clock/clock.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "search/search_box_speech.h"
#include "search/search_state.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/sheet_windows.h"
#include "sheet/status_boxes.h"
#include "speech/common_keys.h"
#include "speech/edit_feedback.h"
#include "speech/edit_phrases.h"
#include "speech/frm_ok.h"
#include "speech/muted_speech.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "speech/text_input_dialog.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::ui::key::kEnter;

constexpr char16_t kItemPrompt[] = u"検索項目番号を入力してください";
constexpr char16_t kEndTitle[] = u"検索終了";

// Ctrl+Shift+A: the caption, "。" and five texts.
constexpr char16_t kSrchGuide[] =
    u"。"
    u"検索文字列テキストﾎﾞｯｸｽに書かれた文字を検索します。大文字小文字を区別して検索するか？等"
    u"、各種のチェックﾎﾞｯｸｽで検索条件を設定して、検索ﾎﾞﾀﾝをおして下さい。検索文字列を見つける"
    u"と、そこで表示がとまり、行、項目番号が読み上げられます。"
    u"検索終わりﾎﾞﾀﾝで、検索されたｾﾙにｶｰｿﾙが移動した状態で、入力画面に戻ります。検索ﾎﾞﾀﾝを押す"
    u"と、再び次の検索がはじまります。また、検索全状態ﾎﾞﾀﾝを押すと、このﾌｫｰﾑがﾛｰﾄﾞされた時のｾﾙ"
    u"位置にｶｰｿﾙが戻されて、検索作業が終了します。"
    u"検索条件を指定するチェックボックスは４種類有ります。ｱﾙﾄﾌﾟﾗｽSでﾌｫｰｶｽのあるチェックﾎﾞｯｸｽの"
    u"キャプションがよまれますが、後で読まれるﾅｲﾖｳｶﾞチエック状態を示します。検索項目指定／全項"
    u"目を指定チエックボックスの場合、全項目を指定、がチエック状態の検索条件です。"
    u"検討する項目テキストの中に検索文字列を含んでいれば、該当とみなすか、テキスト全体が同じで"
    u"なければならないか、現在項目より後方より検索をはじめるか、前方からはじめるか？を指定する"
    u"チエックボックス等があります。すべて後読み項目が、チェックした場合の検索条件です。"
    u"なお、検索項目指定／全項目を検索チェックﾎﾞｯｸｽはﾊｼﾞﾒからチエック状態、すなわち、全項目検"
    u"索指定になっていますが、ノーチエックにした場合、検索項目番号を聞いてくるので、検索する項"
    u"目番号を入力してCRをたたいて下さい。ＣＲのみをたたくと、現在の項目が項目番号としてしてい"
    u"されます。";

}  // namespace

// The window's side of a scan: the options from the check boxes, the record in LabelIX, and a
// yield after which the scan stops when Esc, the cancel button or the close box closed the
// window (which may have been opened again since).
class FrmSRCH::Scan : public ScanHooks {
 public:
  explicit Scan(FrmSRCH& window) : window_(window), loads_(window.loads_) {}

  SearchOptions options() override { return window_.options(); }
  void showRecord(long record, long count) override {
    window_.LabelIX.setCaption(platform::Str(record) + u"/" + platform::CStr(count));
  }
  bool yieldStopRequested() override {
    platform::ui::DoEvents();
    return window_.stopRequest == 1 || !window_.isLoaded() || window_.loads_ != loads_;
  }

 private:
  FrmSRCH& window_;
  int loads_;
};

FrmSRCH::FrmSRCH()
    : Form("frmSRCH"),
      focus_(*this, &Command1, &Text1,
             {
                 {.control = &Text1,
                  .words = [this] { return text1Description(); },
                  .arrival = Arrival::kOwn,
                  .repeat = Repeat::kTextBox},
                 {.control = &Command1},
                 {.control = &Check1, .arrival = Arrival::kSayCheckState},
                 {.control = &Check2, .toggle = Toggle::kSayPaced, .toFieldFirst = true},
                 {.control = &Check3, .toggle = Toggle::kSayPaced, .toFieldFirst = true},
                 {.control = &Check4, .toggle = Toggle::kSayPaced, .toFieldFirst = true},
                 {.control = &Command2},
                 {.control = &Command3},
             }) {
  Text1.onGotFocus = [this] { Text1_GotFocus(); };
  Text1.onChange = [this] { Text1_Change(); };
  Text1.onKeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  // A button taking the focus ends the spoken progress of a scan.
  for (platform::ui::CommandButton* button : {&Command1, &Command2}) {
    button->onGotFocus = [this, button] {
      Timer1.setEnabled(false);
      focus_.arrive(*button);
    };
  }
  Check1.onClick = [this] { Check1_Click(); };
  Check1.onKeyPress = [this](int& keyAscii) { Check1_KeyPress(keyAscii); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
}

void FrmSRCH::design() {
  setCaption(u"文字列の検索");
  Move(0, 0, 6345, 3705);
  setKeyPreview(true);
  Label1.setCaption(u"検索文字列");
  Label1.Move(120, 180, 1215, 255);
  Text1.Move(1440, 120, 3255, 375);
  Command1.setCaption(u"検索");
  Command1.Move(4860, 120, 1335, 375);
  Command1.setDefault(true);
  Frame1.setCaption(u"検索条件ﾃﾞﾌｫﾙﾄ(無印)／ｵﾌﾟｼｮﾝ(印あり)");
  Frame1.Move(120, 600, 4575, 2055);
  struct Option {
    platform::ui::CheckBox& box;
    const char16_t* caption;
  };
  const Option boxes[] = {{Check1, u"検索項目指定／全項目を検索"},
                          {Check2, u"検索文字列を含む場合／一致する場合"},
                          {Check3, u"大小文字無区別／区別"},
                          {Check4, u"記録末へ検索／前へ検索"}};
  int top = 300;
  for (const Option& option : boxes) {
    option.box.setContainer(&Frame1);
    option.box.setCaption(option.caption);
    option.box.Move(120, top, 4335, 375);
    top += 420;
  }
  Check1.setValue(1);
  Label3.setCaption(u"検索項目");
  Label3.Move(4860, 720, 1335, 255);
  Label2.Move(4860, 1020, 1335, 255);
  LabelIX.Move(4860, 1440, 1335, 255);
  Command2.setCaption(u"検索前状態");
  Command2.Move(120, 2820, 2055, 375);
  Command3.setCaption(u"検索終(ESC)");
  Command3.Move(2400, 2820, 2055, 375);
  Command3.setCancel(true);
  Timer1.setInterval(4000);
  Timer1.setEnabled(false);
}

void FrmSRCH::Form_Load() {
  ++loads_;
  if (graphMode) return;
  openRecord = storage().currentRecord;
  openItem = storage().currentItem;
  sheet().job = Job::kSearch;
}

// Every activation, also when a message box over the window closes, makes the buttons usable
// again; while a scan runs the search and back buttons stay off.
void FrmSRCH::Form_Activate() {
  MutedSpeech muted;
  platform::waitSeconds(0.3);
  if (!scanning_) {
    Command1.setEnabled(true);
    Command2.setEnabled(true);
  }
  Command3.setEnabled(true);
  stopRequest = 0;
  Label2.setCaption(Check1.Value() == 1 ? Text(u"全項目") : platform::Str(search().searchItem));
}

// The close box does what the end button does.
void FrmSRCH::Form_QueryUnload(int& cancel, int unloadMode) {
  if (unloadMode != platform::ui::unloadMode::kFormControlMenu) return;
  cancel = 1;
  Command3_Click();
}

void FrmSRCH::Form_Unload(int&) {
  Timer1.setEnabled(false);
  if (!graphMode) sheet().job = Job::kNone;
}

void FrmSRCH::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, kSrchGuide,
                    {.cellAndRecord = true, .ownClipboard = true});
}

void FrmSRCH::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

void FrmSRCH::frm1lock(int& lock) {
  enableMainAndSheet(lock != 1);
}

void FrmSRCH::talkS(Text& kind) {
  focus_.talkS(kind);
}

void FrmSRCH::Command1_Click() {
  if (graphMode) {
    handBack();
  } else {
    startScan();
  }
}

void FrmSRCH::startScan() {
  int lock = 1;
  frm1lock(lock);
  // The scan reloads the page where it stops: what was typed into the record under the cursor
  // goes to the file first.
  writeBackRecord();
  Text wanted = platform::Trim(Text1.Text());
  Command1.setEnabled(false);
  Command2.setEnabled(false);
  if (speech().speechMode != 0) Timer1.setEnabled(true);
  scanning_ = true;
  Scan scan(*this);
  ScanEnd end = scanForString(wanted, search().searchItem, searchStart, scan);
  scanning_ = false;
  switch (end) {
    case ScanEnd::kHit:
      showHit();
      return;
    case ScanEnd::kRoundDone:
      endRound(options());
      return;
    case ScanEnd::kStopped:
      stopRequest = 0;
      lock = 0;
      frm1lock(lock);
      // Opened again while the scan went on, the window's activation left these off.
      if (isLoaded()) {
        Command1.setEnabled(true);
        Command2.setEnabled(true);
      }
      return;
  }
}

void FrmSRCH::showHit() {
  StorageState& st = storage();
  search().foundFlags[0] = 1;
  Timer1.setEnabled(false);
  platform::ui::Beep();
  Command1.setEnabled(true);
  Command2.setEnabled(true);
  Command3.setEnabled(true);
  int lock = 0;
  frm1lock(lock);
  {
    MutedSpeech muted;
    loadPage(storage(), st.currentRecord);
    refreshSheet(st.currentItem);
    updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  }
  Show();
  Text1.SetFocus();
  // Enter pressed the search button from the box, which therefore never lost the focus: its
  // focus handler, which says the hit, has not run.
  if (search().foundFlags[0] == 1 && platform::ui::runtime().focusedControl() == &Text1)
    Text1_GotFocus();
}

// The view stays as it was; the page is loaded around the cursor again all the same, so that
// what is typed next in the main window goes into the record the cursor names. That comes before
// the message: closing it gives the box the focus back, whose words read the cursor's record.
void FrmSRCH::endRound(const SearchOptions& options) {
  Timer1.setEnabled(false);
  loadPage(storage(), storage().currentRecord);
  Text message = options.allItems
                     ? Text(u"全項目について検索しました")
                     : u"項目" + platform::Str(search().searchItem) + u"について検索しました";
  if (!options.backward) {
    msgOK(message + u"ﾘﾀｰﾝｷｰをたたいてください文字列検索ﾌｫｰﾑに戻ります.", kEndTitle);
  } else {
    Text said = message + kEndTitle;
    talk(said);
    msgOK(message, kEndTitle);
  }
  int lock = 0;
  frm1lock(lock);
}

void FrmSRCH::handBack() {
  chosen = {.searched = platform::Trim(Text1.Text()),
            .allItems = Check1.Value() == 1,
            .wholeCell = Check2.Value() == 1,
            .caseMatters = Check3.Value() == 1};
  Unload();
  int lock = 0;
  frm1lock(lock);
}

void FrmSRCH::Command2_Click() {
  Unload();
  if (graphMode) return;
  StorageState& st = storage();
  st.currentRecord = openRecord;
  st.currentItem = openItem;
  loadPage(storage(), st.currentRecord);
  refreshSheet(st.currentItem);
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
}

void FrmSRCH::Command3_Click() {
  stopRequest = 1;
  Unload();
  if (graphMode) return;
  StorageState& st = storage();
  sheet().job = Job::kNone;
  dropRange();
  loadPage(storage(), st.currentRecord);
  MutedSpeech muted;
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  refreshSheet(st.currentItem);
  setMainCaption();
}

void FrmSRCH::Check1_Click() {
  if (Check1.Value() == 1) {
    Text said = u"チェック､" + Check1.Caption();
    talk(said);
    Label2.setCaption(u"全項目");
    Text1.SetFocus();
    return;
  }
  Text said = u"ノーチェック､" + Check1.Caption();
  talk(said);
  for (;;) {
    Text answer = askText(kItemPrompt, kItemPrompt, platform::CStr(storage().currentItem));
    if (answer.empty()) {
      Check1.setValue(1);
      Text1.SetFocus();
      return;
    }
    double item = platform::Val(answer);
    if (item >= 0 && item <= storage().itemCount) {
      search().searchItem = platform::CInt(item);
      Label2.setCaption(platform::Str(search().searchItem));
      Text1.SetFocus();
      return;
    }
    platform::ui::Beep();
  }
}

std::span<const FrmSRCH::Key> FrmSRCH::keys() {
  using S = KeyStage;
  static const Key rows[] = {
      {S::kCheck1Press, {kEnter, 0}, nullptr, ends<&FrmSRCH::Check1_Enter>},
      {S::kText1Press, {kEnter, 0}, nullptr, swallows<&FrmSRCH::Text1_Enter>},
  };
  return rows;
}

KeyTableView FrmSRCH::keyView() {
  return viewOf("frmSRCH", keys());
}

void FrmSRCH::Check1_KeyPress(int& keyAscii) {
  runTypedKey(keys(), KeyStage::kCheck1Press, *this, keyAscii);
}

// Enter says the new state and leaves time to hear it before the box changes (and its Click
// runs).
void FrmSRCH::Check1_Enter() {
  bool checked = Check1.Value() == 1;
  Text said = checked ? u"ﾉｰチェｯｸ" : u"チェｯｸ";
  talkS(said);
  platform::waitSeconds(checked ? 1.2 : 1);
  Check1.setValue(checked ? 0 : 1);
}

void FrmSRCH::Text1_GotFocus() {
  saySearchBoxArrival(Text1.Text(), [] { caretToEnd(); });
}

void FrmSRCH::Text1_Change() {
  Text kind = u"検索文字列ﾃｷｽﾄﾎﾞｯｸｽ";
  talkS(kind);
}

// Enter reaches the box only while the search button is off: it types nothing.
void FrmSRCH::Text1_KeyPress(int& keyAscii) {
  runTypedKey(keys(), KeyStage::kText1Press, *this, keyAscii);
}

void FrmSRCH::Text1_Enter() {
  searchBoxEnter(Text1.Text());
}

void FrmSRCH::Timer1_Timer() {
  Text said = platform::Str(storage().currentRecord) + u"ぎょう検索中";
  talkS(said);
}

// What the search box says on the say-again keys: its kind, the cursor, the cell there and the
// whole record.
Text FrmSRCH::text1Description() const {
  const StorageState& st = storage();
  const Bytes& record = st.recordCache.at(currentSlot(storage()));
  return u"検索文字列ﾃｷｽﾄﾎﾞｯｸｽ.ｹﾝｻｸﾎﾟｲﾝﾀ.ｷﾞｮｳ" + platform::Str(st.currentRecord) + u"ｺｳﾓｸ" +
         platform::Str(st.currentItem) + u"." +
         wholeTextOrBlank(getCellText(storage(), st.currentItem)) + u".ｷﾞｮｳｾﾞﾝﾀｲ." +
         platform::toText(recordData(record));
}

SearchOptions FrmSRCH::options() const {
  return {.allItems = Check1.Value() == 1,
          .wholeCell = Check2.Value() == 1,
          .caseSensitive = Check3.Value() == 1,
          .backward = Check4.Value() == 1};
}

platform::ui::FormSlot<FrmSRCH>& frmSRCHSlot() {
  static platform::ui::FormSlot<FrmSRCH> slot;
  return slot;
}
FrmSRCH& frmSRCH() {
  return frmSRCHSlot()();
}
FrmSRCH& searchWindowFor(bool graphMode) {
  frmSRCHSlot().object().graphMode = graphMode;
  return frmSRCH();
}

GraphSearch askGraphSearch(bool withDirection) {
  FrmSRCH& window = searchWindowFor(true);
  window.chosen = {};
  if (!withDirection) {
    window.Command2.setEnabled(false);
    window.Check4.setEnabled(false);
  }
  window.Show(platform::ui::vbModal);
  return frmSRCHSlot().object().chosen;
}

}  // namespace zob
