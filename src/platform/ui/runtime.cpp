/*
 * Turns the host's input events and due timers into calls of form and control handlers. The idle,
 * modal and DoEvents loops take events from the host, and dispatch sends each one down the key,
 * mouse, menu or close path. A handler may itself run a loop, move the focus or unload a form, so
 * the code after a handler call often looks at activeForm_, focused_ or focusGeneration_ again
 * before it goes on. A std::exception stops in fire, while EndProgram unwinds through the nested
 * loops to runProgram, which then clears the state.
 */
#include "platform/ui/runtime.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/ui/controls.h"
#include "platform/ui/devices.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/mdi.h"
#include "platform/ui/menu.h"
#include "platform/ui/textbox.h"
#include "platform/ui/timer_control.h"

namespace platform::ui {
namespace {

// The newest Runtime; its destructor puts back the one before it, so runtimes must nest.
Runtime* current = nullptr;

bool withoutCtrlOrAlt(int shift) {
  return (shift & (shiftMask::kCtrl | shiftMask::kAlt)) == 0;
}

// F10 alone, or Alt alone: their release selects the menu bar.
bool selectsMenuBar(int keyCode, int shift) {
  // The mask must match exactly: Alt's own key-down carries the Alt bit, so Alt pressed with Shift
  // held does not count.
  return (keyCode == key::kF10 && shift == 0) || (keyCode == key::kAlt && shift == shiftMask::kAlt);
}

bool keepsEnter(const Control* control) {
  // The cast of a null control gives null, so with no focus the answer is false.
  const auto* box = dynamic_cast<const TextBox*>(control);
  return box && box->keepsEnter();
}

template <class T>
void erase(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

Runtime::Runtime(host::Host& host)
    : host_(host), devices_(std::make_unique<Devices>(host.textMetrics())), previous_(current) {
  current = this;
}

Runtime::~Runtime() {
  // The forms are not owned here and may live longer, so their pointer back is cleared.
  for (Form* form : forms_) form->runtime_ = nullptr;
  if (current == this) current = previous_;
}

Runtime& runtime() {
  if (!current) throw std::logic_error("no UI runtime is running");
  return *current;
}

Runtime* currentRuntime() {
  return current;
}

const TextMetrics& currentTextMetrics() {
  return current ? current->host().textMetrics() : headlessMetrics();
}

double screenTextWidth(std::u16string_view text, double fontSize) {
  return currentTextMetrics().width(text, Font{u"ＭＳ Ｐゴシック", fontSize});
}

double screenTextHeight(std::u16string_view text, double fontSize) {
  return currentTextMetrics().height(text, Font{u"ＭＳ Ｐゴシック", fontSize});
}

void Runtime::runProgram(const std::function<void()>& start) {
  try {
    // Run through fire, so a start that throws a std::exception is reported and the loop still
    // serves the forms it had loaded.
    fire(start);
    loopUntil(
        [this] {
          return std::none_of(forms_.begin(), forms_.end(),
                              [](Form* form) { return form->isLoaded(); });
        },
        host::InputPoint::Idle);
  } catch (const EndProgram&) {
  }
  // Both ways out come here: after End forms may still be loaded, after the loop none is.
  endAll();
}

// End unloads every form at once: no QueryUnload, no Unload event.
void Runtime::endAll() {
  leaveMenuMode();
  // Walks a copy, which stays valid if a host call changes forms_.
  for (Form* form : std::vector<Form*>(forms_)) {
    if (!form->loaded_) continue;
    bool wasVisible = form->visible_;
    // The flags change before the host is told, so the form already counts as hidden and unloaded
    // during those calls.
    form->visible_ = false;
    form->loaded_ = false;
    form->lastFocused_ = nullptr;
    if (wasVisible) host_.formHidden(*form);
    host_.formUnloaded(*form);
  }
  activeForm_ = nullptr;
  focused_ = nullptr;
  activationOrder_.clear();
  modalStack_.clear();
}

Form* Runtime::findForm(std::string_view name) const {
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
    if ((*it)->name() == name) return *it;
  }
  return nullptr;
}

void Runtime::registerForm(Form& form) {
  forms_.push_back(&form);
  // Looked at once, so a form's timers must exist before it is registered, or they are never
  // visited.
  if (!form.timers().empty()) timedForms_.push_back(&form);
  form.runtime_ = this;
}

// Takes the form out of every list that points to it. Unlike formGone, it activates no other form
// in its place.
void Runtime::unregisterForm(Form& form) {
  if (menuMode_ && &menuMode_->form() == &form) leaveMenuMode();
  erase(forms_, &form);
  erase(timedForms_, &form);
  erase(activationOrder_, &form);
  erase(modalStack_, &form);
  if (activeForm_ == &form) activeForm_ = nullptr;
  // The form's controls are already destroyed here: the focused one is found by its address.
  if (std::ranges::find(form.controls(), focused_) != form.controls().end()) focused_ = nullptr;
}

void Runtime::setFocus(Control& control) {
  if (&control == focused_) return;
  if (const char* reason = control.focusRefusal()) {
    host_.focusRefused(control, reason);
    return;
  }
  // A control on another form gets the focus through activate, so that form's Activate event comes
  // before the control's GotFocus.
  if (&control.form() != activeForm_) {
    activate(control.form(), &control);
    return;
  }
  moveFocus(control);
}

// LostFocus of the old control, then GotFocus of the new one. A SetFocus made inside either
// handler is newer and wins: this move then stops where it is.
void Runtime::moveFocus(Control& target) {
  // If this move gets number 5 and the LostFocus handler moves the focus, the inner move makes it
  // 6; 5 no longer matches and this move ends.
  unsigned generation = ++focusGeneration_;
  if (Control* old = focused_) {
    // Cleared before LostFocus runs, so a handler that sends the focus back to the old control
    // makes a real move, not one that setFocus skips as already done.
    focused_ = nullptr;
    fire(old->onLostFocus);
    if (generation != focusGeneration_) return;
    // Asked again because the LostFocus handler may have changed whether the target takes the
    // focus. On a refusal no control has the focus.
    if (const char* reason = target.focusRefusal()) {
      host_.focusRefused(target, reason);
      return;
    }
  }
  // The new state is complete before GotFocus, so a handler that moves the focus on starts from
  // this control.
  focused_ = &target;
  target.form().lastFocused_ = &target;
  host_.focusMoved(&target);
  fire(target.onGotFocus);
}

// A frame has no keys of its own: the child it shows in front takes them, with its menus.
void Runtime::activate(Form& form, Control* focusTarget) {
  if (Form* child = activeChildOf(form)) return activate(*child, nullptr);
  if (activeForm_ != &form) {
    deactivateCurrent();
    activeForm_ = &form;
    // Moves the form to the end without a duplicate: with A, B, C in the list, activating A gives
    // B, C, A.
    erase(activationOrder_, &form);
    activationOrder_.push_back(&form);
    form.raise([&form] { form.Form_Activate(); });
    // The Activate handler may have activated another form or closed this one; the focus is then
    // no longer this call's to set.
    if (activeForm_ != &form) return;
  } else if (!focusTarget) {
    return;
  }
  // The control asked for comes first, then the form's last focused one if it still takes the
  // focus, then the first tab stop.
  Control* target = focusTarget;
  if (!target && form.lastFocused_ && !form.lastFocused_->focusRefusal()) {
    target = form.lastFocused_;
  }
  if (!target) target = firstInTabOrder(form);
  if (target) {
    // The Activate handler may have focused the target already; a second move would fire its
    // LostFocus and GotFocus again.
    if (target != focused_) moveFocus(*target);
  } else {
    form.raise([&form] { form.Form_GotFocus(); });
  }
}

Form* Runtime::activeChildOf(Form& form) const {
  auto* frame = dynamic_cast<MDIForm*>(&form);
  if (!frame) return nullptr;
  for (auto it = activationOrder_.rbegin(); it != activationOrder_.rend(); ++it) {
    if ((*it)->MDIParent() == frame && (*it)->Visible()) return *it;
  }
  Form* shown = nullptr;
  for (Form* child : frame->children()) {
    if (child->Visible()) shown = child;
  }
  return shown;
}

void Runtime::deactivateCurrent() {
  leaveMenuMode();
  if (Control* old = focused_) {
    focused_ = nullptr;
    // The handler still finds its own form active, as activeForm_ is cleared only afterwards.
    fire(old->onLostFocus);
  }
  activeForm_ = nullptr;
}

void Runtime::formGone(Form& form) {
  if (menuMode_ && &menuMode_->form() == &form) leaveMenuMode();
  erase(activationOrder_, &form);
  // The focus is dropped without a LostFocus event.
  if (focused_ && &focused_->form() == &form) focused_ = nullptr;
  if (activeForm_ != &form) return;
  activeForm_ = nullptr;
  // The form active most recently among those left takes over: when C goes from A, B, C, B is
  // activated.
  if (!activationOrder_.empty()) activate(*activationOrder_.back(), nullptr);
}

std::vector<Control*> Runtime::tabOrder(const Form& form) const {
  std::vector<Control*> stops;
  for (Control* c : form.controls()) {
    if (c->TabStop() && !c->focusRefusal()) stops.push_back(c);
  }
  // Stable, so controls with the same TabIndex keep their order in the form's list.
  std::stable_sort(stops.begin(), stops.end(),
                   [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
  return stops;
}

Control* Runtime::firstInTabOrder(const Form& form) const {
  std::vector<Control*> stops = tabOrder(form);
  return stops.empty() ? nullptr : stops.front();
}

void Runtime::moveFocusAlongTabs(Form& form, int step) {
  std::vector<Control*> stops = tabOrder(form);
  if (stops.empty()) return;
  int n = static_cast<int>(stops.size());
  auto here = std::find(stops.begin(), stops.end(), focused_);
  // With the focus on no tab stop, Tab goes to the first and Shift+Tab to the last. Otherwise
  // adding n keeps the remainder from going negative: with 4 stops, back from 0 is (0 - 1 + 4) % 4
  // = 3, and on from 3 is (3 + 1 + 4) % 4 = 0.
  int next = here == stops.end() ? (step > 0 ? 0 : n - 1)
                                 : (static_cast<int>(here - stops.begin()) + step + n) % n;
  setFocus(*stops[next]);
}

// Blocks the caller while a nested loop serves events. A second modal form shown by a handler runs
// its own loop inside this one and must finish before this one can return.
void Runtime::runModal(Form& form) {
  modalStack_.push_back(&form);
  loopUntil([&form] { return !form.isLoaded() || !form.Visible(); }, host::InputPoint::Modal);
  // Not reached when EndProgram unwinds the loop; endAll clears the stack then.
  erase(modalStack_, &form);
}

bool Runtime::isShownModally(const Form& form) const {
  return std::find(modalStack_.begin(), modalStack_.end(), &form) != modalStack_.end();
}

void Runtime::loopUntil(const std::function<bool()>& done, host::InputPoint point) {
  while (!done()) {
    processPending();
    // The events just served may have met the condition, and a wait now could block with nothing
    // left to wait for.
    if (done()) return;
    if (beforeInputWait_) beforeInputWait_();
    host_.waitForInput(point, nextTimerDue());
  }
}

// What is pending is served before the host looks for more: the rest of a key's events, say,
// whose key-down started the job. A host returns from a job's yield at once: when a timer is
// due matters only to a wait. A job's yield looks at the timers once, after the host's turn, in
// which a test may move the clock: reading the clock is most of what a yield costs.
void Runtime::doEvents(host::InputPoint point) {
  const bool yield = point == host::InputPoint::DoEvents;
  if (yield) {
    dispatchPendingInput();
  } else {
    processPending();
    if (beforeInputWait_) beforeInputWait_();
  }
  host_.waitForInput(point, yield ? std::nullopt : nextTimerDue());
  processPending();
}

void Runtime::processPending() {
  for (;;) {
    // Checked again before each event, so a long queue of input does not hold the timers back.
    fireDueTimers();
    std::optional<host::InputEvent> event = host_.takeEvent();
    if (!event) return;
    dispatch(*event);
  }
}

void Runtime::dispatchPendingInput() {
  while (std::optional<host::InputEvent> event = host_.takeEvent()) dispatch(*event);
}

// By index: a timer's handler may load a form and so register another.
template <class Visit>
void Runtime::forEachTimer(Visit visit) const {
  for (size_t i = 0; i < timedForms_.size(); ++i) {
    if (!timedForms_[i]->isLoaded()) continue;
    // The visitors only read or collect timers. Firing a handler from inside a visit could change
    // the list being walked.
    for (TimerControl* timer : timedForms_[i]->timers()) visit(*timer);
  }
}

// Runs at every yield of a job, so finding nothing due must cost next to nothing: the clock is
// read only when a timer runs. A timer's handler may load or unload forms: the due ones are
// gathered before any fires.
void Runtime::fireDueTimers() {
  std::optional<double> now;
  std::vector<TimerControl*> due;
  forEachTimer([&due, &now](TimerControl& timer) {
    if (!timer.due()) return;
    // One reading serves the whole pass, so all timers are judged at the same moment. It is set
    // whenever due has an entry.
    if (!now) now = currentClock().monotonicSeconds();
    if (timer.isDue(*now)) due.push_back(&timer);
  });
  for (TimerControl* timer : due) {
    ++eventsHandled_;
    timer->fireIfDue(*now);
  }
}

std::optional<double> Runtime::nextTimerDue() const {
  std::optional<double> next;
  forEachTimer([&next](TimerControl& timer) {
    auto due = timer.due();
    if (due && (!next || *due < *next)) next = due;
  });
  return next;
}

void Runtime::dispatch(const host::InputEvent& event) {
  using Kind = host::InputEvent::Kind;
  // Counted before the handler runs, so the handler already sees the new number.
  ++eventsHandled_;
  // Call is grouped with the keys, so it neither closes an open menu nor cancels an Alt tap in
  // progress.
  bool keyboard = event.kind == Kind::KeyDown || event.kind == Kind::KeyUp ||
                  event.kind == Kind::Char || event.kind == Kind::Call;
  if (!keyboard) {
    leaveMenuMode();
    menuBarKey_ = 0;  // Alt held for a click is no tap
  }
  switch (event.kind) {
    case Kind::KeyDown:
      keyDown(event.keyCode, event.shift, event.character);
      break;
    case Kind::KeyUp:
      keyUp(event.keyCode, event.shift);
      break;
    case Kind::Char:
      keyPress(event.character);
      break;
    case Kind::Click:
      // The focus moves before the click, so the old control's LostFocus comes first. The click
      // follows even when the focus was refused.
      if (event.control->takesFocus()) setFocus(*event.control);
      event.control->userClick();
      break;
    case Kind::DblClick:
      if (event.control->takesFocus()) setFocus(*event.control);
      event.control->userDblClick();
      break;
    case Kind::RClick:
      event.control->userRightClick();
      break;
    case Kind::Menu:
      event.menu->choose();
      break;
    case Kind::Close:
      event.form->unloadWithMode(unloadMode::kFormControlMenu);
      break;
    case Kind::Call:
      fire(event.call);
      break;
  }
}

void Runtime::keyDown(int keyCode, int shift, char16_t character) {
  Form* form = activeForm_;
  if (!form || !form->Enabled()) return;
  // Any further key-down ends a pending tap: after Alt and then a letter, releasing Alt does not
  // select the menu bar.
  menuBarKey_ = 0;
  if (menuMode_) {
    // Marked so that the key's release is dropped too, even if the menu has closed by then.
    takenKeys_.insert(keyCode);
    keyInMenuMode(keyCode, shift);
    return;
  }
  if (takeKey(*form, keyCode, shift)) {
    takenKeys_.insert(keyCode);
    return;
  }
  // Handlers may rewrite these copies, and the steps after them use the new values; keyCode keeps
  // the original for the menu bar test.
  int code = keyCode, mask = shift;
  if (form->KeyPreview()) form->raise([&] { form->Form_KeyDown(code, mask); });
  // Read after the form's preview, so the key goes to the control the preview may have moved the
  // focus to.
  if (Control* c = focused_; c && code != 0) {
    if (c->onKeyDown) fire([&] { c->onKeyDown(code, mask); });
    // The control's own handling is skipped when its handler moved the focus away.
    if (code != 0 && c == focused_) fire([&] { c->ownKeyDown(code, mask); });
  }
  if (code != 0 && (mask & shiftMask::kAlt) && !(mask & shiftMask::kCtrl) &&
      pressAccessKey(*form, code)) {
    return;
  }
  // Set only after the handlers, since events served inside one could reset it. A handler that
  // changes the code to anything else also prevents the selection.
  if (code == keyCode && selectsMenuBar(keyCode, shift)) menuBarKey_ = keyCode;
  if (character != 0) keyPress(character);
}

// Menu shortcuts, Default and Cancel buttons and Tab take their keys before any handler; Enter in
// a box that keeps it (textbox.h) is the box's.
bool Runtime::takeKey(Form& form, int keyCode, int shift) {
  if (Menu* menu = form.menuForShortcut(keyCode, shift)) {
    menu->choose();
    return true;
  }
  // Shortcuts are matched above with their modifiers; the keys below are taken with or without
  // Shift, but not with Ctrl or Alt.
  if (!withoutCtrlOrAlt(shift)) return false;
  CommandButton* button = nullptr;
  if (keyCode == key::kEnter) {
    button = dynamic_cast<CommandButton*>(focused_);
    if (!button && !keepsEnter(focused_)) button = form.defaultButton();
  } else if (keyCode == key::kEsc) {
    button = form.cancelButton();
  } else if (keyCode == key::kTab) {
    moveFocusAlongTabs(form, (shift & shiftMask::kShift) ? -1 : 1);
    // Tab counts as taken even when the form has no tab stop to go to.
    return true;
  }
  // The key is then not taken and goes on to the handlers like any other.
  if (!button || !button->Enabled() || !button->Visible()) return false;
  button->press();
  return true;
}

// A button's access key comes before the menus'.
bool Runtime::pressAccessKey(Form& form, int keyCode) {
  for (Control* c : form.controls()) {
    // Menus are among the form's controls too; they are left to the second loop. A control that
    // refuses the focus cannot be pressed this way.
    if (dynamic_cast<Menu*>(c) || accessKey(c->caption()) != keyCode || c->focusRefusal()) {
      continue;
    }
    setFocus(*c);
    c->userClick();
    return true;
  }
  for (Menu* menu : menuItems(form, nullptr)) {
    if (accessKey(menu->Caption()) != keyCode || !menu->choosable()) continue;
    if (menu->opensSubmenu()) {
      enterMenuMode(MenuMode::open(*menu));
    } else {
      menu->choose();
    }
    return true;
  }
  return false;
}

void Runtime::enterMenuMode(std::optional<MenuMode> mode) {
  if (!mode) return;
  menuMode_ = std::move(mode);
  host_.menuTracked(menuMode_->form(), menuMode_->path());
}

void Runtime::leaveMenuMode() {
  if (!menuMode_) return;
  // Fetched before the reset destroys the mode; the empty path then tells the host that no menu is
  // selected.
  Form& form = menuMode_->form();
  menuMode_.reset();
  host_.menuTracked(form, {});
}

// The menu closes before the chosen command runs, as the command may open a form or end the run.
void Runtime::keyInMenuMode(int keyCode, int shift) {
  // A copy to compare with afterwards, so the host hears only of keys that moved the selection.
  std::vector<Menu*> before = menuMode_->path();
  MenuMode::Step step = menuMode_->key(keyCode, shift);
  switch (step.outcome) {
    case MenuMode::Outcome::Stay:
      if (menuMode_->path() != before) host_.menuTracked(menuMode_->form(), menuMode_->path());
      break;
    case MenuMode::Outcome::Refuse:
      host_.beep();
      break;
    case MenuMode::Outcome::Leave:
      leaveMenuMode();
      break;
    case MenuMode::Outcome::Choose:
      // step is a local, so the chosen menu can still be reached after the mode is destroyed.
      leaveMenuMode();
      step.chosen->choose();
      break;
  }
}

void Runtime::keyPress(int keyAscii) {
  Form* form = activeForm_;
  // Char events arrive apart from key-downs, so characters typed while a menu is selected must be
  // dropped here as well.
  if (!form || !form->Enabled() || menuMode_) return;
  // A handler may replace the character: if it turns 97 (a) into 65 (A), the control's own edit
  // receives 65.
  int ascii = keyAscii;
  if (form->KeyPreview()) form->raise([&] { form->Form_KeyPress(ascii); });
  Control* c = focused_;
  if (!c || ascii == 0) return;
  if (c->onKeyPress) fire([&] { c->onKeyPress(ascii); });
  if (ascii != 0 && c == focused_) fire([&] { c->ownKeyPress(ascii); });
}

void Runtime::keyUp(int keyCode, int shift) {
  // The erase both tests the mark and uses it up, so the key's next press starts afresh.
  if (takenKeys_.erase(keyCode) > 0 || menuMode_) return;
  Form* form = activeForm_;
  if (!form || !form->Enabled()) return;
  bool selectsBar = keyCode == menuBarKey_;
  // Any release that gets this far ends the tap: with A held, press Alt, release A, and the
  // release of Alt then selects nothing.
  menuBarKey_ = 0;
  int code = keyCode, mask = shift;
  // The key is released on the control that has the focus now, even when the form's preview
  // sends the focus elsewhere.
  Control* c = focused_;
  if (form->KeyPreview()) form->raise([&] { form->Form_KeyUp(code, mask); });
  if (c && code != 0) {
    if (c->onKeyUp) fire([&] { c->onKeyUp(code, mask); });
    if (code != 0 && c == focused_) fire([&] { c->ownKeyUp(code, mask); });
  }
  // The handlers may have activated another form, whose menu bar must not open. Setting the code
  // to 0 in KeyUp does not prevent the selection.
  if (selectsBar && activeForm_ == form) enterMenuMode(MenuMode::selectBar(*form));
}

void Runtime::fire(const std::function<void()>& handler) {
  // Events without a handler arrive as empty functions, and calling one would throw.
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& error) {
    report(error);
  }
}

void Runtime::endOnRequest() {
  leaveMenuMode();
  // A step that throws a std::exception is reported and the end still follows.
  fire(endRequestSteps_);
  End();
}

void Runtime::setEndRequestSteps(std::function<void()> steps) {
  endRequestSteps_ = std::move(steps);
}

void Runtime::setBeforeInputWait(std::function<void()> steps) {
  beforeInputWait_ = std::move(steps);
}

void Runtime::report(const std::exception& error) {
  if (!reporter_) {
    host_.handlerFailed(error);
    return;
  }
  try {
    reporter_(error);
  } catch (const std::exception& again) {
    // A reporter that fails does not report itself again; the host gets the second error instead.
    host_.handlerFailed(again);
  }
}

void Runtime::setErrorReporter(std::function<void(const std::exception&)> reporter) {
  reporter_ = std::move(reporter);
}

void DoEvents() {
  runtime().doEvents();
}

void DoEventsForUser() {
  runtime().doEvents(host::InputPoint::Poll);
}

void End() {
  throw EndProgram{};
}

void Beep() {
  runtime().host().beep();
}

void SendKeys(std::string_view keyName) {
  std::optional<KeyStroke> stroke = parseKeyName(keyName);
  if (!stroke) throw RuntimeError(err::kBadCallOrArgument, "Invalid procedure call or argument");
  Runtime& rt = runtime();
  // Dispatched directly, not queued, so the key runs ahead of any input still waiting at the host.
  rt.dispatch({.kind = host::InputEvent::Kind::KeyDown,
               .keyCode = stroke->keyCode,
               .shift = stroke->shift,
               .character = keyCharacter(stroke->keyCode, stroke->shift)});
  // The matching release uses up the mark that a taken key-down leaves in takenKeys_.
  rt.dispatch(
      {.kind = host::InputEvent::Kind::KeyUp, .keyCode = stroke->keyCode, .shift = stroke->shift});
}

namespace Clipboard {
// Like the functions below, it needs a running runtime: without one, runtime() throws
// std::logic_error.
Text GetText() {
  return runtime().host().clipboardText();
}
void SetText(Text text) {
  runtime().host().setClipboardText(std::move(text));
}
void SetSpokenText(Text text) {
  runtime().host().setSpokenText(std::move(text));
}
void Clear() {
  runtime().host().clearClipboard();
}
}  // namespace Clipboard

}  // namespace platform::ui
