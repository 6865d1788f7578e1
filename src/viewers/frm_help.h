#pragma once
// The help-text viewer: the one window in which the system shows a text for reading, a help text
// or a statistics report. The text sits in RichTextBox1, which reads itself line by line
// (speech/rich_text_reading.h); beside it the user finds a phrase in any of its forms, prints the
// text or its selection, cancels (which also stops the run that fills it, where the opener
// handed over how) and goes back to the main window while the viewer stays open.
//
// The viewer has no load step of its own: the opener sets the caption, fills the box and shows
// it, modeless (help texts, runs that fill it as they go) or modal (reports, loadResultText).
// searchStart survives a new text, so the first search in it starts where the last one stopped.

#include <functional>
#include <optional>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/richtextbox.h"
#include "platform/ui/textbox.h"
#include "speech/rich_text_reading.h"

namespace zob {

using platform::Text;

class FrmHelp : public platform::ui::Form {
 public:
  // How the cancel button stops the run that fills the viewer: set by the opener for the run's
  // time (the frequency count), empty otherwise.
  std::function<void()> stopRun;

  FrmHelp();

  platform::ui::RichTextBox RichTextBox1{this, "RichTextBox1"};
  platform::ui::Label Label1{this, "Label1"};              // "語句"
  platform::ui::TextBox Text1{this, "Text1"};              // the search phrase
  platform::ui::CommandButton Command1{this, "Command1"};  // search
  platform::ui::CommandButton Command2{this, "Command2"};  // print
  platform::ui::Label Label2{this, "Label2"};
  platform::ui::CommandButton Command3{this, "Command3"};  // cancel (Esc)
  platform::ui::CommandButton Command4{this, "Command4"};  // back

  // Where the next search starts (1-based); 0: at 1.
  int searchStart = 0;

  void Form_Resize() override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;

 protected:
  void design() override;

 private:
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Text1_GotFocus();
  void Text1_Change();
  void Text1_KeyUp(int keyCode, int shift);
  void button_GotFocus(const char16_t* name);
  void button_KeyUp(int keyCode, int shift, const char16_t* name);

  RichTextReading reading{RichTextBox1, kHelpBox};
};

// The viewer's default instance (loads it when it is not loaded).
FrmHelp& frmHelp();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmHelp>& frmHelpSlot();

// Where a phrase is found at or after start (1-based) in text: the first of its forms that occurs
// there wins, tried as typed, in upper case, lower case, with each word capitalised, full width,
// half width, katakana, hiragana. 0 when no form occurs. An empty phrase is found at start in a
// text that is not empty.
int findPhrase(std::u16string_view text, const Text& phrase, int start);

// Shows a text file in the viewer, modally, captioned with its path: each line followed by CR LF.
// A file that cannot be opened or read is told naming the path, and a text too long for the box
// as the file being too large; file #2 is closed either way and the viewer is not shown. A viewer
// shown modeless (a help text) is hidden first, to come back modal with the file.
void loadResultText(const Text& path);

// Prints the box's selection, or its whole text when nothing is selected; a printer that fails
// is told, the box and its window staying as they were.
void printOrTell(const platform::ui::RichTextBox& box);

// The lines of a text file, each followed by CR LF, for the viewer; nothing when the file cannot
// be opened or read, or is too large for the box (told naming the path). File #2 is closed
// either way.
std::optional<Text> readResultText(const Text& path);

// Appends the characters of a line of CP932 bytes and CR LF to text, unless the text would grow
// past `limit` units; false then, the text as it was.
bool appendLine(Text& text, std::string_view line, size_t limit);

}  // namespace zob
