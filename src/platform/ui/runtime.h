#pragma once
// The UI runtime of one program run: its host, the registered forms, the active form and the
// focus, modal loops, DoEvents, timers and the dispatcher that routes input. runtime() is the
// current one (a test starts from a fresh one). Everything here runs on the program's thread;
// a headless test reads it only while the program waits for input.
//
// Key routing: a menu shortcut of the active form first (exact modifier match), then Enter to
// the focused or Default button, Esc to the Cancel button, Tab/Shift+Tab along the tab order;
// a key taken so reaches no key handler. Otherwise KeyDown -> KeyPress -> the control's own
// edit -> KeyUp, the form first when it has KeyPreview; a handler setting the code to 0 stops it.
// Alt+letter, after the KeyDown handlers, presses the button whose caption marks that letter
// with "&", else opens (or, without a submenu, chooses) the top-level menu that marks it.
//
// Menu mode (menu_mode.h): the release of F10, or of Alt pressed alone (no other key or click
// between), after their handlers, selects the active form's menu bar, unless a KeyDown handler
// set the code to 0. While a menu is
// selected every key is the menu's and reaches no handler, the focus stays where it is, and a
// command chosen fires its Click after the menu has closed. A mouse event, a menu event, a
// close box or another form becoming active closes the menu first.
//
// No exception escapes a handler: fire() reports it through the installed reporter (or the host's
// log) and the program goes on. End() unwinds with EndProgram, which is no std::exception, so no
// handler's catch of std::exception swallows it.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "platform/host/host.h"
#include "platform/text/encoding.h"
#include "platform/ui/menu_mode.h"

namespace platform::ui {

class Control;
class Devices;
class Form;
class TextMetrics;

struct EndProgram {};

class Runtime {
 public:
  explicit Runtime(host::Host& host);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  host::Host& host() const { return host_; }
  // The program's printer and serial port (devices.h).
  Devices& devices() const { return *devices_; }

  // Runs start, then the idle loop until no form is loaded, or until End; then the program's
  // forms are unloaded without events.
  void runProgram(const std::function<void()>& start);

  const std::vector<Form*>& forms() const { return forms_; }
  Form* findForm(std::string_view name) const;  // the latest registered of that name
  Form* activeForm() const { return activeForm_; }
  Control* focusedControl() const { return focused_; }
  Form* modalForm() const { return modalStack_.empty() ? nullptr : modalStack_.back(); }
  // Whether `form` was shown modally and has not returned yet (a modal form in front of it or
  // not).
  bool isShownModally(const Form& form) const;

  void dispatch(const host::InputEvent& event);
  // The events handled so far, inputs and timers' firings alike: what sees the same number
  // happened in the handling of one event, with nothing from the user or a timer between.
  unsigned long eventsHandled() const { return eventsHandled_; }
  // The keyboard's menu state; nullptr when no menu is selected.
  const MenuMode* menuMode() const { return menuMode_ ? &*menuMode_ : nullptr; }
  // Closes the selected menus as the mouse or the window system does; nothing when none is.
  void leaveMenuMode();
  // Moves the focus to the next (step 1) or previous (-1) tab stop of the form, wrapping.
  void moveFocusAlongTabs(Form& form, int step);
  // Serves pending input and due timers; `point` is DoEvents for a job's yield, Poll for a
  // loop that waits for the user.
  void doEvents(host::InputPoint point = host::InputPoint::DoEvents);
  std::optional<double> nextTimerDue() const;

  // The window system asks the program to end (its session ends): the program's steps for
  // that run, whatever it is doing and whichever form is modal, and then it ends as by End.
  [[noreturn]] void endOnRequest();
  void setEndRequestSteps(std::function<void()> steps);

  // Steps run each time the program is about to wait for the user (idle, a modal dialog, a loop
  // that polls for the user), never at a job's yield.
  void setBeforeInputWait(std::function<void()> steps);

  // Runs an event handler; what it throws (a std::exception) is reported and swallowed.
  void fire(const std::function<void()>& handler);
  void setErrorReporter(std::function<void(const std::exception&)> reporter);

 private:
  friend class Control;
  friend class Form;

  void registerForm(Form& form);
  void unregisterForm(Form& form);
  void setFocus(Control& control);
  void moveFocus(Control& target);
  std::vector<Control*> tabOrder(const Form& form) const;
  Control* firstInTabOrder(const Form& form) const;
  void activate(Form& form, Control* focusTarget);
  // The child an MDI frame passes its activation on to: the visible child active last, else the
  // frame's last visible child; nullptr for a frame without a visible child and for any other
  // form.
  Form* activeChildOf(Form& form) const;
  void deactivateCurrent();
  void formGone(Form& form);  // hidden or unloaded
  void runModal(Form& form);
  void loopUntil(const std::function<bool()>& done, host::InputPoint point);
  void processPending();
  void dispatchPendingInput();  // input only, no timers
  void fireDueTimers();
  template <class Visit>
  void forEachTimer(Visit visit) const;
  void report(const std::exception& error);
  void keyDown(int keyCode, int shift, char16_t character);
  bool takeKey(Form& form, int keyCode, int shift);
  void keyPress(int keyAscii);
  void keyUp(int keyCode, int shift);
  bool pressAccessKey(Form& form, int keyCode);
  void enterMenuMode(std::optional<MenuMode> mode);
  void keyInMenuMode(int keyCode, int shift);
  void endAll();

  host::Host& host_;
  std::unique_ptr<Devices> devices_;
  std::vector<Form*> forms_;
  // The registered forms that have timers: a job's yield looks at these only, so that the many
  // forms without one cost it nothing.
  std::vector<Form*> timedForms_;
  std::vector<Form*> activationOrder_;  // visible forms, the most recently active last
  std::vector<Form*> modalStack_;
  Form* activeForm_ = nullptr;
  Control* focused_ = nullptr;
  unsigned focusGeneration_ = 0;
  unsigned long eventsHandled_ = 0;
  std::set<int> takenKeys_;  // keys whose key-up is not delivered (one release for any repeats)
  std::optional<MenuMode> menuMode_;
  int menuBarKey_ = 0;  // F10 or Alt, pressed with nothing else: its release selects the bar
  std::function<void(const std::exception&)> reporter_;
  std::function<void()> endRequestSteps_;
  std::function<void()> beforeInputWait_;
  Runtime* previous_;
};

// The current runtime; throws std::logic_error when none exists.
Runtime& runtime();
// The current runtime, or nullptr when none exists (a printer or a label used on its own).
Runtime* currentRuntime();
// The current host's text metrics, or the headless rule when no runtime exists.
const TextMetrics& currentTextMetrics();
// Text in the forms' screen font of that size, measured by currentTextMetrics().
double screenTextWidth(std::u16string_view text, double fontSize);
double screenTextHeight(std::u16string_view text, double fontSize);

// A job's yield: pending input and due timers are served, and the job goes on.
void DoEvents();
// The DoEvents of a loop that polls for something only the user can do (an answer, a choice in
// another window): marked so, it is a wait for input, where a key script's next line arrives.
void DoEventsForUser();
[[noreturn]] void End();
void Beep();
// Sends one key (a name of the key table, "Tab", "Shift+Tab") to the focused control and
// processes it before returning. Throws RuntimeError 5 for an unknown name.
void SendKeys(std::string_view keyName);

namespace Clipboard {
Text GetText();
void SetText(Text text);
// A text the program says, for the reading program alone (Host::setSpokenText).
void SetSpokenText(Text text);
void Clear();
}  // namespace Clipboard

}  // namespace platform::ui
