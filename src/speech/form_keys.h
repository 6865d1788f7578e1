#pragma once
// The keys by which a spoken form repeats itself, tested the same way on every form: the test
// takes the key code and the shift mask of a key event (Shift 1, Ctrl 2, Alt 4) and accepts a
// letter's code in either case, since a key event may carry the lower-case character code.

#include "platform/ui/keys.h"

namespace zob {

// Ctrl+Shift held exactly, with the upper-case letter `letter` ('A', 'S', ...).
inline bool isCtrlShiftKey(int keyCode, int shift, int letter) {
  using namespace platform::ui::shiftMask;
  return shift == (kCtrl | kShift) && (keyCode == letter || keyCode == letter + 32);
}

// Shift+PageDown or Ctrl+Shift+S: the user asks the focused button to be said again.
inline bool isSayAgainKey(int keyCode, int shift) {
  return (keyCode == platform::ui::key::kPageDown && shift == platform::ui::shiftMask::kShift) ||
         isCtrlShiftKey(keyCode, shift, 'S');
}

}  // namespace zob
