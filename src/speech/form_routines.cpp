/*
 * Flips the sheet's allItemsInput flag between 0 and 1 and shows the change on the main form's
 * label, opening form5 with the focus on its grid when the flag goes back to 0.
 */
#include "speech/form_routines.h"

#include "editing/form5.h"
#include "platform/number/number.h"
#include "sheet/form1.h"
#include "sheet/sheet_state.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

constexpr long kWhite = 0xFFFFFF;
constexpr long kYellow = 0x00FFFF;

}  // namespace

void toggleEntryItems() {
  SheetState& sh = sheet();
  platform::ui::Label& label = form1().Label11;
  if (sh.allItemsInput == 0) {
    label.setBackColor(kWhite);
    sh.allItemsInput = 1;
    label.setCaption(u"全項目(0～" + platform::Str(storage().itemCount) + u")");
    return;
  }
  label.setBackColor(kYellow);
  // Cleared before form5 is shown, so code run by Show already reads 0.
  sh.allItemsInput = 0;
  form5().Show();
  form5().Grid1.SetFocus();
  label.setBackColor(kWhite);
}

}  // namespace zob
