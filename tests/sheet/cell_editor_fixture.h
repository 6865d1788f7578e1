#pragma once
// A table opened from the command line for the cell editor: items ID (R, 6 bytes at 1),
// 氏名 (L, 10 at 7) and 点数 (R, 20 at 17); the reading mode of the start (2) unless a test
// writes the settings file first.

#include <string>
#include <vector>

#include "../shell/shell_test_fixture.h"
#include "sheet/sheet_state.h"
#include "storage/record_cache.h"
#include "storage/storage_state.h"

namespace zob {

class CellEditorTest : public ShellTest {
 protected:
  // Opens t.txt holding `data`, then lets the pacing interval pass.
  void open(const std::vector<Bytes>& data) {
    writeTable("t", data);
    begin(u"t.txt");
    s().wait(1);
  }
  // Puts the cursor on a cell with the page loaded around it, as a jump does.
  void goTo(long rec, int item) {
    s().call([rec, item] {
      storage().currentRecord = rec;
      storage().currentItem = item;
      loadPage(storage(), rec);
    });
  }
  long cursorRecord() const { return storage().currentRecord; }
  int cursorItem() const { return storage().currentItem; }
  const Bytes& cachedCurrent() const { return storage().recordCache[currentSlot(storage())]; }
  // Record n as the data file holds it now; "" past its end.
  std::string fileRecord(long n) const {
    std::string data = readHost("t.txt");
    size_t at = (n - 1) * 256;
    return at < data.size() ? data.substr(at, 256) : std::string();
  }
  size_t fileSize() const { return readHost("t.txt").size(); }
  const Text& box() { return mainWindow().txtinputbox.Text(); }
  int beeps() { return s().host().beepCount(); }
};

}  // namespace zob
