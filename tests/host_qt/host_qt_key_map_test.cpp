// Qt's key events as the runtime's key codes and masks.

#include <gtest/gtest.h>

#include "host_qt/key_map.h"

namespace platform::host {
namespace {

// Checks how Qt key events turn into the key code, shift mask and typed character the runtime
// works with, and how shortcuts are worded for menus. The events are built in memory and handed
// straight to the functions under test, with no window involved. The stroke comes first:
// characterOf needs both the event and the stroke keyStrokeOf made from it.
struct KeyCase {
  QEvent::Type type;
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  int code;
  int shift;
};

// Masks add up from Shift 1, Ctrl 2 and Alt 4, so Shift with Ctrl gives 3. The keypad flag changes
// a digit's code (7 is 55 in the main row, 103 on the pad), while Enter and Return share 13.
TEST(QtKeyMap, GivesTheRuntimeCodesAndMasks) {
  const QEvent::Type down = QEvent::KeyPress, up = QEvent::KeyRelease;
  const KeyCase cases[] = {
      {down, Qt::Key_A, Qt::NoModifier, 65, 0},
      {down, Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier, 90, 3},
      {down, Qt::Key_7, Qt::NoModifier, 55, 0},
      {down, Qt::Key_7, Qt::KeypadModifier, 103, 0},  // the pad's digits are their own keys
      {down, Qt::Key_0, Qt::KeypadModifier, 96, 0},
      {down, Qt::Key_Plus, Qt::KeypadModifier, 107, 0},
      {down, Qt::Key_Minus, Qt::NoModifier, 189, 0},
      {down, Qt::Key_Home, Qt::KeypadModifier, 36, 0},  // the pad without Num Lock
      {down, Qt::Key_Enter, Qt::KeypadModifier, 13, 0},
      {down, Qt::Key_Return, Qt::AltModifier, 13, 4},
      {down, Qt::Key_F1, Qt::NoModifier, 112, 0},
      {down, Qt::Key_F12, Qt::NoModifier, 123, 0},
      {down, Qt::Key_Backtab, Qt::ShiftModifier, 9, 1},
      {down, Qt::Key_PageDown, Qt::NoModifier, 34, 0},
      {down, Qt::Key_Delete, Qt::NoModifier, 46, 0},
      // A modifier's own press carries its bit and its release drops it, whatever Qt reports.
      {down, Qt::Key_Shift, Qt::NoModifier, 16, 1},
      {up, Qt::Key_Shift, Qt::ShiftModifier, 16, 0},
      {down, Qt::Key_Control, Qt::ShiftModifier, 17, 3},
      {up, Qt::Key_Alt, Qt::AltModifier | Qt::ShiftModifier, 18, 1},
  };
  for (const KeyCase& c : cases) {
    QKeyEvent event(c.type, c.qtKey, c.modifiers);
    std::optional<ui::KeyStroke> stroke = keyStrokeOf(event);
    ASSERT_TRUE(stroke) << std::hex << c.qtKey;
    EXPECT_EQ(*stroke, (ui::KeyStroke{c.code, c.shift})) << std::hex << c.qtKey;
  }
  // A key without a runtime code gives an empty result, not a stroke with code 0.
  QKeyEvent media(QEvent::KeyPress, Qt::Key_MediaPlay, Qt::NoModifier);
  EXPECT_FALSE(keyStrokeOf(media));
}

TEST(QtKeyMap, TypesTheReportedCharacterUnlessCtrlOrAltIsHeld) {
  QKeyEvent semicolon(QEvent::KeyPress, Qt::Key_Semicolon, Qt::NoModifier, ";");
  EXPECT_EQ(characterOf(semicolon, *keyStrokeOf(semicolon)), u';');
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_EQ(characterOf(enter, *keyStrokeOf(enter)), 13);
  // Qt's text for this press is the control character 1, yet 0 is expected, meaning nothing is
  // typed.
  QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, "\x01");
  EXPECT_EQ(characterOf(ctrlA, *keyStrokeOf(ctrlA)), 0);
  QKeyEvent arrow(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  EXPECT_EQ(characterOf(arrow, *keyStrokeOf(arrow)), 0);
}

TEST(QtKeyMap, ShowsShortcutsAsMenusDo) {
  EXPECT_EQ(shortcutText({'S', ui::shiftMask::kCtrl}), "Ctrl+S");
  EXPECT_EQ(shortcutText({ui::key::kF1 + 4, 0}), "F5");
  EXPECT_EQ(shortcutText({ui::key::kDelete, ui::shiftMask::kShift}), "Shift+Del");
}

}  // namespace
}  // namespace platform::host
