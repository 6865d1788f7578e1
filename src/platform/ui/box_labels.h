#pragma once
// Which label names a text box, as a person looking at the form reads it and a screen reader
// says it: the label just left of the box on its row, else the one just above it. A label left
// of another box names that box, not one below it.

#include "platform/text/encoding.h"
#include "platform/ui/controls.h"
#include "platform/ui/textbox.h"

namespace platform::ui {

// The shown label with a caption in the box's container that names `box`; nullptr for none, and
// for a box its form names itself (TextBox::spokenName): the label beside it says something else.
const Label* labelOf(const TextBox& box);
// What a screen reader calls `box`: the words its form says of it, else its label's caption (the
// access key's "&" dropped, blanks trimmed), else nothing.
Text nameOf(const TextBox& box);

}  // namespace platform::ui
