#pragma once
// One scenario run twice: as a script on the headless host (a session) and as the same input
// sent as Qt events to the real windows of the window host. Each step knows both ways of giving
// its input; a test compares what the two runs said and wrote. Forms a step names must outlive
// both runs.

#include <QClipboard>
#include <QGuiApplication>
#include <QThread>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/session.h"
#include "qt_test_support.h"

namespace zob_test {

struct ScenarioStep {
  std::function<void(platform::host::Session&)> headless;
  std::function<void(platform::host::QtHost&)> windows;
};

// A key by its script name and as Qt reports it.
inline ScenarioStep key(const char* name, Qt::Key qtKey, Qt::KeyboardModifiers modifiers = {},
                        const QString& text = {}) {
  return {[name](auto& s) { s.key(name); }, [=](auto&) { pressChord(qtKey, modifiers, text); }};
}

// Text the input method commits.
inline ScenarioStep typed(const char16_t* text) {
  return {[text](auto& s) { s.type(text); },
          [text](auto&) { commitInputMethod(QString::fromUtf16(text)); }};
}

inline ScenarioStep clickOn(platform::ui::Control& control) {
  return {[&control](auto& s) { s.click(control); },
          [&control](platform::host::QtHost& h) { clickWidget(h.widgetOf(control)); }};
}

inline ScenarioStep closeWindow(platform::ui::Form& form) {
  return {[&form](auto& s) { s.close(form); },
          [&form](platform::host::QtHost& h) { closeBox(h.windowOf(form)); }};
}

// Time passing with no input: the headless clock moves on, the real one is waited for.
inline ScenarioStep pause(double seconds) {
  return {[seconds](auto& s) { s.wait(seconds); },
          [seconds](auto&) { QThread::msleep(static_cast<unsigned long>(seconds * 1000)); }};
}

inline std::vector<std::string> utf8(const std::vector<platform::Text>& journal) {
  std::vector<std::string> lines;
  for (const platform::Text& t : journal) lines.push_back(platform::toUtf8(t));
  return lines;
}

// The speech journal of the headless run; the scenario must end the program.
inline std::vector<std::string> runHeadless(const std::function<void()>& start,
                                            const std::vector<ScenarioStep>& steps) {
  platform::host::Session session;
  session.start(start);
  for (const ScenarioStep& step : steps) step.headless(session);
  EXPECT_TRUE(session.ended());
  return utf8(session.journal());
}

// The speech journal of the run in windows, with `folder` as the start folder. The system
// clipboard starts empty, as the headless host's does: a program may read what it finds there.
inline std::vector<std::string> runInWindows(const std::filesystem::path& folder,
                                             const std::function<void()>& start,
                                             const std::vector<ScenarioStep>& steps) {
  QGuiApplication::clipboard()->clear();
  WindowRun run(folder);
  std::vector<Step> qtSteps;
  for (const ScenarioStep& step : steps)
    qtSteps.push_back([&run, step] { step.windows(run.host); });
  run.run(start, qtSteps);
  return utf8(run.host.clipboardJournal());
}

}  // namespace zob_test
