#pragma once
// The start screen: what a run without a table on the command line shows first. It offers a new
// table, an existing file (the table open dialog), six model tables and two filled-in samples
// (model_tables.h), a help text, the reading on/off switch and the end of the run, all by Tab,
// Enter and a few letter and function keys, and speaks its welcome guide 4 seconds after each
// activation. Its load step is the start-up of the whole system (start_up.h).
//
// The reading check box Check2 and the reading mode go together: a click of the user's turns the
// mode on (2) or off; code that sets the box sets the mode first, and then the box only says its
// new state.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/textbox.h"
#include "platform/ui/timer_control.h"
#include "speech/key_table.h"

namespace zob {

using platform::Text;

class FrmLunch : public platform::ui::Form {
 public:
  FrmLunch();

  // in tab order
  platform::ui::CommandButton Command2{this, "Command2"};  // existing file
  platform::ui::CommandButton Command1{this, "Command1"};  // new table
  platform::ui::PictureBox Picture6{this, "Picture6"};
  platform::ui::PictureBox Picture3{this, "Picture3"};
  platform::ui::PictureBox Picture4{this, "Picture4"};
  platform::ui::PictureBox Picture5{this, "Picture5"};
  platform::ui::PictureBox Picture2{this, "Picture2"};
  platform::ui::PictureBox Picture1{this, "Picture1"};
  platform::ui::CheckBox Check2{this, "Check2"};           // reading on or off
  platform::ui::CommandButton Command3{this, "Command3"};  // end
  // captions of the pictures
  platform::ui::Label Label10{this, "Label10"};
  platform::ui::Label Label7{this, "Label7"};
  platform::ui::Label Label8{this, "Label8"};
  platform::ui::Label Label9{this, "Label9"};
  platform::ui::Label Label6{this, "Label6"};
  platform::ui::Label Label3{this, "Label3"};
  // titles
  platform::ui::Label Label1{this, "Label1"};
  platform::ui::Label Label2{this, "Label2"};
  platform::ui::Label Label5{this, "Label5"};
  // guide boxes, shown while their control has the focus
  platform::ui::TextBox Text1{this, "Text1"};
  platform::ui::TextBox Text2{this, "Text2"};
  platform::ui::TextBox Text3{this, "Text3"};
  platform::ui::TextBox Text4{this, "Text4"};
  platform::ui::TimerControl Timer1{this, "Timer1"};  // the welcome guide

  platform::ui::Menu mnuF{this, "mnuF"};
  platform::ui::Menu mnuSINKI{this, "mnuSINKI", &mnuF};
  platform::ui::Menu mnuKiSON{this, "mnuKiSON", &mnuF};
  platform::ui::Menu mnuSYURYOU{this, "mnuSYURYOU", &mnuF};
  platform::ui::Menu mnuKISEI{this, "mnuKISEI"};
  platform::ui::Menu mnuKAKEI{this, "mnuKAKEI", &mnuKISEI};
  platform::ui::Menu mnuad{this, "mnuad", &mnuKISEI};
  platform::ui::Menu mnuS10{this, "mnuS10", &mnuKISEI};
  platform::ui::Menu mnuS50{this, "mnuS50", &mnuKISEI};
  platform::ui::Menu mnuS100{this, "mnuS100", &mnuKISEI};
  platform::ui::Menu mnuG1{this, "mnuG1", &mnuKISEI};
  platform::ui::Menu mnuK{this, "mnuK"};
  platform::ui::Menu mnuE1{this, "mnuE1", &mnuK};
  platform::ui::Menu mnuE2{this, "mnuE2", &mnuK};
  platform::ui::Menu mnuH{this, "mnuH"};

  void Form_Load() override;  // the start-up (start_up.cpp)
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;
  // The form's announcer of its own active control.
  void talkS(Text kind);

  // Opens model or sample table `code` (model_tables.h) from the start folder, restoring it from
  // its templates when its item-definition file cannot be opened. result: "" when the table is
  // open or its definition file was refused (told already); "雛型なし" when its templates are
  // missing or cannot be copied.
  void fopen(int code, Text& result);

  // The window's key table as the key guides read it.
  static KeyTableView keyView();

 protected:
  void design() override;

 private:
  struct ModelButton {
    platform::ui::PictureBox* picture;
    platform::ui::Label* label;
    int code;
  };
  // A key of the form, with the button or the model picture whose key it is when the handler
  // serves several.
  struct Press {
    FrmLunch& form;
    int& keyCode;
    int& shift;
    platform::ui::CommandButton* button = nullptr;
    const ModelButton* model = nullptr;
  };
  enum class KeyStage { kFormUp, kButtonPress, kButtonUp, kPictureUp, kCheck2Press, kCheck2Up };
  using Key = KeyRow<Press, KeyStage>;
  static std::span<const Key> keys();
  static bool saysButton(const Press& press);
  static bool opensModel(const Press& press);
  static bool saysPicture(const Press& press);
  void turnReadingOn(int mode);
  void turnReadingOff();

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void buttonGotFocus(platform::ui::CommandButton& button, platform::ui::TextBox& guide,
                      bool guideFirst);
  void buttonKeyPress(int& keyAscii);
  void buttonKeyUp(platform::ui::CommandButton& button, int& keyCode, int& shift);
  void pictureGotFocus(const ModelButton& model);
  void pictureLostFocus(const ModelButton& model);
  void pictureKeyUp(const ModelButton& model, int& keyCode, int& shift);
  void labelClick(const ModelButton& model);
  void Check2_GotFocus();
  void Check2_Click();
  void Check2_KeyPress(int& keyAscii);
  void Check2_KeyUp(int& keyCode, int& shift);
  void toggleCheck2();
  void sayCheck2Guide();
  void Timer1_Timer();
  void mnuH_Click();

  // A model or sample table; templates that are missing are told.
  void openModel(int code);
  void endRun();
  Text checkStateWords() const;
  void sayCheckState();
  void sayPicture(const ModelButton& model);
  void setReadingMode(int mode);
  Text spokenGuide() const;

  ModelButton models_[6];
  Text welcomeText;
  int welcomeTicks = 0;  // ticks of the welcome timer so far
};

FrmLunch& frmLunch();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmLunch>& frmLunchSlot();

}  // namespace zob
