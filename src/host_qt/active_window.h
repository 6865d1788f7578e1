#pragma once
// Keeps the window system's active window on the window of the form the runtime has active, and
// tells the runtime when the user activates another of the program's windows (a click on its
// title bar, the window manager's window switcher).
//
// The runtime is the source of truth. After it changes (follow()), the window it wants is asked
// for and the answer checked: a window manager may activate a window later than Qt reports, or
// not at all, so the request is repeated every kRetryMilliseconds until the window is active,
// for at most kPatienceMilliseconds. While a request waits, activations of other windows are the
// window system's own doing (a window just shown or hidden) and are answered by asking again.
// Only an activation of one of the program's windows that arrives while nothing waits is the
// user's. While one of Qt's own popups (an open menu) is active, nothing is asked.
//
// The window counts as active only once it has stayed so for kSettleMilliseconds. Under load,
// Qt's X11 platform can report the keyboard's loss by every window just after the wanted one
// became active (it waits 400 ms for a window gaining the keyboard before it reports a loss),
// while the X server's focus stays on that window: Qt then has no focus object and the input
// method's text goes nowhere until the window is asked for again. A loss within the settling
// time is answered by asking again; another of the program's windows activated meanwhile is
// the user's choice, as when nothing waits.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class QWindow;
class QWidget;

namespace platform::host {

class ActiveWindowKeeper : public QObject {
 public:
  static constexpr int kRetryMilliseconds = 100;
  static constexpr int kPatienceMilliseconds = 3000;
  static constexpr int kSettleMilliseconds = 600;

  struct Hooks {
    // The top-level window the runtime wants active, and the widget inside it that is to have
    // the keyboard focus (nullptr: the window itself); nullptr when none is shown.
    std::function<QWidget*()> wantedWindow;
    std::function<QWidget*()> wantedFocus;
    // The program's top-level window that `window` shows, or nullptr.
    std::function<QWidget*(QWindow* window)> programWindow;
    // The user activated `window`, which the runtime does not have active.
    std::function<void(QWidget* window)> activatedByUser;
  };

  explicit ActiveWindowKeeper(Hooks hooks);

  // The runtime changed its active form or focus, or a window was shown or hidden.
  void follow();

 private:
  void check();
  void settle();
  void activated(QWindow* window);
  void stop();

  Hooks hooks_;
  QTimer timer_;
  QElapsedTimer activeFor_;  // since the wanted window was last found active
  bool waiting_ = false;
  int triesLeft_ = 0;
};

}  // namespace platform::host
