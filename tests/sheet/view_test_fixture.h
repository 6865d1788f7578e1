#pragma once
// A table of a few records open in the standard sheet, with what the view tests reach for: the
// three windows, the mouse on a picture, a typed edit still only in the record cache, and the
// records as the file holds them.

#include <string>

#include "platform/text/strings.h"
#include "platform/ui/picturebox.h"
#include "sheet/frm_grid.h"
#include "sheet/frm_kojind.h"
#include "sheet/frm_sheet.h"
#include "sheet/sheet_state.h"
#include "sheet_test_fixture.h"
#include "storage/storage_state.h"

namespace zob {

class ViewTest : public SheetTest {
 protected:
  // Records 1 .. count, each with its number as ID, a name and a score.
  void openRecords(int count) {
    std::vector<Bytes> data;
    for (int r = 1; r <= count; ++r) {
      Text id = platform::Str(r);
      data.push_back(platform::toBytes(platform::Space(6 - static_cast<int>(id.size())) + id +
                                       u"名前" + platform::CStr(r)));
    }
    writeTable("t", data);
    begin(u"t.txt");
  }

  FrmSHEET& standard() { return frmSHEETSlot().object(); }
  FrmKOJIND& card() { return frmKOJINDSlot().object(); }
  FrmGrid& gridView() { return frmGridSlot().object(); }
  long unit() const { return sheet().charWidthUnit; }
  long row() const { return sheet().lineHeight; }
  int beeps() { return s().host().beepCount(); }

  // A press and a release of `button` on the picture, at two points (twips in the picture).
  void mouse(platform::ui::PictureBox& picture, int button, platform::ui::Point down,
             platform::ui::Point up) {
    s().call([&picture, button, down, up] {
      picture.onMouseDown(button, 0, down.x, down.y);
      picture.onMouseUpAt(button, 0, up.x, up.y);
    });
  }
  void leftClick(platform::ui::PictureBox& picture, platform::ui::Point at) {
    s().call([&picture, at] { picture.userMouseClick(platform::ui::vbLeftButton, 0, at); });
  }

  // Text stored into the current cell as the cell box stores it, not yet written to the file.
  void editInCache(const Text& value) {
    s().call([value] { storeTextInCell(storage(), value); });
  }
  // The 254 data bytes of record n as the file holds them ("" past the end).
  Bytes recordOnDisk(long n) const {
    std::string file = readHost("t.txt");
    size_t at = static_cast<size_t>(n - 1) * 256;
    return at < file.size() ? file.substr(at, 254) : Bytes();
  }
  void designateRecords(long first, long last) {
    s().call([first, last] {
      SheetState& sh = sheet();
      sh.rangeKind = 2;
      sh.rangeFirstRecord = first;
      sh.rangeLastRecord = last;
      sh.rangeLastItem = storage().itemCount;
      frmSHEET().LblMUSK.setVisible(true);
    });
  }
};

}  // namespace zob
