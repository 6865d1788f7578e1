#pragma once
// The forms' windows and text boxes as a screen reader finds them on the accessibility bus. Qt
// shows a plain widget as a nameless filler: a form's window is shown as a frame (a dialog while
// the form is shown modally) by its caption, and a text box, single- or multi-line, as a text
// with the text interface read from the box itself (its text, caret and selection), named by its
// label or the words its form says of it (box_labels.h), with a labelled-by relation to the label.
// The widgets only show: the interface changes no text and moves no caret.

#include <QWidget>

#include "platform/ui/textbox.h"

namespace platform::host {

// While installed, the forms' windows and text boxes reach the bus so.
void exposeFormsAndTextBoxes();
void stopExposingFormsAndTextBoxes();

// Tells a screen reader of what changed in the multi-line box `view` shows since it was last
// told: the text's changed part, then the caret. Qt's own line edits tell it themselves.
void announceTextChanges(QWidget& view, const ui::TextBox& box);

}  // namespace platform::host
