#pragma once
// The runtime's own message box and input box: modal forms of the runtime, named "MsgBox" and
// "InputBox", that a test or a script answers like any form (keys, clicks, the frame).
//
// MsgBox shows the prompt with the buttons that `buttons` asks for (its lowest bits; the icon
// and default-button bits are accepted and ignored) and returns the number of the button that
// closed it. Enter presses the focused button (the first one at the start), Esc the Cancel
// button, or OK when OK is the only button; the frame's close box answers as Esc does, and a
// Yes/No box without Cancel does not close by the frame or Esc. Other button sets raise
// RuntimeError(err::kBadCallOrArgument).
//
// InputBox shows the prompt and a text box holding `defaultText`, all of it selected; OK
// (Enter) returns the box's text, Cancel (Esc) and the frame return "". A caller that speaks its
// questions gives the box a watch: it is handed the box's text when the box takes the focus and
// at every change of it.

#include <functional>

#include "platform/text/encoding.h"

namespace platform::ui {

constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;

constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

int MsgBox(const Text& prompt, int buttons = vbOKOnly, const Text& title = u"");
struct InputBoxWatch {
  std::function<void(const Text& text)> focused, changed;
};

Text InputBox(const Text& prompt, const Text& title = u"", const Text& defaultText = u"",
              const InputBoxWatch& watch = {});

}  // namespace platform::ui
