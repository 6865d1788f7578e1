#include "editing/formula_input.h"

#include "platform/number/number.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "sheet/form1.h"
#include "speech/question_dialogs.h"
#include "storage/record_cache.h"
#include "storage/records.h"

namespace zob {
namespace {

constexpr int kRowSumKey = platform::ui::key::kNumPad0;
constexpr int kColumnSumKey = platform::ui::key::kNumPad0 + 1;
constexpr int kOkAnswer = 1;

// Items 1 .. currentItem - 1 of the current record as the page holds it, unsaved edits counted.
double rowSum() {
  double total = 0;
  for (int item = 1; item < storage().currentItem; ++item)
    total += platform::Val(getCellText(item));
  return total;
}

// The current item of records 1 .. currentRecord - 1 as the file holds them, each read into
// work slot 1.
double columnSum() {
  StorageState& st = storage();
  double total = 0;
  for (long rec = 1; rec < st.currentRecord; ++rec) {
    st.recordCache[1] = getRecord(kTableFile, rec);
    total += platform::Val(getWorkItem1(st.currentItem));
  }
  return total;
}

// The sum into the cell box; one that does not fit the item is asked about first.
void putSum(double sum) {
  Text number = platform::CStr(sum);
  size_t width = static_cast<size_t>(storage().itemWidth.at(storage().currentItem));
  platform::ui::TextBox& box = form1().txtinputbox;
  if (platform::toBytes(number).size() <= width) {
    box.setText(number);
    return;
  }
  if (askOkCancel(u"計算結果は規定の表示巾を越しています\rSum=" + number, u"表示巾超過") !=
      kOkAnswer) {
    box.setText(u"");
    return;
  }
  // The "%" tells the user the number was cut to fit.
  box.setText(platform::toText(platform::toBytes(u"%" + number).substr(0, width)));
}

}  // namespace

void formulaInput(int keyCode, int /*shift*/) {
  if (keyCode == kRowSumKey) {
    putSum(rowSum());
    return;
  }
  if (keyCode == kColumnSumKey && storage().currentRecord >= 2) {
    putSum(columnSum());
    return;
  }
  platform::ui::Beep();
}

}  // namespace zob
