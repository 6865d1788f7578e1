#pragma once
// Runs a program on the window host with a list of steps: each step runs on the GUI thread
// while the program waits for input, after the program has handled what the step before sent.
// Steps send Qt events to the real windows, as the window system would, and check them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "host_qt/qt_host.h"
#include "host_qt/qt_text.h"
#include "platform/text/encoding.h"
#include "platform/ui/form.h"
#include "platform/ui/label_lines.h"
#include "platform/ui/runtime.h"

namespace zob_test {

using Step = std::function<void()>;

// The window system activates a shown window a moment later: a step waits for that (up to a
// second), as a user waits for the window before typing.
inline void runSteps(std::vector<Step> steps, size_t next = 0, int patience = 100) {
  if (next >= steps.size()) return;
  QTimer::singleShot(0, [steps = std::move(steps), next, patience]() mutable {
    if (!QApplication::activeWindow() && patience > 0) {
      QTimer::singleShot(10, [steps = std::move(steps), next, patience]() mutable {
        runSteps(std::move(steps), next, patience - 1);
      });
      return;
    }
    Step step = steps[next];
    runSteps(std::move(steps), next + 1);
    step();
  });
}

// The program `start` on a window host whose start folder is `folder`, driven by `steps`.
struct WindowRun {
  explicit WindowRun(const std::filesystem::path& folder, platform::host::PrintSpooler spooler = {})
      : host(folder, std::move(spooler)), runtime(host) {
    host.keepJournal();
  }
  void run(const std::function<void()>& start, std::vector<Step> steps) {
    runSteps(std::move(steps));
    runtime.runProgram(start);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  platform::host::QtHost host;
  platform::ui::Runtime runtime;
};

// The widget that has Qt's keyboard focus: where the window system sends keys.
inline QWidget* keyTarget() {
  QWidget* target = QApplication::focusWidget();
  EXPECT_NE(target, nullptr);
  return target;
}

inline void sendKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers,
                    const QString& text = {}) {
  QKeyEvent event(type, key, modifiers, text);
  QCoreApplication::sendEvent(keyTarget(), &event);
}

// A key with modifiers as a keyboard sends it: Ctrl, Shift, Alt pressed first, released last.
inline void pressChord(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
  struct Modifier {
    Qt::KeyboardModifier flag;
    Qt::Key key;
  };
  const Modifier order[] = {{Qt::ControlModifier, Qt::Key_Control},
                            {Qt::ShiftModifier, Qt::Key_Shift},
                            {Qt::AltModifier, Qt::Key_Alt}};
  Qt::KeyboardModifiers held;
  for (const Modifier& m : order) {
    if (!(modifiers & m.flag)) continue;
    held |= m.flag;
    sendKey(QEvent::KeyPress, m.key, held);
  }
  sendKey(QEvent::KeyPress, key, modifiers, text);
  sendKey(QEvent::KeyRelease, key, modifiers, text);
  for (auto m = std::rbegin(order); m != std::rend(order); ++m) {
    if (!(modifiers & m->flag)) continue;
    held &= ~m->flag;
    sendKey(QEvent::KeyRelease, m->key, held);
  }
}

inline void commitInputMethod(const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QCoreApplication::sendEvent(keyTarget(), &event);
}

inline void mouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button) {
  QPointF at(2, 2);
  QMouseEvent event(type, at, widget->mapToGlobal(at), button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
}

inline void clickWidget(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
  mouse(widget, QEvent::MouseButtonPress, button);
  mouse(widget, QEvent::MouseButtonRelease, button);
}

// The text of a PDF's pages as pdftotext reads it, one entry a line, blank lines and page
// breaks left out.
inline QStringList pdfTextLines(const std::string& pdf) {
  QProcess reader;
  reader.start("pdftotext", {"-enc", "UTF-8", QString::fromStdString(pdf), "-"});
  EXPECT_TRUE(reader.waitForFinished(10000)) << "pdftotext (poppler-utils) did not run";
  QStringList lines;
  for (QString line : QString::fromUtf8(reader.readAllStandardOutput()).split('\n')) {
    line.remove('\f');
    if (!line.trimmed().isEmpty()) lines << line.trimmed();
  }
  return lines;
}

// The pixels of `image` that are not `background`: what a widget drew on its face.
inline int inkOf(const QImage& image, QColor background) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) != background;
  return count;
}

// A label's caption lies inside its box: every line it is laid out in measured in the face the
// label draws, all the lines one under another, and what it draws the same as in a box with room
// to spare (no glyph cut at an edge). The lines hold the whole caption.
inline void expectCaptionInside(const platform::host::QtHost& host,
                                const platform::ui::Label& label) {
  SCOPED_TRACE(label.path());
  QWidget* widget = host.widgetOf(label);
  ASSERT_NE(widget, nullptr);
  const std::vector<platform::Text> lines = platform::ui::captionLines(label);
  const QRect inside = widget->contentsRect();
  const QFontMetricsF metrics(widget->font());
  platform::Text joined;
  for (const platform::Text& line : lines) {
    EXPECT_LE(metrics.horizontalAdvance(platform::host::qtText(line)), inside.width())
        << platform::toUtf8(line);
    joined += line;
  }
  const double pitch = platform::ui::captionLinePitch(label.FontSize()) / 15;
  EXPECT_LE(lines.size() * pitch, inside.height());
  platform::Text caption = label.Caption();
  std::erase_if(caption, [](char16_t c) { return c == u'\r' || c == u'\n'; });
  EXPECT_EQ(platform::toUtf8(joined), platform::toUtf8(caption));

  const QColor face = widget->palette().color(widget->backgroundRole());
  const int ink = inkOf(widget->grab().toImage(), face);
  EXPECT_GT(ink, 0);
  const QSize size = widget->size();
  widget->resize(size + QSize(200, 200));
  EXPECT_EQ(inkOf(widget->grab().toImage(), face), ink);
  widget->resize(size);
}

inline void closeBox(QWidget* window) {
  QCloseEvent event;
  QCoreApplication::sendEvent(window, &event);
}

}  // namespace zob_test
