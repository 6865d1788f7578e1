/*
 * Turns the requests of a test or a key script into input events for a program that runs on the
 * host's thread. An input call first checks that the program could take the input, then passes the
 * event to the host. A failed check throws Undeliverable before anything is delivered. The lookups
 * split a textual name at its dots and parentheses, search the runtime's forms with the parts and
 * fail with the same exception. start() has to come first, since the input checks refuse until it
 * has set started_; wait() and settle() let the program run on without input.
 */
#include "platform/host/session.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/menu.h"

namespace platform::host {
namespace {

using Kind = InputEvent::Kind;

// Callers build the events as an argument of deliverInput, so a bad key name throws here before
// anything reaches the host. Exceptions other than invalid_argument pass through unchanged.
template <class Produce>
std::vector<InputEvent> keysOrUndeliverable(Produce produce) {
  try {
    return produce();
  } catch (const std::invalid_argument& error) {
    throw Undeliverable(error.what());
  }
}

// "3" -> 3; nothing for anything but up to nine digits.
std::optional<int> parseIndex(std::string_view digits) {
  bool allDigits = std::all_of(digits.begin(), digits.end(),
                               [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  // all_of holds for an empty range, so emptiness needs its own test. Nine digits make at most
  // 999999999, which fits a 32-bit int, so stoi cannot overflow.
  if (digits.empty() || digits.size() > 9 || !allDigits) return std::nullopt;
  return std::stoi(std::string(digits));
}

// "Name(3)" -> Name and 3; "Name" -> Name and -1.
std::pair<std::string_view, int> splitIndex(std::string_view name) {
  size_t open = name.find('(');
  if (open == std::string_view::npos || name.back() != ')') return {name, -1};
  // For "List(12)", open is 4 and the size 8, so the 2 characters after the parenthesis are read.
  // When they are no index, the whole text stays the name, parentheses included.
  std::optional<int> index = parseIndex(name.substr(open + 1, name.size() - open - 2));
  if (!index) return {name, -1};
  return {name.substr(0, open), *index};
}

// The parts are views into path, whose text must outlive them. Empty parts are kept: "A..B" gives
// three and "" gives one, so callers can judge a name by the count.
std::vector<std::string_view> splitDots(std::string_view path) {
  std::vector<std::string_view> parts;
  for (;;) {
    size_t dot = path.find('.');
    parts.push_back(path.substr(0, dot));
    if (dot == std::string_view::npos) return parts;
    path.remove_prefix(dot + 1);
  }
}

}  // namespace

Session::Session(SessionOptions options) : host_(options.clockStart), runtime_(host_) {
  host_.setYieldsTakeInput(options.inputAtYields);
  if (!options.clipboard.empty()) host_.presetClipboard(options.clipboard);
  host_.setPictureWriter(std::move(options.pictureWriter));
}

// The program's thread uses runtime_ through the captured this, so it must be joined before the
// members are destroyed.
Session::~Session() {
  end();
}

void Session::start(std::function<void()> program) {
  started_ = true;
  host_.start([this, program = std::move(program)] { runtime_.runProgram(program); });
}

void Session::checkRunning() const {
  if (!started_ || ended()) throw Undeliverable("the program is not running");
}

void Session::checkKeyboard() const {
  checkRunning();
  if (!runtime_.activeForm()) throw Undeliverable("no form has the keyboard");
}

void Session::deliverInput(std::vector<InputEvent> events) {
  checkRunning();
  host_.deliver(std::move(events));
}

void Session::key(std::string_view name) {
  checkKeyboard();
  deliverInput(keysOrUndeliverable([&] { return keyboard_.press(name); }));
}

void Session::down(std::string_view name) {
  checkKeyboard();
  deliverInput(keysOrUndeliverable([&] { return keyboard_.down(name); }));
}

void Session::up(std::string_view name) {
  checkKeyboard();
  deliverInput(keysOrUndeliverable([&] { return keyboard_.up(name); }));
}

void Session::type(std::u16string_view text) {
  checkKeyboard();
  deliverInput(keyboard_.type(text));
}

// The modal dialog is tested before Enabled(), so a form that is both blocked and disabled is
// reported with the name of the dialog in the way. The modal form itself passes that test.
void Session::checkReachable(ui::Form& form) const {
  if (!form.isLoaded() || !form.Visible()) {
    throw Undeliverable("the form " + form.name() + " is not shown");
  }
  ui::Form* modal = runtime_.modalForm();
  if (modal && modal != &form) {
    throw Undeliverable("the modal dialog " + modal->name() + " is in the way");
  }
  if (!form.Enabled()) throw Undeliverable("the form " + form.name() + " is disabled");
}

void Session::checkClickable(ui::Control& control) const {
  checkRunning();
  checkReachable(control.form());
  if (!control.Enabled() || !control.Visible()) {
    throw Undeliverable("the control " + control.path() + " is disabled or hidden");
  }
}

void Session::click(ui::Control& control) {
  checkClickable(control);
  host_.deliver({{.kind = Kind::Click, .control = &control}});
}

void Session::dblclick(ui::Control& control) {
  checkClickable(control);
  host_.deliver({{.kind = Kind::DblClick, .control = &control}});
}

void Session::rclick(ui::Control& control) {
  checkClickable(control);
  host_.deliver({{.kind = Kind::RClick, .control = &control}});
}

// Runs as a click event does: the focus moves to the grid first (not for the right button).
void Session::deliverToCell(ui::Grid& grid, int row, int col, bool focus,
                            std::function<void()> mouse) {
  checkClickable(grid);
  if (row < 0 || row >= grid.Rows() || col < 0 || col >= grid.Cols()) {
    throw Undeliverable("no cell (" + std::to_string(row) + "," + std::to_string(col) + ") in " +
                        grid.path());
  }
  // Focus and mouse action travel in one event, so both run on the program's thread with no other
  // input between them.
  deliverInput({{.kind = Kind::Call, .call = [&grid, focus, mouse = std::move(mouse)] {
                   if (focus) grid.SetFocus();
                   mouse();
                 }}});
}

void Session::click(ui::Grid& grid, int row, int col) {
  deliverToCell(grid, row, col, true, [&grid, row, col] { grid.userClickCell(row, col); });
}

void Session::dblclick(ui::Grid& grid, int row, int col) {
  deliverToCell(grid, row, col, true, [&grid, row, col] { grid.userDblClickCell(row, col); });
}

void Session::rclick(ui::Grid& grid, int row, int col) {
  deliverToCell(grid, row, col, false, [&grid, row, col] { grid.userRightClickCell(row, col); });
}

void Session::menu(ui::Menu& menu) {
  checkRunning();
  checkReachable(menu.form());
  if (&menu.form() != runtime_.activeForm() || !menu.choosable()) {
    throw Undeliverable("the menu " + menu.path() + " cannot be chosen");
  }
  host_.deliver({{.kind = Kind::Menu, .menu = &menu}});
}

void Session::close(ui::Form& form) {
  checkRunning();
  checkReachable(form);
  host_.deliver({{.kind = Kind::Close, .form = &form}});
}

// With the clock at 10, wait(5) and a timer due at 12, the clock moves 2 and the program is
// resumed. If the next timer is then due at 17, past the target of 15, the loop ends and the last
// 3 seconds pass in one step.
void Session::wait(double seconds) {
  VirtualClock& clock = host_.clock();
  double target = clock.monotonicSeconds() + seconds;
  while (started_ && !ended()) {
    std::optional<double> due = runtime_.nextTimerDue();
    if (!due || *due > target) break;
    // A timer already overdue gives a negative difference; the clock then stays where it is rather
    // than going back.
    clock.advance(std::max(0.0, *due - clock.monotonicSeconds()));
    host_.resume();
    // Without this test a due time that stays the same would keep the loop going for ever.
    if (runtime_.nextTimerDue() == due) break;  // the program could not fire it
  }
  double left = target - clock.monotonicSeconds();
  if (left > 0) clock.advance(left);
}

void Session::settle() {
  while (waiting() == Waiting::DoEvents) host_.resume();
}

void Session::call(std::function<void()> code) {
  deliverInput({{.kind = Kind::Call, .call = std::move(code)}});
}

// End() has to run on the program's thread, hence the Call event. A second call, as from the
// destructor after an explicit end(), only joins.
void Session::end() {
  if (started_ && !ended()) host_.deliver({{.kind = Kind::Call, .call = [] { ui::End(); }}});
  host_.join();
}

bool Session::logHas(std::string_view line) const {
  return std::find(log().begin(), log().end(), line) != log().end();
}

ui::Form& Session::form(std::string_view name) {
  ui::Form* found = runtime_.findForm(name);
  if (!found) throw Undeliverable("no form named " + std::string(name));
  return *found;
}

ui::Control& Session::control(std::string_view path) {
  std::vector<std::string_view> parts = splitDots(path);
  if (parts.size() != 2) throw Undeliverable("not a FORM.CONTROL name: " + std::string(path));
  auto [name, index] = splitIndex(parts[1]);
  ui::Control* found = form(parts[0]).findControl(name, index);
  if (!found) throw Undeliverable("no control named " + std::string(path));
  return *found;
}

ui::Menu& Session::menuNamed(std::string_view name) {
  ui::Form* active = runtime_.activeForm();
  if (!active) throw Undeliverable("no form is active");
  auto [base, index] = splitIndex(name);
  // A dynamic_cast of null yields null, so a missing control and one that is not a menu give the
  // same error.
  auto* found = dynamic_cast<ui::Menu*>(active->findControl(base, index));
  if (!found) throw Undeliverable("the active form has no menu " + std::string(name));
  return *found;
}

// A path without a comma, such as "F.List(3)", returns nothing, so a caller can still try it as a
// control; once the shape fits, a bad number or a control that is no grid throws. In
// "F.Grid1(2,5)", open is 7 and comma 9, giving row 2 and column 5. Whether the cell exists is
// left to deliverToCell.
std::optional<GridCell> Session::gridCell(std::string_view path) {
  size_t open = path.find('(');
  size_t comma = path.find(',', open);
  if (open == std::string_view::npos || comma == std::string_view::npos || path.back() != ')') {
    return std::nullopt;
  }
  std::optional<int> row = parseIndex(path.substr(open + 1, comma - open - 1));
  std::optional<int> col = parseIndex(path.substr(comma + 1, path.size() - comma - 2));
  if (!row || !col) throw Undeliverable("not a cell: " + std::string(path));
  auto* grid = dynamic_cast<ui::Grid*>(&control(path.substr(0, open)));
  if (!grid) throw Undeliverable("not a grid: " + std::string(path.substr(0, open)));
  return GridCell{grid, *row, *col};
}

Text Session::property(std::string_view path) {
  std::vector<std::string_view> parts = splitDots(path);
  std::optional<Text> value;
  if (parts.size() == 2) {
    value = form(parts[0]).property(parts[1]);
  } else if (parts.size() == 3) {
    // The first two parts are joined again so that control() can read an index, as in
    // "F.List(3).Text".
    std::string controlPath = std::string(parts[0]) + "." + std::string(parts[1]);
    value = control(controlPath).property(parts[2]);
  }
  if (!value) throw Undeliverable("no property " + std::string(path));
  return *value;
}

}  // namespace platform::host
