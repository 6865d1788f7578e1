/*
 * Shows the standard sheet and switches input on or off for the main windows on behalf of other
 * windows.
 */
#include "sheet/sheet_windows.h"

#include "sheet/form1.h"
#include "sheet/frm_kojind.h"
#include "sheet/frm_sheet.h"

namespace zob {

void showStandardSheet() {
  frmSHEET().Show();
}

void enableMainAndSheet(bool enabled) {
  form1().setEnabled(enabled);
  frmSHEET().setEnabled(enabled);
}

void enableLoadedMainWindows(bool enabled) {
  // Each slot is asked first, so object() is called only on a form already loaded.
  if (form1Slot().isLoaded()) form1Slot().object().setEnabled(enabled);
  if (frmKOJINDSlot().isLoaded()) frmKOJINDSlot().object().setEnabled(enabled);
  if (frmSHEETSlot().isLoaded()) frmSHEETSlot().object().setEnabled(enabled);
}

}  // namespace zob
