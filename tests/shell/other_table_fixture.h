#pragma once
// The open table t.txt and second tables beside it on T:, for the other table's item dialog and
// the commands that use it.
//
// t.txt: ID (R, 2) and NAME (L, 6), records " 1B", " 2A", " 3C".
// o.txt: 番号 (R, 4), 名前 (L, 10), ｺｰﾄﾞ (R, 2) and ABC (L, 10), records whose ABC cells hold
//        "A", "C", "B".
// sub\s.txt: one item X (L, 3), one record.
// Kzz.txt: a definition file that is not one, with no data file.

#include <filesystem>
#include <string>
#include <vector>

#include "../sheet/sheet_test_fixture.h"
#include "files/frm_file_no.h"
#include "speech/question_dialogs.h"

namespace zob {

class OtherTableTest : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    writeItems("t", {{u"ID", u"R", 2}, {u"NAME", u"L", 6}}, {" 1B", " 2A", " 3C"});
    writeItems("o",
               {{u"番号", u"R", 4}, {u"名前", u"L", 10}, {u"ｺｰﾄﾞ", u"R", 2}, {u"ABC", u"L", 10}},
               {orderRow("A"), orderRow("C"), orderRow("B")});
    writeItems("s", {{u"X", u"L", 3}}, {"abc"});
    std::filesystem::create_directory(host("sub"));
    for (const char* file : {"s.txt", "Ks.txt"})
      std::filesystem::rename(host(file), host(std::string("sub/") + file));
    writeHost("Kzz.txt", "100  ' 0,zz,, 1\r\n");
  }
  // An o.txt record whose ABC cell holds `abc`.
  static Bytes orderRow(const Bytes& abc) { return Bytes(16, 'x') + abc; }

  // The table t open at its first cell, the name item current.
  void openT(const Text& commandLine = u"t.txt") {
    begin(commandLine);
    s().wait(1);
    moveTo(1, 1);
    s().wait(1);
  }
  FrmFileNo& d() { return frmFileNoSlot().object(); }
  platform::ui::Form* modal() { return s().runtime().modalForm(); }
  // The IDs of t's records on disk, 0 for a blank record.
  std::vector<int> tIds() const {
    const std::string data = readHost("t.txt");
    std::vector<int> ids;
    for (size_t at = 0; at + 256 <= data.size(); at += 256) {
      const std::string id = data.substr(at, 2);
      ids.push_back(id == "  " ? 0 : std::stoi(id));
    }
    return ids;
  }
  // In the dialog, from the drive list on to the file list, which then holds its first entry
  // (the folder list's leaving chose it: Ko.txt unless a test added tables), and `downs` entries
  // further on.
  void chooseInFileList(int downs) {
    s().key("Tab");
    s().key("Tab");
    for (int i = 0; i < downs; ++i) s().key("Down");
  }
};

}  // namespace zob
