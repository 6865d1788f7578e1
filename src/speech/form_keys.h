#pragma once
// The keys by which a spoken form repeats itself, tested the same way on every form: the test
// takes the key code and the shift mask of a key event (Shift 1, Ctrl 2, Alt 4).

#include "platform/ui/keys.h"

namespace zob {

// Ctrl+Shift held exactly, with the upper-case letter `letter`, or with the code 32 above it,
// which the forms' guide key Ctrl+Shift+A has always taken too (65 or 97).
inline bool isCtrlShiftKey(int keyCode, int shift, int letter) {
  using namespace platform::ui::shiftMask;
  return shift == (kCtrl | kShift) && (keyCode == letter || keyCode == letter + 32);
}

// Shift+PageDown or Ctrl+Shift+S: the user asks the focused button to be said again. Only the
// letter's own code counts here: 'S' + 32 is the code of F4.
inline bool isSayAgainKey(int keyCode, int shift) {
  using namespace platform::ui::shiftMask;
  return (keyCode == platform::ui::key::kPageDown && shift == kShift) ||
         (keyCode == 'S' && shift == (kCtrl | kShift));
}

}  // namespace zob
