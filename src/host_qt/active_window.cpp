#include "host_qt/active_window.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace platform::host {

ActiveWindowKeeper::ActiveWindowKeeper(Hooks hooks) : hooks_(std::move(hooks)) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { check(); });
  connect(qApp, &QGuiApplication::focusWindowChanged, this,
          [this](QWindow* window) { activated(window); });
}

// The check runs once the runtime has finished the handler that changed it, so that only the
// form it leaves active is asked for.
void ActiveWindowKeeper::follow() {
  waiting_ = true;
  activeFor_.invalidate();
  triesLeft_ = kPatienceMilliseconds / kRetryMilliseconds;
  if (!timer_.isActive()) timer_.start(0);
}

void ActiveWindowKeeper::check() {
  QWidget* window = hooks_.wantedWindow();
  if (!window) return stop();
  QWidget* focus = hooks_.wantedFocus();
  QWidget* target = focus && focus->window() == window ? focus : window;
  // A widget of an inactive window gets the focus when its window becomes active.
  if (QApplication::focusWidget() != target) target->setFocus(Qt::OtherFocusReason);
  if (QApplication::activeWindow() == window) return settle();
  activeFor_.invalidate();
  if (triesLeft_-- <= 0) return stop();
  if (!QApplication::activePopupWidget()) {
    window->raise();
    window->activateWindow();
  }
  timer_.start(kRetryMilliseconds);
}

void ActiveWindowKeeper::settle() {
  if (!activeFor_.isValid()) activeFor_.start();
  const qint64 left = kSettleMilliseconds - activeFor_.elapsed();
  if (left <= 0) return stop();
  timer_.start(static_cast<int>(left));
}

// While the wanted window settles, only the keyboard's leaving every window is answered; the
// activation of another of the program's windows is the user's.
void ActiveWindowKeeper::activated(QWindow* shown) {
  const bool settling = activeFor_.isValid();
  if (waiting_ && !(settling && shown)) {
    timer_.start(0);
    return;
  }
  QWidget* window = shown ? hooks_.programWindow(shown) : nullptr;
  if (!window || window == hooks_.wantedWindow()) return;
  hooks_.activatedByUser(window);
}

void ActiveWindowKeeper::stop() {
  waiting_ = false;
  activeFor_.invalidate();
  timer_.stop();
}

}  // namespace platform::host
