#pragma once
// The keys by which a spoken form repeats itself, tested the same way on every form: the test
// takes the key code and the shift mask of a key event (Shift 1, Ctrl 2, Alt 4).
//
// The keys a control answers on its release to say itself again are one key table
// (speech/key_table.h) that every such control runs, each with its own words: a window's buttons,
// lists and boxes differ in what they say, never in the keys that ask for it.

#include <functional>

#include "platform/ui/keys.h"
#include "speech/key_table.h"

namespace zob {

// Shift+PageDown and Ctrl+Shift+S: the user asks the focused control to be said again. Only the
// letter's own code counts here: 'S' + 32 is the code of F4. A key table takes both in one row.
inline constexpr KeyCodes kSayAgainCtrlShiftS{'S', platform::ui::shiftMask::kCtrlShift};
inline constexpr KeyCodes kSayAgain{platform::ui::key::kPageDown, platform::ui::shiftMask::kShift,
                                    0, &kSayAgainCtrlShiftS};

// The guide key Ctrl+Shift+A as a key table takes it: with the code 32 above the letter too.
inline constexpr KeyCodes kGuideKey =
    kLetterKey<platform::ui::key::kA, platform::ui::shiftMask::kCtrlShift>;

// A control's key released: on a say-again key, sayAgain says the control again. True when the
// key was one.
bool sayAgainKeyUp(int keyCode, int shift, const std::function<void()>& sayAgain);

// The same for the guide key Ctrl+Shift+A (65 or 97), on a control that says itself on it.
bool guideKeyUp(int keyCode, int shift, const std::function<void()>& say);

// The same for Ctrl+PageDown, on a box whose window reads out what it shows.
bool readingKeyUp(int keyCode, int shift, const std::function<void()>& reading);

// The table as the key guides read it.
KeyTableView sayAgainKeyView();

}  // namespace zob
