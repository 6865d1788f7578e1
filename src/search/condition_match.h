#pragma once
// One row of a condition table tested on one cell: the cell text is the left-hand side, the
// condition the right-hand side. Numeric rows (typ 0) compare the two texts' leading numbers as
// Doubles (blanks are skipped, a text without a number is 0); text rows (any other typ) compare
// the texts without their outer blanks, UTF-16 unit by unit with no folding.
//
// Operators, taken without their outer blanks: ">", "<", ">=" or "=>", "<=" or "=<", "=" in both
// kinds; for text rows only, "[" (the cell contains the condition; an empty condition is in every
// cell), "]" (it does not) and "|" (the whole cell matches the wildcard pattern of Like).
//
// Returns 1 when the cell passes, 0 when it does not, and -1 with a beep for any other operator
// ("<>", "", and "[", "]", "|" in a numeric row). Reads and changes no shared state. A numeric
// text beyond the Double range throws RuntimeError 6, as the runtime's Val does.

#include <string_view>

namespace zob {

int matchCondition(std::u16string_view data, std::u16string_view op, std::u16string_view cond,
                   int typ);
// A numeric row's test on numbers already read, with the same results.
int matchNumbers(double data, std::u16string_view op, double cond);
// A text row's test on texts and an operator already without their outer blanks, with the same
// results.
int matchTexts(std::u16string_view data, std::u16string_view op, std::u16string_view cond);

}  // namespace zob
