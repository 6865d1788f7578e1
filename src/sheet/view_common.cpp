#include "sheet/view_common.h"

#include <algorithm>

#include "platform/ui/form.h"
#include "sheet/form1.h"
#include "sheet/sheet_state.h"
#include "speech/form_keys.h"
#include "speech/speech.h"
#include "speech/spoken_cell.h"
#include "storage/record_cache.h"

namespace zob {

using platform::ui::shiftMask::kAlt;

void focusCellBox() {
  form1().txtinputbox.SetFocus();
}

bool viewKeyDown(platform::ui::Form& window, int keyCode, int shift, const Text& guide) {
  const SpeechState& sp = speech();
  if (isCtrlShiftKey(keyCode, shift, 'A')) {
    Text text = sp.talkTag3 + window.Caption() + sp.talkPause + guide;
    announce(text);
    return true;
  }
  if (shift != kAlt) return false;
  if (keyCode == 'N') {
    talkCurrentCell();
    return true;
  }
  if (keyCode == 'M') {
    talkCurrentRecord();
    return true;
  }
  return false;
}

void keepTypedRecord() {
  if (sheet().jobTag == u"chfln") return;
  if (flushRecord()) setMainCaption();
}

int pageSizeWithin(long rows) {
  return static_cast<int>(std::clamp(rows, 1L, kMaxPageSize));
}

}  // namespace zob
