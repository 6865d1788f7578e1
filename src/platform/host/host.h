#pragma once
// What a host (the headless host now, a window host later) provides to the UI runtime: input, the
// wait for it, the clipboard, the beep, and notifications of what forms and controls did, so a
// window host can mirror them. The runtime calls every member on the program's thread.
//
// waitForInput is called at the input points only: the idle loop, a modal loop, a DoEvents (a
// yield of a running job) and a DoEvents in a loop that polls for something only the user can do
// (a poll, which is a wait for input too). A window host returns from a DoEvents at once; at the
// other points it returns when input arrives or the next timer is due. The headless host hands
// control to the test at the waits for input, and at a DoEvents only where the test may deliver
// input there.

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/text/encoding.h"
#include "platform/ui/display_list.h"

namespace platform::ui {
class Control;
class Form;
struct FrameSize;
class Menu;
class PrintSpool;
}  // namespace platform::ui

namespace platform::host {

enum class InputPoint { Idle, Modal, DoEvents, Poll };

struct InputEvent {
  enum class Kind {
    KeyDown,   // keyCode, shift, and the character it types (0 if none)
    KeyUp,     // keyCode, shift after the release
    Char,      // a character from the input method (KeyPress only)
    Click,     // control
    DblClick,  // control
    RClick,    // control
    Menu,      // menu
    Close,     // form: the window frame's close box
    Call,      // call: code the test runs on the program's thread
  };
  Kind kind;
  int keyCode = 0;
  int shift = 0;
  char16_t character = 0;
  ui::Control* control = nullptr;
  ui::Menu* menu = nullptr;
  ui::Form* form = nullptr;
  std::function<void()> call = nullptr;
};

class Host {
 public:
  virtual ~Host() = default;

  // nextTimerDue is on the clock's monotonic scale; nothing when no timer runs, and at a
  // DoEvents, from which a host returns at once.
  virtual void waitForInput(InputPoint point, std::optional<double> nextTimerDue) = 0;
  virtual std::optional<InputEvent> takeEvent() = 0;

  // Each may throw RuntimeError when the clipboard cannot be opened.
  virtual Text clipboardText() = 0;  // "" when it holds no text
  // Takes the text over: a clip of a large table puts hundreds of megabytes there.
  virtual void setClipboardText(Text text) = 0;
  // A text for the reading program, which no one need keep: a host whose clipboard can say so to
  // the clipboard managers that heed it does.
  virtual void setSpokenText(Text text) { setClipboardText(std::move(text)); }
  virtual void clearClipboard() = 0;

  virtual void beep() = 0;

  virtual void formLoaded(ui::Form& form, bool implicitly) = 0;
  virtual void formShown(ui::Form& form) = 0;
  virtual void formHidden(ui::Form& form) = 0;
  virtual void formUnloaded(ui::Form& form) = 0;
  virtual void focusMoved(ui::Control* control) = 0;
  virtual void focusRefused(ui::Control& control, const char* reason) = 0;
  // An exception escaped a handler and no reporter is installed.
  virtual void handlerFailed(const std::exception& error) = 0;
  // Caption, geometry, window state, text or any other visible property changed.
  virtual void formChanged(ui::Form&) {}
  virtual void controlChanged(ui::Control&) {}
  // The keyboard's menu state of `form` changed: `path` is the highlighted top-level item, then
  // the highlighted item of each open menu (nullptr in one with nothing to highlight); empty
  // when no menu is selected any more.
  virtual void menuTracked(ui::Form&, const std::vector<ui::Menu*>& /*path*/) {}

  // The frame the window system puts around the form (form.h); the standard frame by default.
  virtual ui::FrameSize frameOf(const ui::Form& form) const;

  // How text is measured in the fonts this host shows; the headless fixed-pitch rule by default.
  // The object lives as long as the host.
  virtual const ui::TextMetrics& textMetrics() const { return ui::headlessMetrics(); }
  // Where the printer sends a document it starts, page by page as each is finished (printer.h);
  // nullptr: nowhere. A window host prints it.
  virtual std::unique_ptr<ui::PrintSpool> startDocument();
  // Writes the picture as a Windows bitmap file at `path` (SavePicture); throws RuntimeError
  // when the file cannot be written. A host that draws nothing refuses (75).
  virtual void savePicture(const ui::Picture& picture, const std::filesystem::path& path);
};

// The writer of bitmap files that a host without windows borrows from one with a renderer.
using PictureWriter =
    std::function<void(const ui::Picture& picture, const std::filesystem::path& path)>;

}  // namespace platform::host
