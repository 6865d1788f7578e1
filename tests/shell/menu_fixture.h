#pragma once
// The main window's menu commands tried on the range fixture's table, with the answers typed
// into the spoken dialogs the commands ask.

#include <string>

#include "../sheet/range_fixture.h"
#include "speech/text_input_dialog.h"

namespace zob {

class MenuTest : public RangeTest {
 protected:
  // Types `text` over the text-input dialog's proposal (an empty text clears it) and confirms.
  void answer(const std::u16string& text) {
    ASSERT_TRUE(program().frmTin.isLoaded());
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
};

}  // namespace zob
