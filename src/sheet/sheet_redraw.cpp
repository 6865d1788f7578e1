#include "sheet/sheet_redraw.h"

#include <array>

#include "sheet/form1.h"
#include "sheet/sheet_state.h"

namespace zob {
namespace {

// Jobs whose dialog waits for the user to point at the sheet keep the focus.
bool jobKeepsFocus(const platform::Text& jobTag) {
  static const std::array<platform::Text, 7> pointing = {
      u"moveitem", u"move", u"moverecord", u"copy", u"srch", u"narabekaef", u"HTYU"};
  for (const auto& tag : pointing)
    if (jobTag == tag) return true;
  return false;
}

void giveKeyboardBack() {
  SheetState& sh = sheet();
  if (jobKeepsFocus(sh.jobTag)) return;
  if (sh.displayKind == 0 || sh.displayKind == 2) form1().setEnabled(true);
  form1().txtinputbox.SetFocus();
}

}  // namespace

void refreshSheet(int& /*item*/) {
  giveKeyboardBack();
}

}  // namespace zob
