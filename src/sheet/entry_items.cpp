/*
 * Switches cell input between all items and the entry items through allItemsInput, the flag
 * nextEntryItem reads, with Label11 showing the scope.
 */
#include "sheet/entry_items.h"

#include "editing/form5.h"
#include "platform/number/number.h"
#include "platform/ui/runtime.h"
#include "sheet/form1.h"
#include "sheet/sheet_state.h"
#include "speech/form_routines.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {

void chooseEntryItems() {
  if (!tableFileOpen()) {
    // Leaves before the flag changes, so a toggle without a table keeps input over all items.
    platform::ui::Beep();
    return;
  }
  platform::ui::Label& label = form1().Label11;
  label.setBackColor(kFocusYellow);
  sheet().allItemsInput = 0;
  form5().Show();
  form5().Grid1.SetFocus();
  label.setBackColor(kPlainWhite);
}

void enterAllItems() {
  platform::ui::Label& label = form1().Label11;
  label.setBackColor(kPlainWhite);
  sheet().allItemsInput = 1;
  label.setCaption(u"全項目(0～" + platform::Str(storage().itemCount) + u")");
}

void toggleEntryItems() {
  if (sheet().allItemsInput == 0) {
    enterAllItems();
  } else {
    chooseEntryItems();
  }
}

}  // namespace zob
