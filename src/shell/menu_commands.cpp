// The main window's menu commands: each checks what it needs, prepares the shared state and
// shows the window that does the job.

#include "editing/frm_item_list.h"
#include "platform/ui/runtime.h"
#include "search/frm_srch.h"
#include "sheet/cursor.h"
#include "sheet/frm_sheet.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_state.h"
#include "shell/main_window.h"
#include "speech/muted_speech.h"
#include "storage/records.h"

namespace zob {

void MainWindow::wireMenuCommands() {
  mnuItemList.onClick = [this] { mnuItemList_Click(); };
  mnuSEARCH.onClick = [this] { mnuSEARCH_Click(); };
}

// The item list to look at while the focus goes back and forth to the cell box.
void MainWindow::mnuItemList_Click() {
  showItemListToLookUp();
}

// A table without records has nothing to search: only a beep. Otherwise the search starts from
// a clean sheet: no range, the page reloaded (after what was typed into the record under the
// cursor has gone to the file), all of it silent.
void MainWindow::mnuSEARCH_Click() {
  if (!tableFileOpen() || recordCount(kTableFile) == 0) {
    platform::ui::Beep();
    return;
  }
  {
    MutedSpeech muted;
    frmSHEET().LblMUSK.setVisible(false);
    sheet().rangeKind = 0;
    writeBackRecord();
    endJob(0);
  }
  frmSRCH().Show();
}

}  // namespace zob
