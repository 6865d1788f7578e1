/*
 * Translates between key names, key codes and characters, with constant tables and no other state.
 * parseKeyName strips the modifier prefixes and hands the rest to baseKeyCode, which tries single
 * characters, then the name table, then the numbered NumPad and F keys. keyCharacter goes from a
 * key to the character it types, and keyForCharacter from a character to its key and mask.
 */
#include "platform/ui/keys.h"

#include <array>
#include <cctype>

namespace platform::ui {
namespace {

struct NamedKey {
  std::string_view name;
  int code;
};

constexpr std::array kNamedKeys{
    NamedKey{"Enter", key::kEnter},
    NamedKey{"Esc", key::kEsc},
    NamedKey{"Tab", key::kTab},
    NamedKey{"Space", key::kSpace},
    NamedKey{"Backspace", key::kBackspace},
    NamedKey{"Insert", key::kInsert},
    NamedKey{"Delete", key::kDelete},
    NamedKey{"Home", key::kHome},
    NamedKey{"End", key::kEnd},
    NamedKey{"PageUp", key::kPageUp},
    NamedKey{"PageDown", key::kPageDown},
    NamedKey{"Up", key::kUp},
    NamedKey{"Down", key::kDown},
    NamedKey{"Left", key::kLeft},
    NamedKey{"Right", key::kRight},
    NamedKey{"Shift", key::kShift},
    NamedKey{"Ctrl", key::kCtrl},
    NamedKey{"Alt", key::kAlt},
};

// Punctuation of the US layout: the character, its key code and whether Shift types it.
struct Punctuation {
  char c;
  int code;
  bool shifted;
};

// For the shifted digits the code is the digit's own character, so '(' is Shift with '9'.
// keyForCharacter takes the first entry that matches, so a character should stand here once.
constexpr std::array kPunctuation{
    Punctuation{';', 186, false}, Punctuation{':', 186, true},   Punctuation{'=', 187, false},
    Punctuation{'+', 187, true},  Punctuation{',', 188, false},  Punctuation{'<', 188, true},
    Punctuation{'-', 189, false}, Punctuation{'_', 189, true},   Punctuation{'.', 190, false},
    Punctuation{'>', 190, true},  Punctuation{'/', 191, false},  Punctuation{'?', 191, true},
    Punctuation{'`', 192, false}, Punctuation{'~', 192, true},   Punctuation{'[', 219, false},
    Punctuation{'{', 219, true},  Punctuation{'\\', 220, false}, Punctuation{'|', 220, true},
    Punctuation{']', 221, false}, Punctuation{'}', 221, true},   Punctuation{'\'', 222, false},
    Punctuation{'"', 222, true},  Punctuation{')', '0', true},   Punctuation{'!', '1', true},
    Punctuation{'@', '2', true},  Punctuation{'#', '3', true},   Punctuation{'$', '4', true},
    Punctuation{'%', '5', true},  Punctuation{'^', '6', true},   Punctuation{'&', '7', true},
    Punctuation{'*', '8', true},  Punctuation{'(', '9', true},
};

// "0".."99" as a number; nothing for anything else.
std::optional<int> smallNumber(std::string_view digits) {
  // Two digits are enough for F12, and the limit keeps n from overflowing. A leading zero is
  // accepted: "07" gives 7.
  if (digits.empty() || digits.size() > 2) return std::nullopt;
  int n = 0;
  for (char d : digits) {
    // isdigit is undefined for negative values other than EOF, and a plain char may be negative;
    // hence the cast.
    if (!std::isdigit(static_cast<unsigned char>(d))) return std::nullopt;
    n = n * 10 + (d - '0');
  }
  return n;
}

std::optional<int> baseKeyCode(std::string_view name) {
  if (name.size() == 1) {
    char c = name[0];
    // The key code of a capital letter or a digit is its character code: "A" gives 65. A single
    // character of another kind names no key.
    if (c >= 'A' && c <= 'Z') return c;
    if (c >= '0' && c <= '9') return c;
    return std::nullopt;
  }
  for (const NamedKey& k : kNamedKeys) {
    if (k.name == name) return k.code;
  }
  if (name.substr(0, 6) == "NumPad") {
    auto n = smallNumber(name.substr(6));
    // "NumPad7" gives 96 + 7 = 103; "NumPad12" parses as 12 and is turned down by the range test.
    if (n && *n <= 9) return key::kNumPad0 + *n;
  } else if (name[0] == 'F') {
    auto n = smallNumber(name.substr(1));
    // "F12" gives 112 + 12 - 1 = 123; "F0" and "F13" give nothing.
    if (n && *n >= 1 && *n <= 12) return key::kF1 + *n - 1;
  }
  return std::nullopt;
}

}  // namespace

// Takes one prefix off per round. "Ctrl+Shift+A" sets bit 2 and leaves "Shift+A", then sets bit 1
// and leaves "A", so the result is key 65 with mask 3. The bits are or-ed in, so a repeated prefix
// changes nothing. An unknown prefix makes the whole name fail.
std::optional<KeyStroke> parseKeyName(std::string_view name) {
  KeyStroke stroke;
  for (;;) {
    size_t plus = name.find('+');
    // A plus sign at the very end separates nothing, so the loop stops and baseKeyCode gets it
    // with the name; "Ctrl+" therefore parses to nothing.
    if (plus == std::string_view::npos || plus + 1 == name.size()) break;
    std::string_view prefix = name.substr(0, plus);
    if (prefix == "Shift") {
      stroke.shift |= shiftMask::kShift;
    } else if (prefix == "Ctrl") {
      stroke.shift |= shiftMask::kCtrl;
    } else if (prefix == "Alt") {
      stroke.shift |= shiftMask::kAlt;
    } else {
      return std::nullopt;
    }
    name.remove_prefix(plus + 1);
  }
  auto code = baseKeyCode(name);
  if (!code) return std::nullopt;
  stroke.keyCode = *code;
  return stroke;
}

int arrowStep(int keyCode) {
  switch (keyCode) {
    case key::kRight:
    case key::kDown:
      return 1;
    case key::kLeft:
    case key::kUp:
      return -1;
    default:
      return 0;
  }
}

int modifierBit(int keyCode) {
  switch (keyCode) {
    case key::kShift:
      return shiftMask::kShift;
    case key::kCtrl:
      return shiftMask::kCtrl;
    case key::kAlt:
      return shiftMask::kAlt;
    default:
      return 0;
  }
}

char16_t keyCharacter(int keyCode, int shift) {
  if (shift & (shiftMask::kCtrl | shiftMask::kAlt)) return 0;
  bool shifted = shift & shiftMask::kShift;
  // Letter key codes are the capitals, so 65 without Shift becomes 65 - 65 + 97, which is 'a'.
  if (keyCode >= 'A' && keyCode <= 'Z') return shifted ? keyCode : keyCode - 'A' + 'a';
  if (keyCode >= '0' && keyCode <= '9') return shifted ? 0 : keyCode;
  if (keyCode >= key::kNumPad0 && keyCode < key::kNumPad0 + 10) {
    return u'0' + (keyCode - key::kNumPad0);
  }
  switch (keyCode) {
    // For these four the key code is also the character code: 32, 13, 27 and 8.
    case key::kSpace:
    case key::kEnter:
    case key::kEsc:
    case key::kBackspace:
      return keyCode;
    default:
      return 0;
  }
}

// 'a' gives key 65 with mask 0, 'A' key 65 with mask 1, and '?' comes from the table as key 191
// with mask 1.
std::optional<KeyStroke> keyForCharacter(char16_t c) {
  if (c >= 'a' && c <= 'z') return KeyStroke{c - 'a' + 'A', 0};
  if (c >= 'A' && c <= 'Z') return KeyStroke{c, shiftMask::kShift};
  if (c >= '0' && c <= '9') return KeyStroke{c, 0};
  if (c == ' ') return KeyStroke{key::kSpace, 0};
  for (const Punctuation& p : kPunctuation) {
    if (p.c == c) return KeyStroke{p.code, p.shifted ? shiftMask::kShift : 0};
  }
  return std::nullopt;
}

}  // namespace platform::ui
