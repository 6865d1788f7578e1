#pragma once
// The output-file dialog "出力ﾌｧｲﾙ名": the user names the table file that a job writes into, by
// typing into the name box (RichTextBox1) or with the speaking drive, folder and file lists, and
// presses Execute (Command1) twice: the first press completes a name without ".txt" and says
// it, the second runs the job its opener handed it (OutputRequest). Cancel (Command2, Esc, the
// window's frame) closes the dialog and runs what the opener handed it for that, so that the
// opener takes back what it handed over.
//
// The jobs: save as and the record range copy (output_jobs.h), the sorted copies
// (sorted_output.h), the conversion of a text file (foreign_text_conversion.h), the first pass of
// the string extraction and the condition extraction (search/). Each opener hands its job; the
// job closes the dialog once it is done with it.
//
// Before a job runs, the name box's text is made a full drive path (output_name.h) and written
// back into the box: the data file, its item-definition file and the switch to the new table all
// take it from there. An output that is the current table is refused.
//
// The name box is read aloud as every rich text box of the system is (speech/rich_text_reading.h).

#include <functional>

#include "platform/ui/controls.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/form.h"
#include "platform/ui/richtextbox.h"
#include "speech/file_chooser.h"
#include "speech/key_table.h"
#include "speech/rich_text_reading.h"

namespace zob {

// What the name box proposes and what the note under the buttons says.
enum class OutputNaming {
  kAppended,    // the table's folder; an existing file is appended to
  kWholeTable,  // the table's folder, the lists moving by folders; an existing file is replaced
  kConverted,   // the source's name with _ZOB, kept by the lists; an existing file is replaced
};

// What the dialog's opener hands it.
struct OutputRequest {
  OutputNaming naming = OutputNaming::kAppended;
  // kConverted: the file being converted, as its list shows it.
  Text sourceFile{};
  // Runs the job on the full path in the name box; it closes the dialog once done with it, or
  // leaves it for another name.
  std::function<void()> execute{};
  // Once Cancel has closed the dialog: the opener takes back what it handed over.
  std::function<void()> cancelled{};
};

class FormHOZON : public platform::ui::Form {
 public:
  FormHOZON();

  // in tab order
  platform::ui::RichTextBox RichTextBox1{this, "RichTextBox1"};  // the output's path
  platform::ui::DriveListBox Drive1{this, "Drive1"};
  platform::ui::DirListBox Dir1{this, "Dir1"};
  platform::ui::FileListBox File1{this, "File1"};
  platform::ui::CommandButton Command1{this, "Command1"};  // Execute
  platform::ui::CommandButton Command2{this, "Command2"};  // Cancel
  platform::ui::CommandButton Command3{this, "Command3"};  // new folder
  platform::ui::Label Label1{this, "Label1"};
  platform::ui::Label Label3{this, "Label3"};
  platform::ui::Label Label2{this, "Label2"};  // what happens to an existing file

  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;
  // The form's announcer of its active control.
  void talkS(Text kind);

  // What the opener handed: set before the dialog loads (outputDialogFor).
  OutputRequest request;

  void Command1_Click();
  void Command2_Click();

  // The name box filled by the program: silent, and the user's next edit is described against
  // what it shows then.
  void setNameText(const Text& text);
  // Execute and Cancel, the new-folder button and the lists usable again and the name box
  // editable: how a job that did not write, or an opener, gives the dialog back to the user.
  void readyForName();
  // The caret line of the name box (empty while the program fills it).
  Text getCLineString() const;

  // The dialog's key table as the key guides read it.
  static KeyTableView keyView();

 protected:
  void design() override;

 private:
  void Command1_GotFocus();
  void Command2_GotFocus();
  enum class KeyStage { kFormDown, kButtonUp };
  using Key = KeyRow<FormKeyPress<FormHOZON>, KeyStage>;
  static std::span<const Key> keys();

  bool takeOutputName();
  void proposeConvertedName();

  FileChooser chooser;
  RichTextReading nameBoxReading{RichTextBox1, kFileNameBox, &Command1};
};

// The dialog's default instance (loads it when it is not loaded).
FormHOZON& formHOZON();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FormHOZON>& formHOZONSlot();
// The dialog handed `request` (also when it is open already, which then serves the new job), then
// loaded when it is not.
FormHOZON& outputDialogFor(OutputRequest request);

// Before an output job writes: the dialog's buttons and lists disabled and its name box locked,
// so that the dialog stays on the screen, inert, until the job ends it.
void resetHozonForm();

}  // namespace zob
