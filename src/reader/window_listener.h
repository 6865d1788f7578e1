#pragma once
// The reader's ear on the accessibility bus (AT-SPI): it switches the bus on, so that the program
// shows its windows there, and reads aloud the menus, menu items, buttons, check boxes, option
// buttons and list items of the program that gain the focus, as a screen reader would. Where a
// screen reader runs, the windows are left to it.

#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "reader/window_words.h"

typedef struct _AtspiEvent AtspiEvent;
typedef struct _AtspiAccessible AtspiAccessible;
typedef struct _AtspiEventListener AtspiEventListener;

namespace reader {

// on: always read the windows; off: never; auto: unless a screen reader runs.
enum class WindowsMode { On, Off, Auto };

// The mode named by the value of --windows=, or nothing for another word.
std::optional<WindowsMode> windowsModeNamed(std::string_view name);

class WindowListener {
 public:
  using Speak = std::function<void(const std::string&)>;

  WindowListener(WindowsMode mode, Speak speak);
  ~WindowListener();

  // Switches the bus on and starts listening; false with `error` set where there is no bus. Call
  // with the Qt application running its GLib event loop, which serves the bus's events.
  bool listen(std::string& error);

  // The program said a text of its own (UTF-8, without the end mark): the control waiting to be
  // read, or one that gains the focus next and is named in it, is not read again.
  void programSaid(const std::string& text);

 private:
  static void onEvent(AtspiEvent* event, void* self);
  void focused(AtspiAccessible* source);
  bool screenReaderRuns() const;

  WindowsMode mode_;
  Speak speak_;
  AtspiEventListener* listener_ = nullptr;
  // A control the program may announce itself, waiting to be read.
  std::optional<FocusedControl> waiting_;
  QTimer wait_;
  std::string lastProgramText_;
  std::chrono::steady_clock::time_point lastProgramTextAt_;
};

}  // namespace reader
