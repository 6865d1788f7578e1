#pragma once
// The phone dialer: dials the telephone number found in the current cell or record through the
// modem on COM1, COM2 or COM3. The main window's "電話(&T)" shows it modeless with a table open.
//
// Every activation looks for a number again (phone_number.h), in the current cell first and
// then in the whole current record as the page holds it, and puts it into Text1, where the user
// may change it. Enter dials it (tone or pulse by Check1, the port by the option buttons) with a
// command that leaves the line to the handset; the user lifts the handset when it rings and
// presses Esc, which keeps the dial mode and the port in "pimTEL" (dial_settings.h) and closes
// the window. Enter again before that hangs up instead. Closing the window in any way closes the
// modem's port, writes the current record back and returns to the cell box.
//
// A port that cannot be opened or written beeps, says so naming the port, and leaves the window
// ready to dial again. Every control speaks when it gets the focus. (The window's picture of a
// telephone, which did nothing, is left out: there is no picture to show.)

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/inert_controls.h"
#include "platform/ui/option_button.h"
#include "platform/ui/textbox.h"
#include "speech/focus_announce.h"

namespace zob {

using platform::Text;

class FrmTEL : public platform::ui::Form {
 public:
  FrmTEL();

  // in tab order
  platform::ui::TextBox Text1{this, "Text1"};              // the number to dial
  platform::ui::CommandButton Command1{this, "Command1"};  // dial; after a dial: hang up
  platform::ui::CommandButton Command2{this, "Command2"};  // keep the settings and close (Esc)
  platform::ui::CheckBox Check1{this, "Check1"};           // on: tone dialling; off: pulse
  platform::ui::Frame Frame1{this, "Frame1"};
  platform::ui::OptionButton Option1{this, "Option1", &Frame1};  // COM1
  platform::ui::OptionButton Option2{this, "Option2", &Frame1};  // COM2
  platform::ui::OptionButton Option3{this, "Option3", &Frame1};  // COM3

  // The dial mode ("TONE" or "PULSE") and the port ("COM1" to "COM3") the window was loaded
  // with, and last kept.
  Text telTone;
  Text telPort;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;

  // Sets up the port of telPort through the serial port class (14400 baud, zero bytes dropped,
  // bytes with parity errors replaced by "~") and closes it again. Nothing calls it: the window
  // dials through the modem's port.
  void phoneseting();
  // The window's announcer of its own active control.
  void talkS(Text kind);

 protected:
  void design() override;

 private:
  void Command1_Click();
  void Command2_Click();
  void Text1_Change();
  void Text1_KeyUp(int keyCode, int shift);

  void dial();
  void hangUp();
  // Both captions back to the ready state.
  void readyToDial();
  // The port the option buttons choose, 1 to 3.
  int chosenPort() const;
  // Beeps and tells that the port cannot be reached; the window is ready to dial again.
  void portFailed(int port, const Text& what);
  void sayNumberBox();
  Text optionWords(const platform::ui::OptionButton& option) const;

  FocusAnnouncer focus_;
};

// The window's default instance (loads it when it is not loaded).
FrmTEL& frmTEL();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmTEL>& frmTELSlot();

}  // namespace zob
