/*
 * Decides whether a record meets a list of conditions. The constructor trims and converts the rows
 * once, and hitItem then runs passes on them for each record. A row that holds a formula goes
 * through matchNumbers, any other through matchText and matchTexts, and passes turns the numeric
 * result into a yes or no. Cells are located through the global storage state, so the record must
 * have the open table's layout.
 */
#include "search/record_conditions.h"

#include "editing/expression_evaluator.h"
#include "platform/number/number.h"
#include "platform/text/encoding.h"
#include "platform/text/strings.h"
#include "search/condition_match.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::Text;

int rowItem(const ConditionRow& row) {
  return static_cast<int>(platform::Val(row.item));
}

// A cell's number as a numeric row reads it; a plain number needs no text.
double conditionCellNumber(std::string_view cell, ConditionOptions options) {
  if (std::optional<double> plain = platform::valOfPlainDigits(cell)) return *plain;
  const Text data = platform::toText(cell);
  return platform::Val(options.caseCounts ? data : platform::UCase(data));
}

}  // namespace

ConditionTest::ConditionTest(std::span<const ConditionRow> rows) {
  for (const ConditionRow& row : rows) {
    Row& ready = rows_.emplace_back(Row{rowItem(row), platform::Trim(row.op), {}, {}, {}});
    if (platform::Trim(row.type) == u"N") {
      ready.formula.emplace(platform::Trim(row.condition));
    } else {
      ready.condition = platform::Trim(row.condition);
      ready.upperCondition = platform::UCase(ready.condition);
    }
  }
}

// A blank byte is never part of a double-byte character: the cell's outer blanks go before its
// text is made.
int ConditionTest::matchText(std::string_view cell, const Row& row,
                             ConditionOptions options) const {
  // For "  ab c " first is 2 and the last non-blank is 5, so 4 bytes remain: "ab c". An all-blank
  // cell becomes an empty view, since substr would throw on npos.
  const size_t first = cell.find_first_not_of(' ');
  cell = first == std::string_view::npos
             ? std::string_view()
             : cell.substr(first, cell.find_last_not_of(' ') - first + 1);
  // The buffer is shared by all calls on this object, so two threads must not test records through
  // the same ConditionTest.
  cellText_.clear();
  platform::appendText(cellText_, cell);
  if (options.caseCounts) return matchTexts(cellText_, row.op, row.condition);
  return matchTexts(platform::UCase(cellText_), row.op, row.upperCondition);
}

bool ConditionTest::passes(std::string_view record, const Row& row,
                           ConditionOptions options) const {
  const std::string_view cell = itemView(storage(), record, row.item);
  int result = 0;
  if (row.formula) {
    // A failed condition is the empty text, which reads as 0.
    result = matchNumbers(conditionCellNumber(cell, options), row.op,
                          row.formula->number(record).value_or(0));
  } else {
    result = matchText(cell, row, options);
  }
  // Each logic asks for its exact value, so a result other than 0 or 1 fails the row either way.
  return options.negativeLogic ? result == 0 : result == 1;
}

std::optional<int> ConditionTest::hitItem(std::string_view record, ConditionOptions options) const {
  // Without rows there is no last item to report, and back() on an empty vector is undefined.
  if (rows_.empty()) return std::nullopt;
  for (const Row& row : rows_)
    if (!passes(record, row, options)) return std::nullopt;
  return rows_.back().item;
}

std::optional<int> conditionHitItem(std::string_view record, std::span<const ConditionRow> rows,
                                    ConditionOptions options) {
  // This prepares the rows anew on each call; for many records, keep one ConditionTest.
  return ConditionTest(rows).hitItem(record, options);
}

}  // namespace zob
