/*
 * Translates between Qt's key numbers and the runtime's key codes, in both directions and without
 * any state. An incoming event goes through keyCode, which picks the code, and maskOf, which
 * gathers the modifiers; keyStrokeOf joins the two, and characterOf takes that stroke together
 * with the event it came from. Shortcuts run the other way: qtKeyOf searches kKeys by code, so the
 * order of that table's entries matters there.
 */
#include "host_qt/key_map.h"

#include <QKeySequence>
#include <array>

namespace platform::host {
namespace {

namespace key = ui::key;

// Within a table each Qt key stands once, while several may share a code: the plain and the
// shifted sign of one key do.
struct KeyPair {
  int qt;
  int code;
};

// Keys whose code does not follow from Qt's key value (letters and digits do).
constexpr std::array kKeys{
    KeyPair{Qt::Key_Backspace, key::kBackspace},
    KeyPair{Qt::Key_Tab, key::kTab},
    KeyPair{Qt::Key_Backtab, key::kTab},
    KeyPair{Qt::Key_Return, key::kEnter},
    KeyPair{Qt::Key_Enter, key::kEnter},
    KeyPair{Qt::Key_Shift, key::kShift},
    KeyPair{Qt::Key_Control, key::kCtrl},
    KeyPair{Qt::Key_Alt, key::kAlt},
    KeyPair{Qt::Key_Pause, 19},
    KeyPair{Qt::Key_CapsLock, 20},
    KeyPair{Qt::Key_Escape, key::kEsc},
    KeyPair{Qt::Key_Space, key::kSpace},
    KeyPair{Qt::Key_PageUp, key::kPageUp},
    KeyPair{Qt::Key_PageDown, key::kPageDown},
    KeyPair{Qt::Key_End, key::kEnd},
    KeyPair{Qt::Key_Home, key::kHome},
    KeyPair{Qt::Key_Left, key::kLeft},
    KeyPair{Qt::Key_Up, key::kUp},
    KeyPair{Qt::Key_Right, key::kRight},
    KeyPair{Qt::Key_Down, key::kDown},
    KeyPair{Qt::Key_Insert, key::kInsert},
    KeyPair{Qt::Key_Delete, key::kDelete},
    KeyPair{Qt::Key_NumLock, 144},
    KeyPair{Qt::Key_ScrollLock, 145},
    KeyPair{Qt::Key_Semicolon, 186},
    KeyPair{Qt::Key_Colon, 186},
    KeyPair{Qt::Key_Equal, 187},
    KeyPair{Qt::Key_Plus, 187},
    KeyPair{Qt::Key_Comma, 188},
    KeyPair{Qt::Key_Less, 188},
    KeyPair{Qt::Key_Minus, 189},
    KeyPair{Qt::Key_Underscore, 189},
    KeyPair{Qt::Key_Period, 190},
    KeyPair{Qt::Key_Greater, 190},
    KeyPair{Qt::Key_Slash, 191},
    KeyPair{Qt::Key_Question, 191},
    KeyPair{Qt::Key_QuoteLeft, 192},
    KeyPair{Qt::Key_AsciiTilde, 192},
    KeyPair{Qt::Key_BracketLeft, 219},
    KeyPair{Qt::Key_BraceLeft, 219},
    KeyPair{Qt::Key_Backslash, 220},
    KeyPair{Qt::Key_Bar, 220},
    KeyPair{Qt::Key_BracketRight, 221},
    KeyPair{Qt::Key_BraceRight, 221},
    KeyPair{Qt::Key_Apostrophe, 222},
    KeyPair{Qt::Key_QuoteDbl, 222},
};

// The numeric pad's own codes: digits 96-105, then * + (separator) - . /
constexpr std::array kPadOperators{
    KeyPair{Qt::Key_Asterisk, 106}, KeyPair{Qt::Key_Plus, 107},  KeyPair{Qt::Key_Minus, 109},
    KeyPair{Qt::Key_Period, 110},   KeyPair{Qt::Key_Comma, 110}, KeyPair{Qt::Key_Slash, 111},
};

template <size_t N>
std::optional<int> lookUp(const std::array<KeyPair, N>& table, int qtKey) {
  for (const KeyPair& pair : table) {
    if (pair.qt == qtKey) return pair.code;
  }
  return std::nullopt;
}

std::optional<int> padCode(int qtKey) {
  // Key_7 on the pad gives 96 + 7 = 103.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return key::kNumPad0 + (qtKey - Qt::Key_0);
  return lookUp(kPadOperators, qtKey);
}

std::optional<int> keyCode(int qtKey, bool onPad) {
  // The pad goes first, since its digits and operators have the same Qt values as the main keys: a
  // pad minus is 109, but would be found as 189 below. Pad keys without a code of their own, such
  // as Enter, fall through to the common rules.
  if (onPad) {
    if (auto code = padCode(qtKey)) return code;
  }
  // Qt numbers letters and digits by their ASCII capitals and digits, so the value is the code
  // already.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return key::kF1 + (qtKey - Qt::Key_F1);
  return lookUp(kKeys, qtKey);
}

int maskOf(Qt::KeyboardModifiers modifiers) {
  int mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= ui::shiftMask::kShift;
  if (modifiers & Qt::ControlModifier) mask |= ui::shiftMask::kCtrl;
  if (modifiers & Qt::AltModifier) mask |= ui::shiftMask::kAlt;
  return mask;
}

// The Qt key that shows a code in a shortcut's text.
int qtKeyOf(int code) {
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return code;
  if (code >= key::kF1 && code < key::kF1 + 12) return Qt::Key_F1 + (code - key::kF1);
  // The first entry with the code wins: 186 gives Key_Semicolon, not Key_Colon, and kTab gives
  // Key_Tab. Putting a shifted sign before its plain one would change the text of shortcuts.
  for (const KeyPair& pair : kKeys) {
    if (pair.code == code) return pair.qt;
  }
  return 0;
}

}  // namespace

std::optional<ui::KeyStroke> keyStrokeOf(const QKeyEvent& event) {
  bool onPad = event.modifiers() & Qt::KeypadModifier;
  std::optional<int> code = keyCode(event.key(), onPad);
  if (!code) return std::nullopt;
  int mask = maskOf(event.modifiers());
  // Only KeyPress sets the key's own bit; other event types clear it. With Ctrl held, pressing
  // Shift gives both bits and releasing it leaves Ctrl.
  if (int bit = ui::modifierBit(*code)) {
    mask = event.type() == QEvent::KeyPress ? (mask | bit) : (mask & ~bit);
  }
  // Backtab shares Tab's code, so the Shift bit alone tells them apart.
  if (event.key() == Qt::Key_Backtab) mask |= ui::shiftMask::kShift;
  return ui::KeyStroke{*code, mask};
}

char16_t characterOf(const QKeyEvent& event, const ui::KeyStroke& stroke) {
  if (stroke.shift & (ui::shiftMask::kCtrl | ui::shiftMask::kAlt)) return 0;
  QString text = event.text();
  // Control characters, empty text and surrogate pairs (two units) are left to the runtime's rule.
  if (text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() != 0x7F) {
    return text[0].unicode();
  }
  return ui::keyCharacter(stroke.keyCode, stroke.shift);
}

QKeySequence shortcutSequence(const ui::KeyStroke& stroke) {
  // Qt keeps modifiers in bits above the key's value, so both fit in one int.
  int combination = qtKeyOf(stroke.keyCode);
  if (stroke.shift & ui::shiftMask::kShift) combination |= Qt::SHIFT;
  if (stroke.shift & ui::shiftMask::kCtrl) combination |= Qt::CTRL;
  if (stroke.shift & ui::shiftMask::kAlt) combination |= Qt::ALT;
  return QKeySequence(combination);
}

QString shortcutText(const ui::KeyStroke& stroke) {
  // NativeText follows the platform's conventions and the translation, so the result is for
  // display, not for comparing.
  return shortcutSequence(stroke).toString(QKeySequence::NativeText);
}

}  // namespace platform::host
