#include "editing/formula_input.h"

#include <algorithm>

#include "editing/expression_evaluator.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "scoring/frm_saiten.h"
#include "sheet/form1.h"
#include "sheet/sheet_state.h"
#include "speech/frm_ok.h"
#include "speech/question_dialogs.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"

namespace zob {
namespace {

constexpr int kRowSumKey = platform::ui::key::kNumPad0;
constexpr int kColumnSumKey = platform::ui::key::kNumPad0 + 1;
constexpr int kDeviationKey = platform::ui::key::kNumPad0 + 2;
constexpr int kFormulaSlots = 7;
constexpr int kOkAnswer = 1;

// How a number too wide for the item is cut when the user accepts it: a sum with its "%", a
// formula's value before it gets its "%" (its limit is a byte less, so both fill the item).
enum class Cut { kWithPercent, kBeforePercent };

// Items 1 .. currentItem - 1 of the current record as the page holds it, unsaved edits counted.
double rowSum() {
  double total = 0;
  for (int item = 1; item < storage().currentItem; ++item)
    total += platform::Val(getCellText(storage(), item));
  return total;
}

// The current item of records 1 .. currentRecord - 1 as the file holds them, read in blocks; the
// last one is left in work slot 1. A cursor past the end adds nothing for the record it is on.
double columnSum() {
  StorageState& st = storage();
  TableReader table(storage());
  const long last = std::min(st.currentRecord - 1, table.count());
  double total = 0;
  for (long rec = 1; rec <= last; ++rec)
    total += platform::Val(platform::toText(itemView(storage(), table.get(rec), st.currentItem)));
  if (last >= 1) st.recordCache[1].assign(table.get(last));
  return total;
}

// The number into the cell box when it fits `limit` bytes; otherwise the user is asked.
void putResult(double value, size_t limit, Cut cut) {
  Text number = platform::CStr(value);
  platform::ui::TextBox& box = form1().txtinputbox;
  if (platform::toBytes(number).size() <= limit) {
    box.setText(number);
    return;
  }
  if (askOkCancel(u"計算結果は規定の表示巾を越しています\rSum=" + number, u"表示巾超過") !=
      kOkAnswer) {
    box.setText(u"");
    return;
  }
  // The "%" tells the user the number was cut to fit.
  Bytes cutNumber = cut == Cut::kWithPercent ? platform::toBytes(u"%" + number).substr(0, limit)
                                             : "%" + platform::toBytes(number).substr(0, limit);
  box.setText(platform::toText(cutNumber));
}

size_t currentWidth() {
  const StorageState& st = storage();
  return static_cast<size_t>(std::max(st.itemWidth.at(st.currentItem), 0));
}

// The fault named where the user can mend it: an item number, a divisor, a value too large.
Text formulaFaultMessage(FormulaFault fault) {
  const Text message = u"式値入力記述式に誤りがあります";
  switch (fault) {
    case FormulaFault::kUnknownItem:
      return message + u"｡@後の項目番号が不正です";
    case FormulaFault::kDivisionByZero:
      return message + u"｡0で割っています";
    case FormulaFault::kOverflow:
      return message + u"｡計算できない値です(0÷0か大きすぎる値)";
    default:
      return message;
  }
}

void formulaValue(int slot) {
  Text formula = sheet().formulaSlots.at(slot);
  if (platform::Trim(formula).empty()) {
    platform::ui::Beep();
    return;
  }
  platform::Variant value = evalExpression(formula);
  if (formula == u"error") {
    msgOK(formulaFaultMessage(formulaFault(sheet().formulaSlots.at(slot))), u"error in atai");
    return;
  }
  size_t width = currentWidth();
  putResult(value.number(), width > 0 ? width - 1 : 0, Cut::kBeforePercent);
}

// The scoring form opened for the deviation scores of an item, on its raw-score box; the key takes
// no formula, so it ends with a beep.
void openDeviationScores() {
  sheet().job = Job::kCellBoxDeviation;
  FrmSAITEN& form = scoringBoardFor(Job::kCellBoxDeviation);
  form.Command4.setEnabled(false);
  form.Command3.setEnabled(false);
  form.focusOn(form.Text2);
  platform::ui::Beep();
}

// The key being computed; the modifiers held with it do not matter.
struct FormulaKeyPress {
  int keyCode;
  int shift;
};

bool putsRowSum(const FormulaKeyPress&) {
  putResult(rowSum(), currentWidth(), Cut::kWithPercent);
  return true;
}

bool belowFirstRecord(const FormulaKeyPress&) {
  return storage().currentRecord >= 2;
}

bool putsColumnSum(const FormulaKeyPress&) {
  putResult(columnSum(), currentWidth(), Cut::kWithPercent);
  return true;
}

bool opensDeviationScores(const FormulaKeyPress&) {
  openDeviationScores();
  return true;
}

bool putsFormulaValue(const FormulaKeyPress& press) {
  formulaValue(press.keyCode - kFirstFormulaKey);
  return true;
}

bool beeps(const FormulaKeyPress&) {
  platform::ui::Beep();
  return true;
}

enum class FormulaKeyStage { kComputed };
using FormulaKey = KeyRow<FormulaKeyPress, FormulaKeyStage>;

// The guides say these keys' words from the cell box's rows, which run them.
std::span<const FormulaKey> formulaKeys() {
  using S = FormulaKeyStage;
  static const FormulaKey rows[] = {
      {S::kComputed, {kRowSumKey, kAnyShift}, nullptr, putsRowSum},
      {S::kComputed, {kColumnSumKey, kAnyShift}, belowFirstRecord, putsColumnSum},
      {S::kComputed, {kDeviationKey, kAnyShift}, nullptr, opensDeviationScores},
      {S::kComputed,
       {kFirstFormulaKey, kAnyShift, kFirstFormulaKey + kFormulaSlots - 1},
       nullptr,
       putsFormulaValue},
      {S::kComputed, {0, kAnyShift, kLastKeyCode}, nullptr, beeps},
  };
  return rows;
}

}  // namespace

void formulaInput(int keyCode, int shift) {
  runKeys(formulaKeys(), FormulaKeyStage::kComputed, FormulaKeyPress{keyCode, shift});
}

KeyTableView formulaKeyView() {
  return viewOf("formula keys", formulaKeys());
}

}  // namespace zob
