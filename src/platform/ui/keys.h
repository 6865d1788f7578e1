#pragma once
// Key codes and shift masks as the Windows runtime numbers them, and the one table of key names
// that scripts and tests use ("Enter", "F5", "Ctrl+Shift+A"). A name that is not in the table
// parses to nothing; callers report it.

#include <optional>
#include <string_view>

namespace platform::ui {

namespace key {
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kShift = 16;
constexpr int kCtrl = 17;
constexpr int kAlt = 18;
constexpr int kEsc = 27;
constexpr int kSpace = 32;
constexpr int kPageUp = 33;
constexpr int kPageDown = 34;
constexpr int kEnd = 35;
constexpr int kHome = 36;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
constexpr int kInsert = 45;
constexpr int kDelete = 46;
constexpr int kA = 65;
constexpr int kNumPad0 = 96;
constexpr int kNumPad1 = 97;
constexpr int kF1 = 112;
constexpr int kF10 = 121;
constexpr int kF12 = 123;
constexpr int kInputMethod = 229;  // text from the input method follows as KeyPress characters
}  // namespace key

namespace shiftMask {
constexpr int kShift = 1;
constexpr int kCtrl = 2;
constexpr int kAlt = 4;
constexpr int kCtrlShift = kCtrl | kShift;
}  // namespace shiftMask

// A key with the modifiers held with it.
struct KeyStroke {
  int keyCode = 0;
  int shift = 0;
  bool operator==(const KeyStroke&) const = default;
};

// "A", "F12", "Ctrl+Shift+Home", ... (modifier prefixes in any order and case of the prefix).
std::optional<KeyStroke> parseKeyName(std::string_view name);

// The mask bit a modifier key carries (Shift 1, Ctrl 2, Alt 4), 0 for other keys.
int modifierBit(int keyCode);

// The step an arrow key moves along a row or a list: Right and Down 1, Left and Up -1; 0 for other
// keys.
int arrowStep(int keyCode);

// The character a key types with the given mask, 0 when it types none (Ctrl and Alt chords type
// none; Tab moves the focus instead).
char16_t keyCharacter(int keyCode, int shift);

// The key and mask that type an ASCII character on the keyboard the scripts assume; nothing for
// characters outside printable ASCII (they come from the input method).
std::optional<KeyStroke> keyForCharacter(char16_t c);

}  // namespace platform::ui
