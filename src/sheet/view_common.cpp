#include "sheet/view_common.h"

#include <algorithm>

#include "platform/ui/form.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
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
  if (unloadMode == platform::ui::unloadMode::kFormControlMenu) cancel = 1;
}

int pageSizeWithin(long rows) {
  return static_cast<int>(std::clamp(rows, 1L, kMaxPageSize));
}

}  // namespace zob
