#pragma once
// The test session: a fresh runtime on a headless host, the program on its own thread in
// lockstep with the test, so that a test reads top to bottom. Each input call delivers its event
// and returns when the program waits for input again: in the idle loop, in a modal loop (a
// dialog the input opened is then waiting), in a loop that polls for the user, or at a DoEvents
// of a job the input started, so that a test can stop the job there. settle() lets such a job run
// on until the program waits for input. Without input at yields (as a key script runs) a job
// always runs to its end first. Program state is read directly (forms, controls, the journal)
// between the calls.
//
// An input that cannot be delivered (the program ended, a control not shown or disabled, a modal
// dialog in the way of a click, an unknown key name) throws Undeliverable and changes nothing.
// Forms used by a session must outlive it (declare them before the session). Setting a property
// directly from the test runs its handlers on the test's thread: use call() for anything that
// may wait for input (DoEvents, a modal Show).

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/host/headless_host.h"
#include "platform/host/headless_keyboard.h"
#include "platform/ui/runtime.h"

namespace platform::ui {
class Grid;
class Menu;
}  // namespace platform::ui

namespace platform::host {

class Undeliverable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A cell of a grid, as a script names it: "FORM.Grid1(ROW,COL)".
struct GridCell {
  ui::Grid* grid;
  int row;
  int col;
};

struct SessionOptions {
  DateTime clockStart{2024, 3, 5, 9, 0, 0};
  bool inputAtYields = true;      // whether an input call may return at a job's DoEvents
  Text clipboard{};               // the user's own clipboard text at the start
  PictureWriter pictureWriter{};  // how bitmap files are written (headless_host.h)
};

class Session {
 public:
  explicit Session(SessionOptions options = {});
  ~Session();  // ends a program still running, as End does
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Runs the program's start on its thread; returns at its first input point (or its end).
  void start(std::function<void()> program);

  void key(std::string_view name);
  void down(std::string_view name);
  void up(std::string_view name);
  void type(std::u16string_view text);
  void click(ui::Control& control);
  void dblclick(ui::Control& control);
  void rclick(ui::Control& control);
  // The mouse on one cell of a grid; a cell outside the grid is undeliverable.
  void click(ui::Grid& grid, int row, int col);
  void dblclick(ui::Grid& grid, int row, int col);
  void rclick(ui::Grid& grid, int row, int col);
  void menu(ui::Menu& menu);
  void close(ui::Form& form);  // the window frame's close box
  // Moves the virtual clock by `seconds`, stopping at each due timer to let the program fire it.
  void wait(double seconds);
  void settle();
  // Runs code on the program's thread as an event (a handler's exception is reported there).
  void call(std::function<void()> code);
  void end();

  bool ended() const { return host_.waiting() == Waiting::Ended; }
  Waiting waiting() const { return host_.waiting(); }
  HeadlessHost& host() { return host_; }
  ui::Runtime& runtime() { return runtime_; }
  const std::vector<Text>& journal() const { return host_.clipboardJournal(); }
  const std::vector<std::string>& log() const { return host_.log(); }
  bool logHas(std::string_view line) const;

  // Lookups by the names scripts use; each throws Undeliverable when there is no such thing.
  ui::Form& form(std::string_view name);
  ui::Control& control(std::string_view path);  // "FORM.CONTROL" or "FORM.CONTROL(INDEX)"
  ui::Menu& menuNamed(std::string_view name);   // on the active form
  // "FORM.CONTROL(ROW,COL)" naming a grid's cell; nothing when the path has no "(ROW,COL)".
  std::optional<GridCell> gridCell(std::string_view path);
  // "FORM.PROPERTY" or "FORM.CONTROL.PROPERTY", read without loading anything.
  Text property(std::string_view path);

 private:
  void deliverInput(std::vector<InputEvent> events);
  void checkRunning() const;
  void checkKeyboard() const;
  void checkReachable(ui::Form& form) const;
  void checkClickable(ui::Control& control) const;
  void deliverToCell(ui::Grid& grid, int row, int col, bool focus, std::function<void()> mouse);

  HeadlessHost host_;
  ui::Runtime runtime_;
  HeadlessKeyboard keyboard_;
  bool started_ = false;
};

}  // namespace platform::host
