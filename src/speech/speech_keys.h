#pragma once
// The keys by which the user asks a spoken form to speak again, tested the same way by every
// form: the shift state must match exactly (shift: 1 Shift, 2 Ctrl, 4 Alt).

#include "platform/ui/keys.h"

namespace zob {

// Ctrl+Shift+A: "what is this form". The handlers also take code 97 (the numeric pad's 1) for
// it, as the forms always have.
inline bool isGuideKey(int keyCode, int shift) {
  using namespace platform::ui;
  return shift == (shiftMask::kCtrl | shiftMask::kShift) &&
         (keyCode == key::kA || keyCode == key::kNumPad0 + 1);
}

// Shift+PageDown or Ctrl+Shift+S: "say this control again".
inline bool isRepeatKey(int keyCode, int shift) {
  using namespace platform::ui;
  return (keyCode == key::kPageDown && shift == shiftMask::kShift) ||
         (keyCode == 'S' && shift == (shiftMask::kCtrl | shiftMask::kShift));
}

}  // namespace zob
