#include "scoring/score_board_files.h"

#include "files/frm_sbhoz.h"
#include "files/frm_sbread.h"
#include "platform/text/strings.h"
#include "shell/program.h"
#include "storage/item_file.h"

namespace zob {
namespace {

// The dialog's folder list is moved to the table's folder, which loads the dialog first and then
// runs its folder change; without a table it stays where the current drive stands.
template <class Dialog>
void openBoardDialog(platform::ui::FormSlot<Dialog>& slot, const BoardFileSteps& steps) {
  slot.object().steps = steps;
  const StorageState& st = storage();
  if (!platform::Trim(st.filePath).empty())
    slot().Dir1.setPath(st.fileDrive + u":" + folderPart(st.filePath));
  slot().Show(platform::ui::vbModal);
}

}  // namespace

void openBoardSaveDialog(const BoardFileSteps& steps) {
  openBoardDialog(program().frmSBHOZ, steps);
}

void openBoardReadDialog(const BoardFileSteps& steps) {
  openBoardDialog(program().frmSBread, steps);
}

}  // namespace zob
