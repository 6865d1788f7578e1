#pragma once
// The extraction of the records that hold a string: the search string (Text1, which the menu
// fills from the cell box), the four option check boxes, the guide and progress labels and the
// four buttons. Loading the window names its job ("srch"), and closing it ends that job. The
// search button (Command1, Enter) hands the job to the output-file dialog, which runs the first
// pass of the extraction into the file named there; the extract (Command4) and skip (Command3)
// buttons go on from a hit shown one by one; the end button (Command2, Esc) ends a run that is
// under way with its end question, and otherwise closes the window.
//
// The controls speak through the window's FocusAnnouncer: the search box its text (or, once,
// the hit the string search found last) and its name, and on the say-again keys its label; the
// check boxes their state, after which the focus goes back to the search box, as it does on any
// other key released on them; the search button after a pause.

#include <memory>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"
#include "speech/focus_announce.h"
#include "speech/key_table.h"

namespace zob {

class OutputWorkFile;
enum class ExtractionEnd;

class Form2 : public platform::ui::Form {
 public:
  Form2();
  ~Form2() override;

  platform::ui::Label Label1{this, "Label1"};
  platform::ui::TextBox Text1{this, "Text1"};
  platform::ui::CheckBox Check1{this, "Check1"};
  platform::ui::CheckBox Check2{this, "Check2"};
  platform::ui::CheckBox Check3{this, "Check3"};
  platform::ui::CheckBox Check4{this, "Check4"};
  platform::ui::Label Label2{this, "Label2"};
  platform::ui::Label Label3{this, "Label3"};
  platform::ui::Label Label4{this, "Label4"};
  platform::ui::CommandButton Command1{this, "Command1"};
  platform::ui::CommandButton Command2{this, "Command2"};
  platform::ui::CommandButton Command3{this, "Command3"};
  platform::ui::CommandButton Command4{this, "Command4"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;
  void Command1_Click();
  void Command2_Click();
  void talkS(Text& kind);

  // The window's own key table as the key guides read it.
  static KeyTableView keyView();

  // The output of the run that is open, from the output-file dialog's preparation until the end
  // question takes it (closeExtractionOutput).
  std::unique_ptr<OutputWorkFile> extractionOutput;

 protected:
  void design() override;

 private:
  enum class KeyStage { kText1Press };
  using Key = KeyRow<FormKeyPress<Form2>, KeyStage>;
  static std::span<const Key> keys();
  void Text1_Change();
  void Text1_KeyPress(int& keyAscii);
  void Text1_Enter();
  Text text1Words() const;

  FocusAnnouncer focus_;
};

// The heading of the options, which the guide label shows while no hit waits for the user.
inline constexpr char16_t kExtractionOptionsHeading[] = u"検索条件ﾃﾞﾌｫﾙﾄ(無印)／ｵﾌﾟｼｮﾝ(印あり)";

// The window's default instance (loads it when it is not loaded).
Form2& form2();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<Form2>& form2Slot();

// A run of the extraction that has ended closes the window and the output-file dialog, then
// shows the table the user is on; one still open leaves both.
void closeIfExtractionEnded(ExtractionEnd end);

}  // namespace zob
