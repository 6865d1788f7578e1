#pragma once
// The standard sheet window beside the main window: the page printed into Picture1 under the
// current-cell box Picture2, the record numbers in Picture3 and the current record's number in
// Picture4, with the guide lines and the range masks. The redraw moves Picture1 and Picture3 so
// that the current cell lies under Picture2, which stays where the form put it. All four pictures
// use one fixed-pitch font, so a record's byte column is one width unit of the sheet.
//
// The window zooms that font, follows its own height with the page size, lets a left click
// choose a cell and a right drag shift the sheet sideways, and switches to the card view. It
// never keeps the keyboard: the cell input box gets it back after every arrival and key.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/inert_controls.h"
#include "platform/ui/picturebox.h"
#include "speech/key_table.h"

namespace zob {

class FrmSHEET : public platform::ui::Form {
 public:
  FrmSHEET();

  platform::ui::PictureBox Picture1{this, "Picture1"};     // the page
  platform::ui::PictureBox Picture3{this, "Picture3"};     // record numbers
  platform::ui::PictureBox Picture2{this, "Picture2"};     // the current cell
  platform::ui::PictureBox Picture4{this, "Picture4"};     // the current record's number
  platform::ui::Line Line1{this, "Line1"};                 // right edge of the current cell
  platform::ui::Line Line2{this, "Line2"};                 // lower edge of the current cell
  platform::ui::Line Line3{this, "Line3"};                 // right edge of the number column
  platform::ui::Line Line4{this, "Line4"};                 // upper edge of the number column
  platform::ui::Line Line5{this, "Line5"};                 // lower edge of the current row
  platform::ui::Line Line6{this, "Line6"};                 // left edge of the current column
  platform::ui::Label LblMUSK{this, "LblMUSK"};            // the range mask
  platform::ui::Label LblPMUSK{this, "LblPMUSK"};          // the point mask
  platform::ui::CommandButton Command1{this, "Command1"};  // zoom in
  platform::ui::CommandButton Command2{this, "Command2"};  // zoom out
  platform::ui::CommandButton Command3{this, "Command3"};  // to the card view
  platform::ui::Label Label1{this, "Label1"};              // the mouse hint
  // Covers the strip left of the number column, where a sheet scrolled right would show
  // pieces of cells; it lies above the sheet.
  platform::ui::Label marginCover{this, "marginCover"};

  void Form_Load() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_GotFocus() override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;
  // The form's announcer of its own active control.
  void talkS(platform::Text& kind);

  // The window's key table as the key guides read it.
  static KeyTableView keyView();

 protected:
  void design() override;

 private:
  enum class KeyStage { kFormUp };
  using Key = KeyRow<FormKeyPress<FrmSHEET>, KeyStage>;
  static std::span<const Key> keys();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command1_KeyUp(int& keyCode, int& shift);
  void Command2_KeyUp(int& keyCode, int& shift);
  void Command3_KeyUp(int& keyCode, int& shift);
  void Picture1_MouseDown(int button, int shift, double x, double y);
  void Picture1_MouseUp(int button, int shift, double x, double y);
  void Picture3_MouseUp(int button, int shift, double x, double y);

  void cancelRange();
  void zoomTo(double size);
  void chooseCell(double x, double y);
  void chooseRecord(double y);
  void dropDrag(double x);

  int dragging = 0;  // 1 from a right-button press on the sheet until its release
  double dragStartX = 0;
  int dragStartY = 0;
};

FrmSHEET& frmSHEET();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmSHEET>& frmSHEETSlot();

}  // namespace zob
