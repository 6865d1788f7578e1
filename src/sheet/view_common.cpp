/*
 * Passes focus, position and window state between the main window and the sheet's views, and
 * guards how those views save, close and size their pages.
 */
#include "sheet/view_common.h"

#include <algorithm>

#include "platform/ui/form.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/frm_grid.h"
#include "sheet/frm_kojind.h"
#include "sheet/frm_sheet.h"
#include "sheet/sheet_state.h"
#include "speech/speech.h"
#include "storage/record_cache.h"

namespace zob {

void focusCellBox() {
  form1().txtinputbox.SetFocus();
}

void keepTypedRecord() {
  if (sheet().job == Job::kItemWidth) return;
  writeBackRecord();
}

void takeTheSheetsPlace(platform::ui::Form& view) {
  FrmSHEET& standard = frmSHEET();
  view.setLeft(standard.Left());
  view.setTop(standard.Top());
}

void keepViewOnFrameClose(int& cancel, int unloadMode) {
  // Any other unload reason leaves cancel as it came, so an unload asked for by the program still
  // goes through.
  if (unloadMode == platform::ui::unloadMode::kFormControlMenu) cancel = 1;
}

void giveViewsTheMainWindowsState(int state) {
  if (frmSHEETSlot().isLoaded()) frmSHEETSlot().object().setWindowState(state);
  if (frmGridSlot().isLoaded()) frmGridSlot().object().setWindowState(state);
  if (frmKOJINDSlot().isLoaded()) frmKOJINDSlot().object().setWindowState(state);
}

void bringTheMainWindowBackWith(const platform::ui::Form& view) {
  const int state = view.WindowState();
  if (state != 1 && state != form1().WindowState()) form1().setWindowState(0);
}

int pageSizeWithin(long rows) {
  // Clamped before the narrowing to int: 0 rows give 1, 250 give 100.
  return static_cast<int>(std::clamp(rows, 1L, kMaxPageSize));
}

}  // namespace zob
