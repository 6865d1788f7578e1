// One scenario, run twice: as Qt key, input-method and mouse events sent to the real windows,
// and as the same script on the headless host. The speech journals must be the same.

#include <gtest/gtest.h>

#include "host_qt/qt_host.h"
#include "platform/host/session.h"
#include "qt_test_forms.h"
#include "qt_test_support.h"

namespace zob_test {
namespace {

struct ScenarioStep {
  std::function<void(platform::host::Session&, FrmTalk&)> headless;
  std::function<void(platform::host::QtHost&, FrmTalk&)> windows;
};

ScenarioStep key(const char* name, Qt::Key qtKey, Qt::KeyboardModifiers modifiers = {},
                 const QString& text = {}) {
  return {[name](auto& s, auto&) { s.key(name); },
          [=](auto&, auto&) { pressChord(qtKey, modifiers, text); }};
}

ScenarioStep typed(const char16_t* text) {
  return {[text](auto& s, auto&) { s.type(text); },
          [text](auto&, auto&) { commitInputMethod(QString::fromUtf16(text)); }};
}

ScenarioStep clickOn(Control& (*control)(FrmTalk&)) {
  return {
      [control](auto& s, FrmTalk& f) { s.click(control(f)); },
      [control](platform::host::QtHost& h, FrmTalk& f) { clickWidget(h.widgetOf(control(f))); }};
}

ScenarioStep closeWindow() {
  return {[](auto& s, FrmTalk& f) { s.close(f); },
          [](platform::host::QtHost& h, FrmTalk& f) { closeBox(h.windowOf(f)); }};
}

// Typing, the input method, arrows, the numeric pad, a menu shortcut, an access key, Tab,
// Space on a check box, Enter on a button, a click back into the text box and the close box.
std::vector<ScenarioStep> scenario() {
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
      clickOn([](FrmTalk& f) -> Control& { return f.Text1; }),
      key("End", Qt::Key_End),
      key("Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r"),
      closeWindow(),
  };
}

std::vector<Text> runHeadless() {
  FrmTalk form;
  platform::host::Session session;
  session.start([&form] { form.Show(); });
  for (const ScenarioStep& step : scenario()) step.headless(session, form);
  EXPECT_TRUE(session.ended());
  return session.journal();
}

std::vector<Text> runInWindows() {
  FrmTalk form;
  QTemporaryDir folder;
  WindowRun run(folder.path().toStdString());
  std::vector<Step> steps;
  for (const ScenarioStep& step : scenario()) {
    steps.push_back([&run, &form, step] { step.windows(run.host, form); });
  }
  run.run([&form] { form.Show(); }, steps);
  return run.host.clipboardJournal();
}

std::vector<std::string> utf8(const std::vector<Text>& journal) {
  std::vector<std::string> lines;
  for (const Text& t : journal) lines.push_back(toUtf8(t));
  return lines;
}

TEST(QtHostScenario, KeysSentToRealWindowsSpeakAsTheHeadlessScript) {
  std::vector<std::string> headless = utf8(runHeadless());
  ASSERT_FALSE(headless.empty());
  EXPECT_EQ(utf8(runInWindows()), headless);
}

}  // namespace
}  // namespace zob_test
