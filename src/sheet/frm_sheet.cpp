#include "sheet/frm_sheet.h"

namespace zob {
namespace {

constexpr char16_t kSheetFont[] = u"ＭＳ ゴシック";
constexpr double kSheetFontSize = 9;

void useSheetFont(platform::ui::PictureBox& picture) {
  picture.setFontName(kSheetFont);
  picture.setFontSize(kSheetFontSize);
}

}  // namespace

void FrmSHEET::design() {
  setCaption(u"");
  Move(0, 0, 9600, 5000);
  setFontSize(kSheetFontSize);
  for (platform::ui::PictureBox* picture : {&Picture1, &Picture2, &Picture3, &Picture4})
    useSheetFont(*picture);
  Picture1.Move(1140, 240, 8000, 3800);
  Picture3.Move(240, 240, 900, 3800);
  Picture2.Move(1140, 1860, 900, 181);
  Picture4.Move(240, 1860, 900, 181);
  Line3.setX1(880);
  Line3.setX2(880);
  Line4.setX2(900);
  Line5.setBorderColor(0x00C0C0C0);
  Line6.setBorderColor(0x00C0C0C0);
  LblMUSK.setVisible(false);
  LblPMUSK.setVisible(false);
}

}  // namespace zob
