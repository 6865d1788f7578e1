#include "shell/start_up.h"

#include <optional>

#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/number/number.h"
#include "platform/text/text.h"
#include "platform/ui/runtime.h"
#include "sheet/form1.h"
#include "sheet/frm_sheet.h"
#include "sheet/open_sequence.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "shell/frm_lunch.h"
#include "shell/speech_settings.h"
#include "speech/frm_ok.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/shell_state.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

constexpr char16_t kSampleBoard[] = u"サンプル試験結果.000";
constexpr char16_t kSampleBoardTemplate[] = u"サンプル試験結果.0__";

// Each run begins with the template's sample scoring board; a missing template or a read-only
// board is no reason to stop.
void copy000() {
  const Text& folder = shell().startFolder;
  try {
    platform::fileSystem().FileCopy(folder + kSampleBoardTemplate, folder + kSampleBoard);
  } catch (const platform::RuntimeError&) {
  }
}

void takeClipboardAsUsers() {
  try {
    speech().savedClipText = platform::ui::Clipboard::GetText();
  } catch (const platform::RuntimeError&) {
  }
}

void readSpeechMode() {
  std::optional<int> mode = readSpeechSettings();
  FrmLunch& lunch = frmLunch();
  if (!mode) {
    speech().speechMode = 2;
    lunch.Check2.setValue(1);
    return;
  }
  speech().speechMode = *mode;
  form1().lblSpeek.setVisible(*mode != 0);
  lunch.Check2.setValue(*mode != 0 ? 1 : 0);
}

void placeWindows() {
  Form1& main = form1();
  main.setTop(0);
  main.setLeft(0);
  frmSHEET().setTop(main.Top() + main.Height());
  frmSHEET().setLeft(0);
}

void setDefaults() {
  StorageState& st = storage();
  st.recordLength = 256;
  st.blankRecord = Bytes(kRecordDataBytes, ' ');
  st.slashRecord = Bytes(kRecordDataBytes, '/');
  SheetState& sh = sheet();
  sh.allItemsInput = 1;
  st.pageSize = 20;
  sh.inputLimit = 0;
  sh.rangeKind = kNoRange;
  sh.charWidthUnit = platform::CLng(frmSHEET().TextWidth(u"012345678901234567890") / 21);
  sh.lineHeight = platform::CLng(frmSHEET().TextHeight(u"0"));
  SpeechState& sp = speech();
  sp.talkTag0 = sp.talkTag1 = sp.talkTag2 = sp.talkTag3 = sp.talkTag5 = u"";
  sp.talkPause = u"。";
  sp.talkComma = u"､";
  sh.alwaysShownItem = -1;
  sp.talkInterval = 0.2;
}

// The start-up form of the open sequence, after the table's files were opened: the main
// window shows the table and the cell box takes the focus.
void showOpenedTable() {
  sheet().cellText = recordCount(storage(), kTableFile) > 0 ? getWorkItem1(storage(), 0) : Text();
  setMainCaption();
  updateStatusBoxes(storage().currentRecord, storage().currentItem, u"");
  showInputLabels();
  frmSHEET().Show();
  setSpeechMenuMarks();
  storage().pageTop = 1;
  refreshSheet(storage().currentItem);
  form1().txtinputbox.SetFocus();
}

// Opens the table; false after the failure was told. A table that did not open is not named as
// the current one afterwards: nothing would read its path out or try to open it again.
bool openTable(const TableName& name) {
  StorageState& st = storage();
  st.filePath = name.path;
  st.fileDrive = name.drive;
  auto failed = [&st] {
    st.filePath.clear();
    st.fileDrive.clear();
    return false;
  };
  try {
    if (openTableModel(storage(), name.path, name.drive).failed()) return failed();
  } catch (const platform::RuntimeError& failure) {
    platform::fileSystem().Close(kTableFile);  // whatever failed, no half-opened table stays
    msgOK(dataFileRefusal(name.path, failure), u"");
    return failed();
  }
  showOpenedTable();
  tellJournalsLeft();
  return true;
}

// A table that does not open leaves the speech mode the user chose: falling back to the silent
// mode of the process start would leave a user who cannot see the screen with no speech, now and
// (through the settings file written at exit) at every later start.
void openCommandLineTable() {
  form1().Show();
  Text argument = platform::Trim(shell().commandLine);
  TableName name;
  if (!resolveTableName(argument, shell().startFolder, name)) {
    msgOK(u"コマンドラインが異常です", argument);
    platform::ui::End();
  }
  if (!openTable(name)) setSpeechMenuMarks();
}

}  // namespace

bool resolveTableName(const Text& trimmedArgument, const Text& startFolder, TableName& name) {
  Text a = trimmedArgument;
  if (platform::InStr(a, u":") == 0) {
    size_t first = a.find_first_not_of(u'\\');
    a = startFolder + (first == Text::npos ? Text() : a.substr(first));
  }
  int colon = platform::InStr(a, u":");
  if (colon <= 1) return false;
  name.drive = platform::Mid(a, colon - 1, 1);
  name.path = platform::Mid(a, colon + 1);
  return true;
}

void FrmLunch::Form_Load() {
  SpeechState& sp = speech();
  sp.speechEndMark = kSpeechEndMark;
  takeClipboardAsUsers();
  sp.speechMode = 0;
  shell().startFolder = withTrailingBackslash(platform::fileSystem().CurDir());
  copy000();
  readSpeechMode();
  placeWindows();
  setDefaults();
  if (shell().commandLine.empty()) {
    setSpeechMenuMarks();
    return;
  }
  openCommandLineTable();
}

namespace {

// The session's end closes the program as its main window's frame does: the table's window
// writes the record under the cursor back, keeps the settings and puts the user's clipboard text
// back; the start screen, before any table is open, only puts the clipboard text back.
void closeAtSessionEnd() {
  platform::ui::Form* main = nullptr;
  if (frmLunchSlot().isLoaded()) {
    main = &frmLunchSlot().object();
  } else if (form1Slot().isLoaded()) {
    main = &form1Slot().object();
  }
  if (!main) {
    sayGoodbye();
    return;
  }
  platform::ui::runtime().dispatch({.kind = platform::host::InputEvent::Kind::Close, .form = main});
}

}  // namespace

void startSystem(const Text& commandLine) {
  reportFailuresByMessage();
  platform::ui::runtime().setEndRequestSteps(closeAtSessionEnd);
  platform::ui::runtime().setBeforeInputWait(sayHeldWords);
  shell().commandLine = commandLine;
  FrmLunch& lunch = frmLunchSlot().object();
  lunch.Load();
  // With a table named the start screen is closed before the main window takes over, unseen.
  if (commandLine.empty()) {
    lunch.Show();
  } else {
    lunch.Unload();
  }
}

}  // namespace zob
