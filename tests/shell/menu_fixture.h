#pragma once
// The main window's menu commands tried on the range fixture's table, with the answers typed
// into the spoken dialogs the commands ask.

#include <string>
#include <vector>

#include "../sheet/range_fixture.h"
#include "speech/text_input_dialog.h"

namespace zob {

class MenuTest : public RangeTest {
 protected:
  // Types `text` over the text-input dialog's proposal (an empty text clears it) and confirms.
  void answer(const std::u16string& text) {
    ASSERT_TRUE(frmTinSlot().isLoaded());
    s().key("End");
    s().key("Shift+Home");
    if (text.empty()) {
      s().key("Backspace");
    } else {
      s().type(text);
    }
    s().key("Enter");
    s().settle();
  }
  platform::ui::Form* activeForm() { return s().runtime().activeForm(); }
  // Opens records 1 .. 6 of the table n (ID 4 bytes, NAME and CODE 2 each): names dd bb ee aa cc
  // bb, codes 33 55 11 44 22 66.
  void openNames() {
    std::vector<Bytes> data;
    const char* names[] = {"dd", "bb", "ee", "aa", "cc", "bb"};
    const char* codes[] = {"33", "55", "11", "44", "22", "66"};
    for (int k = 0; k < 6; ++k) data.push_back("   " + std::to_string(k + 1) + names[k] + codes[k]);
    writeItems("n", {{u"ID", u"R", 4}, {u"NAME", u"L", 2}, {u"CODE", u"L", 2}}, data);
    begin(u"n.txt");
    s().wait(1);
  }
};

}  // namespace zob
