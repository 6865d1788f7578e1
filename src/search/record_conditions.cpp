#include "search/record_conditions.h"

#include "editing/expression_evaluator.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "search/condition_match.h"
#include "storage/records.h"

namespace zob {
namespace {

using platform::Text;

int rowItem(const ConditionRow& row) {
  return static_cast<int>(platform::Val(row.item));
}

// The condition as the comparison takes it: a numeric one worked out on the record.
Text conditionValue(std::string_view record, const ConditionRow& row, bool numeric) {
  Text condition = platform::Trim(row.condition);
  if (!numeric) return condition;
  return evalExpression(condition, record).text();
}

bool rowPasses(std::string_view record, const ConditionRow& row, ConditionOptions options) {
  const bool numeric = platform::Trim(row.type) == u"N";
  Text data = platform::toText(itemView(record, rowItem(row)));
  Text condition = conditionValue(record, row, numeric);
  if (!options.caseCounts) {
    data = platform::UCase(data);
    condition = platform::UCase(condition);
  }
  const int result = matchCondition(data, platform::Trim(row.op), condition, numeric ? 0 : 1);
  return options.negativeLogic ? result == 0 : result == 1;
}

}  // namespace

std::optional<int> conditionHitItem(std::string_view record, std::span<const ConditionRow> rows,
                                    ConditionOptions options) {
  if (rows.empty()) return std::nullopt;
  for (const ConditionRow& row : rows)
    if (!rowPasses(record, row, options)) return std::nullopt;
  return rowItem(rows.back());
}

}  // namespace zob
