// The menu's commands that open a text: the help texts in the help viewer, the results file in its
// viewer, and the whole of a table without items as plain text in the word editor.

#include "platform/error.h"
#include "platform/ui/runtime.h"
#include "sheet/cursor.h"
#include "shell/main_window.h"
#include "speech/frm_doe.h"
#include "speech/frm_ok.h"
#include "speech/job_progress.h"
#include "speech/muted_speech.h"
#include "speech/question_dialogs.h"
#include "speech/speech_state.h"
#include "storage/shell_state.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"
#include "viewers/frm_help.h"
#include "viewers/frm_kekf.h"
#include "viewers/frm_kekka.h"
#include "viewers/frm_word.h"

namespace zob {
namespace {

// A help text of the start folder in the help viewer, captioned with the name it is known by.
// One help item sets the caption before the load, the others after it. A text that cannot be
// loaded leaves the viewer unshown and is not told.
void showHelpText(const char16_t* file, const char16_t* caption, bool captionFirst = false) {
  try {
    FrmHelp& viewer = frmHelp();
    if (captionFirst) viewer.setCaption(caption);
    viewer.RichTextBox1.LoadFile(shell().startFolder + file);
    if (!captionFirst) viewer.setCaption(caption);
    viewer.Show();
  } catch (const platform::RuntimeError&) {
  }
}

}  // namespace

void MainWindow::menuGENERAL_Click() {
  showHelpText(u"zobペルナについて.txt", u"zobペルナについて.txt");
}

void MainWindow::mnuWRITE_Click() {
  showHelpText(u"ﾃｷｽﾄﾃﾞｰﾀの記入の仕方.txt", u"ﾃｷｽﾄﾃﾞｰﾀの記入のしかた.txt", true);
}

void MainWindow::mnuGUIDE_Click() {
  showHelpText(u"音声案内について.txt", u"音声案内について.txt");
}

void MainWindow::mnuREDME_Click() {
  showHelpText(u"readme.txt", u"ReadMe.txt");
}

void MainWindow::mnuSETU_Click() {
  showHelpText(u"コードファイルを利用した置換機能について.txt",
               u"コードファイルを利用した置換機能について.txt");
}

void MainWindow::mnuOSETU_Click() {
  showHelpText(u"他ファイルを参照して記録を並べ替える機能について.txt",
               u"他ファイルを参照して記録を並べ替える機能について.txt");
}

// Silent from start to end, the question and the folder dialog included.
void MainWindow::mnuKEKKA_Click() {
  MutedSpeech muted;
  try {
    FrmKEKKA& viewer = frmKEKKA();
    viewer.Show();
    viewer.Text1.setText(shell().startFolder + u"KEKKA.txt");
    viewer.RichTextBox1.LoadFile(viewer.Text1.Text());
    viewer.RichTextBox1.SetFocus();
  } catch (const platform::RuntimeError&) {
    bool otherFolder =
        askOkCancel(
            u"zobペルナのあるフォルダにはKEKKA.TXTがありません。OKで別のフォルダを指定できます",
            u"KEKKA.TXTない") == kAnswerOk;
    if (frmKEKKASlot().isLoaded()) frmKEKKASlot().object().Unload();
    if (otherFolder) {
      frmKEKKA().Show();
      frmKEKF().Show(platform::ui::vbModal);
    }
  }
}

void MainWindow::mnuW_Click() {
  if (!tableOpenOrBeep()) return;
  const StorageState& st = storage();
  if (st.itemCount != 0) {
    platform::ui::Beep();
    msgOK(u"このﾒﾆｭｰは、項目区切り０個の場合のみ有効です。", u"確認");
    return;
  }
  writeBackRecord();
  frmWord().fillFromTable();
}

}  // namespace zob
