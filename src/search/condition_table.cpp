/*
 * Checks the rows from top to bottom and, within a row, type, item, operator and condition in that
 * order, because the type decides which operators are allowed and how the condition is treated.
 * Each cell is rewritten in its row before it is tested, so the caller can show the rows again
 * even after a fault. An empty message means that every row passed.
 */
#include "search/condition_table.h"

#include <algorithm>
#include <array>

#include "editing/expression_evaluator.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "storage/half_width.h"
#include "storage/text_utilities.h"

namespace zob {

using platform::Text;

namespace {

bool holdsAnything(const ConditionRow& row) {
  for (const Text* cell : {&row.type, &row.item, &row.op, &row.condition}) {
    // Stripping a copy leaves the caller's cell as typed.
    Text copy = *cell;
    if (!stripBlanks(copy).empty()) return true;
  }
  return false;
}

// The half-width form of a cell with every blank removed.
Text compactHalfWidth(const Text& cell) {
  Text half = toHalfWidthInput(cell);
  return stripBlanks(half);
}

bool nonEmptyDigits(const Text& s) {
  // all_of holds for an empty text, so emptiness needs its own test.
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

bool isComparison(const Text& op) {
  // Whole-text matches only, so "<>" is refused here rather than giving -1 in matchCondition.
  static const std::array<Text, 7> kComparisons{u">", u"=", u"<", u"<=", u"=<", u">=", u"=>"};
  return std::find(kComparisons.begin(), kComparisons.end(), op) != kComparisons.end();
}

bool isTextOperator(const Text& op) {
  return isComparison(op) || op == u"[" || op == u"]" || op == u"|";
}

// The item number is digits only, so its value can be compared without reading past a long text.
bool itemExists(const Text& digits, int itemCount) {
  const size_t first = std::min(digits.find_first_not_of(u'0'), digits.size());
  const Text significant = digits.substr(first);
  const Text limit = platform::Trim(platform::Str(itemCount));
  // With 12 items, "007" becomes "7" and passes as shorter than "12"; "0013" becomes "13", equally
  // long but greater, and fails. Text order equals number order only at equal length.
  return significant.size() < limit.size() ||
         (significant.size() == limit.size() && significant <= limit);
}

}  // namespace

ConditionTableFault checkConditionTable(std::vector<ConditionRow>& rows, int itemCount) {
  while (!rows.empty() && !holdsAnything(rows.back())) rows.pop_back();
  // The fault names row 0 although no row is left, so it must not index rows.
  if (rows.empty()) return {u"検索条件表が全く未記入です", 0, 1};

  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    ConditionRow& row = rows[r];
    const Text number = u"条件" + platform::Str(r + 1);
    const auto fault = [&](int column, std::u16string_view ending) {
      return ConditionTableFault{number + Text(ending), r, column};
    };

    row.type = platform::UCase(toHalfWidthInput(platform::Trim(row.type)));
    // A blank row between filled ones is not dropped and fails here.
    if (row.type != u"N" && row.type != u"L")
      return fault(1, u"は判断タイプはＬかＮを入れて下さい");
    const bool numeric = row.type == u"N";

    row.item = compactHalfWidth(row.item);
    if (!nonEmptyDigits(row.item)) return fault(2, u"は数字で項目番号を入れて下さい");
    if (!itemExists(row.item, itemCount)) return fault(2, u"は存在する項目番号を入れて下さい");

    row.op = compactHalfWidth(row.op);
    if (numeric && !isComparison(row.op)) return fault(3, u"は<,>,<=,>=,=を入れて下さい");
    if (!numeric && !isTextOperator(row.op)) return fault(3, u"は<,>,<=,>=,=,[,]を入れて下さい");

    if (numeric) {
      row.condition = compactHalfWidth(row.condition);
      Text message = checkFormulaText(row.condition, itemCount);
      // The formula check's message goes out without the condition number in front.
      if (!message.empty()) return {message, r, 4};
    } else {
      row.condition = platform::Trim(row.condition);
    }
  }
  return {};
}

}  // namespace zob
