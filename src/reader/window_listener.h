#pragma once
// The reader's ear on the accessibility bus (AT-SPI): it switches the bus on, so that the program
// shows its windows there, and reads aloud the menus, menu items, buttons, check boxes, option
// buttons and list items of the program that gain the focus, as a screen reader would. Where a
// screen reader runs when the words are due, the windows are left to it. Every focus that moves
// in the program is told, so that the reader stops words that are no longer the user's.

#include <QDBusConnection>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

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
  using FocusMoved = std::function<void()>;

  WindowListener(WindowsMode mode, Speak speak, FocusMoved focusMoved);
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
  void read(const FocusedControl& control);
  bool screenReaderRuns();
  bool screenReaderOnTheBus();

  WindowsMode mode_;
  Speak speak_;
  FocusMoved focusMoved_;
  AtspiEventListener* listener_ = nullptr;
  // A control the program may announce itself, waiting to be read.
  std::optional<FocusedControl> waiting_;
  QTimer wait_;
  // The menu that held the last menu item read (empty when it was no menu item): an item of
  // another menu is read after that menu's name.
  std::string lastMenu_;
  bool menuEntryJustSaid_ = false;  // the last focus was an entry that opens a menu
  std::string lastProgramText_;
  std::chrono::steady_clock::time_point lastProgramTextAt_;
  // The accessibility bus as its own daemon answers for it, and which of its connections (whose
  // names are never used again) are screen readers.
  std::optional<QDBusConnection> bus_;
  std::unordered_map<std::string, bool> screenReaderConnections_;
};

}  // namespace reader
