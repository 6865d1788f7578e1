#pragma once
// The keys by which a spoken form repeats itself, tested the same way on every form: the test
// takes the key code and the shift mask of a key event (Shift 1, Ctrl 2, Alt 4).

#include "platform/ui/keys.h"
#include "speech/key_table.h"

namespace zob {

// Ctrl+Shift held exactly, with the upper-case letter `letter`, or with the code 32 above it,
// which the forms' guide key Ctrl+Shift+A has always taken too (65 or 97).
inline bool isCtrlShiftKey(int keyCode, int shift, int letter) {
  using namespace platform::ui::shiftMask;
  return shift == (kCtrl | kShift) && (keyCode == letter || keyCode == letter + 32);
}

// Shift+PageDown and Ctrl+Shift+S: the user asks the focused control to be said again. Only the
// letter's own code counts here: 'S' + 32 is the code of F4. A key table takes them as two rows.
inline constexpr KeyCodes kSayAgainPageDown{platform::ui::key::kPageDown,
                                            platform::ui::shiftMask::kShift};
inline constexpr KeyCodes kSayAgainS{'S', platform::ui::shiftMask::kCtrlShift};

inline bool isSayAgainKey(int keyCode, int shift) {
  return kSayAgainPageDown.takes(keyCode, shift) || kSayAgainS.takes(keyCode, shift);
}

}  // namespace zob
