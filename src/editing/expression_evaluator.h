#pragma once
// The formula engine: a formula such as "(@3+@4)*1.5" is worked out by rewriting its text until
// one number is left. Item references "@n" (a bare "@": the current item) become the values of
// the current record's cells; then the innermost parenthesis group is reduced and put in its
// place, and so on; inside each piece "^" is done first, then "*", "/" and "\", then "+" and "-",
// each rank from left to right. Every step's value is written back into the text in the Single
// text form (7 significant digits), so precision is a property of the text: 1/3*3 is .9999999.
// There is no parser and no value stack; the rewriting is what gives the operators their rank.
//
// Failure is told through text, as the callers test it: evalExpression overwrites the caller's
// formula with "error" and returns an empty Variant. A malformed formula (a bracket without its
// partner, an operator with nothing on one side, a blank beside an operator), a reference beyond
// the table's items and every arithmetic fault (a division by zero, 0/0, a value beyond the
// Single range) fail that way; none of them ends the program. A step value written in exponent
// form (from 1E+07, or below 1E-04) puts an "E" into the text that no operand takes, so a formula
// whose step reaches such a value fails too; a lone reference, which takes no step, keeps all of
// its value.
//
// References read record currentRecord from the table's file #1 (not the page shown), once per
// reference, through work slot 1 of the record cache; a failure to read the file is not a
// formula fault and reaches the caller as it is.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/number/variant.h"
#include "platform/text/encoding.h"

namespace zob {

// The formula's value as a Double; on failure formula becomes "error" and the result is empty.
// On success formula is left as it was.
platform::Variant evalExpression(platform::Text& formula);
// The same with the references read from `record`, a record of the open table already in hand
// (the record a scan tests), so that nothing is read from the file and no cache slot changes.
platform::Variant evalExpression(platform::Text& formula, std::string_view record);

// A formula made ready to be worked out on many records of the open table, as a scan does; its
// value is always the one evalExpression gives. The formula is read once: one without references
// is worked out then; a chain of written numbers and references joined by operators (no brackets,
// blanks or signs) is worked out on each record from the values alone, rank by rank with each
// step rounded as its Single text reads back. The text is worked instead on a record whose cells
// are not plain numbers (a sign, an exponent, more than 15 digits, a word, a value below .001) or
// whose references leave the table's items, and for every other formula.
class PreparedFormula {
 public:
  explicit PreparedFormula(platform::Text formula);
  // The value of evalExpression(formula, record) as Val reads its Double text back; nothing when
  // the formula fails.
  std::optional<double> number(std::string_view record) const;

 private:
  static constexpr int kWritten = -1;  // an operand that is a number written in the formula
  static constexpr int kCurrentItem = -2;
  struct Operand {
    int item = kWritten;
    double written = 0;
  };
  // The chain's operand values on this record into values_; false when the text must be worked
  // instead.
  bool readOperandValues(std::string_view record) const;

  platform::Text formula_;
  std::optional<std::optional<double>> constant_;  // set when the formula reads no cell
  std::vector<Operand> operands_;                  // empty when the formula is not a plain chain
  std::u16string operators_;                       // the one between each operand and the next
  // Room kept for the chain worked out on each record.
  mutable std::vector<double> values_;
  mutable std::u16string steps_;
};

// Why evalExpression fails on the formula with the current record, for the user to hear.
enum class FormulaFault { kNone, kMalformed, kUnknownItem, kDivisionByZero, kOverflow };
FormulaFault formulaFault(const platform::Text& formula);

// The formula with every item reference replaced by its cell's value in the Double text form
// (blank, "*" and word cells are 0); "error" when a reference names an item beyond itemCount.
platform::Text substituteItemRefs(platform::Text formula);

// The operand that ends just before, or starts just after, the operator at `position` (counted
// from 1). To the left, digits and points are taken back to the first other character, which
// belongs to the operand only when it is the first of the text (a leading sign, or a leading
// "A" that reads as 0). To the right, a "+" or "-" just after the operator is the operand's sign,
// then digits and points. "LsikiError" / "RsikiError" when `position` is not on one of
// "-", "+", "*", "/", "^" and "\".
platform::Text leftOperand(std::u16string_view text, int position);
platform::Text rightOperand(std::u16string_view text, int position);

// One step in Single precision: both operands read as numbers and made Singles; "\" rounds them
// half to even and cuts the quotient toward zero; "^" raises in Double and comes back as a
// Single. The operator is trimmed first; any other operator gives 0. Throws RuntimeError 11
// (division by zero) for x/0 and x\0, 6 (overflow) for 0/0, for an operand or result beyond the
// Single range (for "\", beyond the Long range) and for a power that has no real value.
float applyOperator(std::u16string_view left, std::u16string_view op, std::u16string_view right);
// The same step on operands already read.
float applyOperator(float x, std::u16string_view op, float y);

// A syntax check of a formula typed into a condition table: "" when it passes, else the message
// of the first fault: a character other than digits and "-+*/\@()^.|", a reference without a
// number or outside 1 .. itemCount, brackets without their partner. The order of operators and
// operands is not looked at.
platform::Text checkFormulaText(std::u16string_view formula, int itemCount);

}  // namespace zob
