// One scenario, run twice: as Qt key, input-method and mouse events sent to the real windows,
// and as the same script on the headless host. The speech journals must be the same.

#include <gtest/gtest.h>

#include "qt_scenario.h"
#include "qt_test_forms.h"

namespace zob_test {
namespace {

// Typing, the input method, arrows, the numeric pad, a menu shortcut, an access key, Tab,
// Space on a check box, Enter on a button, a click back into the text box and the close box.
std::vector<ScenarioStep> scenario(FrmTalk& form) {
  return {
      key("A", Qt::Key_A, {}, "a"),
      key("Shift+B", Qt::Key_B, Qt::ShiftModifier, "B"),
      typed(u"山田"),
      key("Left", Qt::Key_Left),
      key("Shift+Home", Qt::Key_Home, Qt::ShiftModifier),
      key("Right", Qt::Key_Right),
      key("NumPad5", Qt::Key_5, Qt::KeypadModifier, "5"),
      key("5", Qt::Key_5, {}, "5"),
      key("Backspace", Qt::Key_Backspace, {}, "\b"),
      key("F5", Qt::Key_F5),
      key("Ctrl+S", Qt::Key_S, Qt::ControlModifier),
      key("Alt+N", Qt::Key_N, Qt::AltModifier),
      key("Tab", Qt::Key_Tab, {}, "\t"),
      key("Space", Qt::Key_Space, {}, " "),
      key("Up", Qt::Key_Up),
      key("Enter", Qt::Key_Return, {}, "\r"),
      clickOn(form.Text1),
      key("End", Qt::Key_End),
      key("Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r"),
      closeWindow(form),
  };
}

TEST(QtHostScenario, KeysSentToRealWindowsSpeakAsTheHeadlessScript) {
  std::vector<std::string> headless;
  {
    FrmTalk form;
    headless = runHeadless([&form] { form.Show(); }, scenario(form));
  }
  ASSERT_FALSE(headless.empty());
  FrmTalk form;
  QTemporaryDir folder;
  EXPECT_EQ(runInWindows(
                folder.path().toStdString(), [&form] { form.Show(); }, scenario(form)),
            headless);
}

}  // namespace
}  // namespace zob_test
