#pragma once
// A table of 12 records opened from the command line, with the search window opened by F3 on
// it. Items: ID (R 4), 氏名 (L 10), 住所 (L 10), メモ (L 10). Record k holds k, "n" and k, and
// blanks, except where a test gives the cells itself.

#include <map>
#include <string>
#include <vector>

#include "../sheet/sheet_test_fixture.h"
#include "search/frm_srch.h"
#include "search/search_state.h"
#include "sheet/frm_sheet.h"
#include "speech/frm_ok.h"
#include "speech/text_input_dialog.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {

class SearchWindowTest : public SheetTest {
 protected:
  static Bytes row(int k, const Text& name, const Text& address = u"", const Text& memo = u"") {
    return fitToItem(std::to_string(k), 4, true) + fitToItem(platform::toBytes(name), 10, false) +
           fitToItem(platform::toBytes(address), 10, false) +
           fitToItem(platform::toBytes(memo), 10, false);
  }
  // Twelve records; `cells` puts texts into items 1 to 3 of some of them: {record, {item, text}}.
  void open(const std::map<int, std::map<int, Text>>& cells = {}, int count = 12) {
    std::vector<Bytes> data;
    for (int k = 1; k <= count; ++k) {
      std::map<int, Text> texts = {{1, u"n" + platform::CStr(k)}, {2, u""}, {3, u""}};
      if (auto found = cells.find(k); found != cells.end())
        for (const auto& [item, text] : found->second) texts[item] = text;
      data.push_back(row(k, texts[1], texts[2], texts[3]));
    }
    writeItems("t",
               {{u"ID", u"R", 4}, {u"氏名", u"L", 10}, {u"住所", u"L", 10}, {u"メモ", u"L", 10}},
               data);
    begin(u"t.txt");
    s().wait(1);
  }
  // F3 from the main window, then the pacing interval.
  void openSearch() {
    s().key("F3");
    s().wait(1);
  }
  // A search for a string the table does not hold from record 1, item 0: the scan waits at its
  // first yield, on record 1.
  void beginFruitlessScan() {
    open();
    moveTo(1, 0);
    openSearch();
    s().type(u"nothing");
    s().key("Enter");
  }
  // Enter in the search box, the scan run to its end.
  void pressSearch() {
    s().key("Enter");
    s().settle();
    s().wait(1);
  }

  // The item prompt of the all-items box answered: its text replaced, then Enter.
  void answerPrompt(const Text& answer) {
    s().call([this, answer] { prompt().Text1.setText(answer); });
    s().key("Enter");
  }

  FrmSRCH& srch() { return frmSRCHSlot().object(); }
  FrmOK& message() { return frmOKSlot().object(); }
  FrmTin& prompt() { return frmTinSlot().object(); }
  bool srchLoaded() { return frmSRCHSlot().isLoaded(); }
  std::pair<long, int> cursor() const { return {storage().currentRecord, storage().currentItem}; }
  int beeps() { return s().host().beepCount(); }
  Bytes fileRecordData(long n) const { return readHost("t.txt").substr((n - 1) * 256, 254); }
  // Everything said since the journal had `from` texts.
  std::vector<Text> saidSince(size_t from) const {
    const auto& journal = session->journal();
    return {journal.begin() + static_cast<long>(from), journal.end()};
  }
};

}  // namespace zob
