#pragma once
// The window host: every loaded form is a real Qt window (see form_window.h) and the user's
// keyboard, input method and mouse reach the runtime as input events. The program runs on the
// GUI thread: waitForInput runs a nested Qt event loop until input arrives or the next timer is
// due, and a job's DoEvents lets Qt deliver what is pending, at most every few milliseconds. The
// model stays the single source of truth: windows show it and report input, and never edit on their
// own.
//
// Keys: every press and release aimed at a form's window becomes KeyDown/KeyUp with the runtime's
// codes (auto-repeat gives presses without releases); text the input method commits becomes a
// KeyDown 229 and KeyPress characters, and so does the text of a press whose key has no code.
// Clicks, double clicks and right clicks on a control's widget, the close box and menu commands are
// reported, except on forms a modal form keeps from input. Focus follows the model both ways: the
// window of the runtime's active form is made the window system's active window and the focused
// control's widget gets Qt's focus, so the input method commits to it (see active_window.h); a
// window the user activates activates its form, unless a modal form or a disabled form keeps it
// from input. A window shown while another form of the program is active is shown without taking
// the activation.
//
// The host installs the real clock as the current one; its waits (waitSeconds) serve the window
// system, so that other programs can read the clipboard and the windows are painted, but deliver
// no user input until they are over.
//
// The windows show the program's changes once a turn: what a handler or a job changes is shown
// before the window system is next served (a wait for input, a yield that serves it, a wait of
// the clock) and before the host shows, focuses or measures a window; a change made while the
// window system is served (by a test's step) is shown at once.
//
// Menus: Alt, F10 and every other key go to the runtime, which runs the keyboard's menu mode; the
// form's window shows what it selects (menu_mirror.h). A press of the mouse on a form's window
// closes that selection, and the mouse opens the menu bar's own menus, which are Qt's until
// they close and report the command chosen.
//
// SIGTERM asks the runtime to end the program (end_request.h), whatever it is doing.
//
// The clipboard is the system clipboard, with every text set kept in the journal too. A finished
// printer document is rendered to PDF and sent to the default print queue (lpstat and lp, started
// without a shell, the file an argument); with no queue the PDF is kept in the start folder.
// A QApplication must exist for the host's whole life.

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host_qt/active_window.h"
#include "host_qt/control_kinds.h"
#include "host_qt/end_request.h"
#include "host_qt/painting.h"
#include "platform/host/host.h"

class QEventLoop;
class QKeyEvent;
class QWidget;
class QTimer;

namespace platform::host {

class FormWindow;

enum class Click { kSingle, kDouble, kRight };

struct PrintSpooler {
  std::string queryProgram = "lpstat";  // `lpstat -d` under LC_ALL=C names the default queue
  std::string printProgram = "lp";      // `lp -- FILE` queues the file
};

class QtHost : public Host {
 public:
  explicit QtHost(std::filesystem::path startFolder, PrintSpooler spooler = {});
  ~QtHost() override;

  // Every text set since keepJournal, in order. The program keeps none: the clipboard holds what
  // was said last, and a run of hours would otherwise hold every text it ever said.
  void keepJournal() { keepingJournal_ = true; }
  const std::vector<Text>& clipboardJournal() const;
  // The window of a loaded form and the widget of a control on it; nullptr when there is none.
  QWidget* windowOf(const ui::Form& form) const;
  QWidget* widgetOf(const ui::Control& control) const;
  // Whether the program waits for the user with nothing of theirs left to handle: what it does
  // for the input it had is done.
  bool waitsForInput() const { return waiting_ && queue_.empty(); }
  // Where the last finished document went: the kept PDF, or the queue's name; "" before any.
  const std::string& lastPrintout() const { return lastPrintout_; }

