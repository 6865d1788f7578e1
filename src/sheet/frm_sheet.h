#pragma once
// The standard sheet window beside the main window: the page printed into Picture1 under the
// current-cell box Picture2, the record numbers in Picture3 and the current record's number in
// Picture4, with the guide lines and the range masks. The redraw moves Picture1 and Picture3 so
// that the current cell lies under Picture2, which stays where the form put it. All four pictures
// use one fixed-pitch font, so a record's byte column is one width unit of the sheet.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/inert_controls.h"
#include "platform/ui/picturebox.h"

namespace zob {

class FrmSHEET : public platform::ui::Form {
 public:
  FrmSHEET() : Form("frmSHEET") {}

  platform::ui::PictureBox Picture1{this, "Picture1"};  // the page
  platform::ui::PictureBox Picture3{this, "Picture3"};  // record numbers
  platform::ui::PictureBox Picture2{this, "Picture2"};  // the current cell
  platform::ui::PictureBox Picture4{this, "Picture4"};  // the current record's number
  platform::ui::Line Line1{this, "Line1"};              // right edge of the current cell
  platform::ui::Line Line2{this, "Line2"};              // lower edge of the current cell
  platform::ui::Line Line3{this, "Line3"};              // right edge of the number column
  platform::ui::Line Line4{this, "Line4"};              // upper edge of the number column
  platform::ui::Line Line5{this, "Line5"};              // lower edge of the current row
  platform::ui::Line Line6{this, "Line6"};              // left edge of the current column
  platform::ui::Label LblMUSK{this, "LblMUSK"};         // the range mask
  platform::ui::Label LblPMUSK{this, "LblPMUSK"};       // the point mask

 protected:
  void design() override;
};

FrmSHEET& frmSHEET();

}  // namespace zob
