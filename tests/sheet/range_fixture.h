#pragma once
// A table of 12 records and items 0 .. 9 (ID right-aligned in 4 bytes, then A .. I of 2 bytes
// each) opened from the command line, for the range keys, the range form and the move form.
// Record k holds its number as ID and "a" k, "b" k, ... in the items (k's last digit).

#include <string>
#include <vector>

#include "editing/frm_hani.h"
#include "editing/frm_mssg.h"
#include "sheet/frm_sheet.h"
#include "sheet/sheet_state.h"
#include "sheet_test_fixture.h"
#include "speech/question_dialogs.h"

namespace zob {

class RangeTest : public SheetTest {
 protected:
  static Bytes row(int k) {
    Bytes id = std::to_string(k);
    Bytes r = Bytes(4 - id.size(), ' ') + id;
    for (char c = 'a'; c <= 'i'; ++c) r += Bytes{c, static_cast<char>('0' + k % 10)};
    return r;
  }
  static std::vector<Bytes> rows(int count) {
    std::vector<Bytes> data;
    for (int k = 1; k <= count; ++k) data.push_back(row(k));
    return data;
  }
  void open(int records = 12) { open(rows(records)); }
  void open(const std::vector<Bytes>& data) {
    std::vector<ItemSpec> items{{u"ID", u"R", 4}};
    for (char16_t c = u'A'; c <= u'I'; ++c) items.push_back({Text(1, c), u"L", 2});
    writeItems("t", items, data);
    begin(u"t.txt");
    s().wait(1);
  }
  // The IDs of the records the data file holds now, in order.
  std::vector<int> fileIds() const {
    std::string data = readHost("t.txt");
    std::vector<int> ids;
    for (size_t at = 0; at + 256 <= data.size(); at += 256)
      ids.push_back(std::stoi(data.substr(at, 4)));
    return ids;
  }
  Bytes fileRecordData(long n) const { return readHost("t.txt").substr((n - 1) * 256, 254); }
  int beeps() { return s().host().beepCount(); }
  const Text& box() { return f().txtinputbox.Text(); }
  FrmHANI& hani() { return frmHANISlot().object(); }
  FrmMSSG& mssg() { return frmMSSGSlot().object(); }
  FrmOKCAN& question() { return frmOKCANSlot().object(); }
  FrmSHEET& sheetForm() { return frmSHEETSlot().object(); }
  // The range as a designation leaves it, set directly (call it on the program's side).
  static void setRange(int kind, long firstRec, long lastRec, int firstItem, int lastItem) {
    SheetState& sh = sheet();
    sh.rangeKind = kind;
    sh.rangeFirstRecord = firstRec;
    sh.rangeLastRecord = lastRec;
    sh.rangeFirstItem = firstItem;
    sh.rangeLastItem = lastItem;
  }
  // Designates a range from the cursor with a start key, the cursor keys and Enter.
  void designate(const char* startKey, std::vector<const char*> keys = {}) {
    s().key(startKey);
    for (const char* k : keys) s().key(k);
    s().key("Enter");
  }
};

}  // namespace zob
