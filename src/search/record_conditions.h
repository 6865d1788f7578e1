#pragma once
// The test a condition extraction puts each record through: the rows of a checked condition
// table (condition_table.h) tried in order on the record's cells, until the first row that fails.
//
// A row reads the cell of its item as the record holds it. A numeric row ("N") compares the
// cell's leading number with the value of its condition, worked out by the formula engine with
// "@" references read from the same record; a condition that fails to work out (malformed, or an
// arithmetic fault such as a division by zero) is the empty text, which reads as 0. A text row
// (any other type) compares the texts. Unless letter case counts, both sides are upper-cased.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "editing/expression_evaluator.h"
#include "search/condition_table.h"

namespace zob {

struct ConditionOptions {
  bool caseCounts = false;     // else cell and condition are upper-cased before the comparison
  bool negativeLogic = false;  // a row passes when its comparison fails, else when it holds
};

// The rows made ready for many records: each numeric condition read once (PreparedFormula).
class ConditionTest {
 public:
  explicit ConditionTest(std::span<const ConditionRow> rows);
  // As conditionHitItem.
  std::optional<int> hitItem(std::string_view record, ConditionOptions options) const;

 private:
  struct Row {
    int item;
    platform::Text op;
    platform::Text condition;                // a text row's, without its outer blanks
    platform::Text upperCondition;           // the same upper-cased
    std::optional<PreparedFormula> formula;  // a numeric row's
  };
  bool passes(std::string_view record, const Row& row, ConditionOptions options) const;
  int matchText(std::string_view cell, const Row& row, ConditionOptions options) const;

  std::vector<Row> rows_;
  mutable platform::Text cellText_;  // room kept for the cells of the records tested
};

// The item of the last row when every row passes the record, else nothing. The rows are those of
// a checked table: an item number within the open table's items, a known operator (an unknown
// one beeps and fails its row in both logics).
std::optional<int> conditionHitItem(std::string_view record, std::span<const ConditionRow> rows,
                                    ConditionOptions options);

}  // namespace zob
