#include "shell/main_window.h"

#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/sheet_state.h"
#include "sheet/view_common.h"
#include "shell/speech_settings.h"
#include "speech/common_keys.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_lock.h"

namespace zob {
namespace {

constexpr char16_t kMainWindowGuide[] =
    u"ｿﾞﾌﾞペルナのベースWindowです。データ入力テキストボックスに　データを入力して、リターンキーを"
    u"た"
    u"たくと、ぎょう、項目番号で規定された セルに　テキストデータが うわがき　され、次の項目に、か"
    u"きこみ項目が移動します。また  タブ キー "
    u"で　記録番号や、項目番号テキストボックスなどに　フォー"
    u"カスを移動すると　現在の記録番号や　項目番号が　読み上げられます。記録番号や項目番号を書きな"
    u"お"
    u"し、CRキーをたたくと。そのセルに、かきこみセルが、移動します。";

}  // namespace

MainWindow::MainWindow() {
  wireMenuBar();
}

void MainWindow::design() {
  Form1::design();
  designMenuBar();
  setKeyPreview(true);
}

void MainWindow::Form_Load() {
  sheet().inputCharWidth = 136;
}

// The list for looking items up: no target code is set, so Enter hands no number over.
void MainWindow::Form_Activate() {
  mnuW.setEnabled(storage().itemCount == 0);
}

void MainWindow::Form_Resize() {
  giveViewsTheMainWindowsState(WindowState());
}

void MainWindow::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + kMainWindowGuide,
                    {.cellAndRecord = true, .ownClipboard = true});
}

void MainWindow::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

// The record under the cursor is written back first: closing the window is as much an end of
// the editing as Esc, and an edit held only in the page would otherwise be lost. A failure to
// write it is told before the closing words, which leave the user's own clipboard text back.
void MainWindow::Form_QueryUnload(int&, int) {
  writeBackAtEnd();
  if (speech().speechMode == 0) return;
  platform::waitSeconds(speech().talkInterval);
  sayGoodbye();
}

// A settings file that cannot be written costs the saved mode, never the end of the run.
void MainWindow::Form_Unload(int&) {
  closeAllFiles();
  releaseTableLocks();
  writeSpeechSettings();
  closeAllFiles();
  platform::ui::End();
}

platform::ui::FormSlot<Form1>& form1Slot() {
  static platform::ui::FormSlot<Form1> slot{
      []() -> std::unique_ptr<Form1> { return std::make_unique<MainWindow>(); }};
  return slot;
}
Form1& form1() {
  return form1Slot()();
}

}  // namespace zob
