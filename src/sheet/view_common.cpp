#include "sheet/view_common.h"

#include <algorithm>

#include "sheet/form1.h"
#include "sheet/sheet_state.h"
#include "storage/record_cache.h"

namespace zob {

void focusCellBox() {
  form1().txtinputbox.SetFocus();
}

void keepTypedRecord() {
  if (sheet().jobTag == u"chfln") return;
  if (flushRecord()) setMainCaption();
}

int pageSizeWithin(long rows) {
  return static_cast<int>(std::clamp(rows, 1L, kMaxPageSize));
}

}  // namespace zob
