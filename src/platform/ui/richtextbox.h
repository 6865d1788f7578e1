#pragma once
// A rich text box: a text box (textbox.h) whose lines end in CR LF, multi-line unless its design
// says otherwise, with file load and save, search and printing. Positions count UTF-16 units,
// CR and LF each one.
//
// LoadFile and SaveFile treat the file as CP932 plain text through the program's files
// (drive paths); their failures are the files' RuntimeErrors (53 file not found, 76 path not
// found, 71 drive not ready, 75 access ...). SaveFile writes a work file and renames it into
// place. SelPrint prints the selection, or the whole text when nothing is selected, as a
// document of its own: a printer failure raises kPrinterError.

#include "platform/ui/printer.h"
#include "platform/ui/textbox.h"

namespace platform::ui {

// Find options that may be added together.
constexpr int rtfMatchCase = 4;    // else ASCII letters match without regard to case
constexpr int rtfNoHighlight = 8;  // else a match is selected

class RichTextBox : public TextBox {
 public:
  using TextBox::TextBox;

  // Replaces the text (Change fires when it differs); the caret goes to the start.
  void LoadFile(std::u16string_view path);
  void SaveFile(std::u16string_view path) const;
  // The position of the first occurrence of `what` that lies wholly within [start, end) (end -1:
  // the end of the text), or -1 when there is none.
  int Find(const platform::Text& what, int start = 0, int end = -1, int options = 0);
  void SelPrint(Printer& printer) const;

  void resetToDesign() override;
  // Enter goes to the form's default button, which a window with rich text boxes runs by.
  bool keepsEnter() const override { return false; }
};

}  // namespace platform::ui
