#pragma once
// A table opened from the command line as the user opens it, with helpers that put the cursor
// somewhere and bring the status boxes and the active view up to date there, as every move does.

#include <string>
#include <utility>
#include <vector>

#include "../shell/shell_test_fixture.h"
#include "platform/number/number.h"
#include "sheet/form1.h"
#include "sheet/sheet_redraw.h"
#include "sheet/status_boxes.h"
#include "speech/frm_ok.h"
#include "storage/record_cache.h"
#include "storage/storage_state.h"

namespace zob {

struct ItemSpec {
  Text name;
  Text align;
  int width;
};

class SheetTest : public ShellTest {
 protected:
  // "<name>.txt" with its definition file: the items in order (item 0 first) and memo "memo".
  void writeItems(const std::string& name, const std::vector<ItemSpec>& items,
                  const std::vector<Bytes>& data) const {
    int count = static_cast<int>(items.size()) - 1;
    std::vector<Text> lines{u"100  ' 0,memo,," + platform::Str(count)};
    for (int i = 0; i <= count; ++i)
      lines.push_back(platform::CStr(1000 + i) + u" '" + items[i].name + u"," + items[i].align);
    for (int i = 0; i <= count; ++i)
      lines.push_back(platform::CStr(2000 + i) + u" '" + platform::Str(items[i].width));
    writeHost("K" + name + ".txt", definitionBytes(lines));
    std::string records;
    for (const Bytes& d : data) records += record(d);
    writeHost(name + ".txt", records);
  }

  // The cursor to record/item with the page loaded around it, the boxes and the view redrawn.
  void moveTo(long recordNo, int item) {
    s().call([recordNo, item] {
      StorageState& st = storage();
      st.currentRecord = recordNo;
      st.currentItem = item;
      loadPage(storage(), recordNo);
      updateStatusBoxes(recordNo, item, u"");
      refreshSheet(st.currentItem);
    });
  }
  void redraw() {
    s().call([] { refreshSheet(storage().currentItem); });
  }

  // The message dialog's title and message while it waits; closed afterwards with Enter.
  std::pair<Text, Text> closeMessage() {
    EXPECT_TRUE(frmOKSlot().isLoaded());
    if (!frmOKSlot().isLoaded()) return {};
    std::pair<Text, Text> shown{frmOK().Caption(), frmOK().Label1.Caption()};
    s().key("Enter");
    return shown;
  }

  Form1& f() { return mainWindow(); }
  platform::ui::Control* focused() { return s().runtime().activeForm()->ActiveControl(); }
};

}  // namespace zob