  void waitForInput(InputPoint point, std::optional<double> nextTimerDue) override;
  std::optional<InputEvent> takeEvent() override;
  Text clipboardText() override;
  void setClipboardText(Text text) override;
  void setSpokenText(Text text) override;
  void clearClipboard() override;
  void beep() override;
  void formLoaded(ui::Form& form, bool implicitly) override;
  void formShown(ui::Form& form) override;
  void formHidden(ui::Form& form) override;
  void formUnloaded(ui::Form& form) override;
  void focusMoved(ui::Control* control) override;
  void focusRefused(ui::Control& control, const char* reason) override;
  void handlerFailed(const std::exception& error) override;
  void formChanged(ui::Form& form) override;
  void controlChanged(ui::Control& control) override;
  void menuTracked(ui::Form& form, const std::vector<ui::Menu*>& path) override;
  ui::FrameSize frameOf(const ui::Form& form) const override;
  const ui::TextMetrics& textMetrics() const override { return metrics_; }
  std::unique_ptr<ui::PrintSpool> startDocument() override;
  void savePicture(const ui::Picture& picture, const std::filesystem::path& path) override;

 private:
  class InputFilter;

  void report(InputEvent event);
  // Puts the text on the clipboard, offered to clipboard managers as one to keep or not.
  void offer(Text text, bool toKeep);
  bool acceptsInput(const ui::Form& form) const;
  // A modal form keeps the others from the user, and a form that is not enabled or not shown
  // cannot be activated.
  bool userMayActivate(const ui::Form& form) const;
  // The user activated the form's window or pressed on it: the runtime activates the form.
  void activateByUser(ui::Form& form);
  ActiveWindowKeeper::Hooks activationHooks();
  FormWindow* windowShowing(const QObject* object) const;
  FormWindow* formWindow(const ui::Form& form) const;
  // Each MDI frame's bar shows the menus of its child in front: the active form when it is a
  // visible child with menus; a child hidden or unloaded (`gone`) gives the bar back to its frame.
  void followChildMenus(const ui::Form* gone = nullptr);
  void offerMenus();
  void reportClick(ui::Control& control, Click click, std::optional<Cell> cell);
  void reportKey(QKeyEvent& event);
  // Text as the input method types it: a KeyDown 229, then each character as a KeyPress.
  void reportTyped(const QString& text);
  void yieldToWindowSystem();
  // Whether a yield is to serve the window system: the clock says the next serving is due.
  bool servingDue();
  // Shows what changed, then runs `serve`, which serves the window system.
  void serveWindowSystem(const std::function<void()>& serve);
  // Shows every change of a form or control marked since the last time (form_window.h).
  void mirrorChanges();
  void listChanged(FormWindow& window);
  std::optional<std::string> defaultQueue() const;
  // Prints a finished PDF: to the default queue, else kept in the start folder; the kept file.
  std::optional<std::filesystem::path> printPdf(const std::filesystem::path& spooled);

  std::filesystem::path startFolder_;
  PrintSpooler spooler_;
  QtTextMetrics metrics_;
  // Qt owns the windows: an MDI child's window goes with its parent's.
  std::map<const ui::Form*, QPointer<FormWindow>> windows_;
  QMargins typicalFrame_;
  std::deque<InputEvent> queue_;
  QEventLoop* waiting_ = nullptr;
  std::unique_ptr<InputFilter> filter_;
  std::unique_ptr<ActiveWindowKeeper> activeWindow_;
  std::unique_ptr<QTimer> pendingClick_;  // a single click held back while a double may follow
  EndRequestWatch endRequest_;
  std::vector<QPointer<FormWindow>> changedWindows_;  // windows with changes not yet shown
  int serving_ = 0;  // how many servings of the window system are under way
  // The texts set while the journal is kept, each shared with the clipboard while it holds it: a
  // text of megabytes is kept once. The journal is copied from them when it is read.
  bool keepingJournal_ = false;
  std::vector<std::shared_ptr<const Text>> said_;
  mutable std::vector<Text> journal_;
  std::string lastPrintout_;
  long long nextServing_ = 0;  // when a yield may serve Qt's events again, in coarse milliseconds
  long long lastReading_ = 0;  // the clock as a yield read it last
  int yieldsBetweenReadings_ = 1;
  int yieldsUntilReading_ = 0;  // yields left before the next reading of the clock
};

}  // namespace platform::host
