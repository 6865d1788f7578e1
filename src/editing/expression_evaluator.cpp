#include "editing/expression_evaluator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/error.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

using platform::Text;

constexpr char16_t kError[] = u"error";
constexpr std::u16string_view kOperators = u"-+*/^\\";
// The three ranks of the reduction, tightest first, and where each looks for its operator: a
// sign in the first character of a piece is never an operator.
struct Rank {
  std::u16string_view operators;
  size_t from;
};
constexpr Rank kRanks[] = {{u"^", 0}, {u"*/\\", 0}, {u"+-", 1}};

// Thrown inside the reduction when the formula is malformed; evalExpression turns it into
// "error".
struct MalformedFormula {};

bool isDigitOrPoint(char16_t c) {
  return isDigit(c) || c == u'.';
}

bool isOperatorAt(std::u16string_view text, int position) {
  return position >= 1 && position <= static_cast<int>(text.size()) &&
         kOperators.find(text[position - 1]) != std::u16string_view::npos;
}

// The number of digits from index `at` on.
size_t digitRun(std::u16string_view text, size_t at) {
  size_t end = at;
  while (end < text.size() && isDigit(text[end])) ++end;
  return end - at;
}

// The digits as a whole number; a run too long for any item reads as a number above them all.
int itemNumber(std::u16string_view digits) {
  constexpr int kBeyondAnyItem = kMaxItems;
  int number = 0;
  for (char16_t c : digits) number = std::min(number * 10 + (c - u'0'), kBeyondAnyItem);
  return number;
}

// Where references read their cells: a record in hand, or (none) the current record of file #1.
using RecordInHand = std::optional<std::string_view>;

// The Double text form of a cell's value: blanks, words and "*" read as 0.
Text itemValue(int item, RecordInHand record) {
  if (record)
    return platform::CStr(platform::Val(platform::toText(itemView(storage(), *record, item))));
  StorageState& st = storage();
  st.recordCache[1] = getRecord(kTableFile, st.currentRecord);
  return platform::CStr(platform::Val(getWorkItem1(storage(), item)));
}

// substituteItemRefs, with nothing for a reference beyond the table's items: a formula typed as
// "error" is not one that failed.
std::optional<Text> withItemValues(Text formula, RecordInHand record = std::nullopt) {
  const StorageState& st = storage();
  for (size_t at; (at = formula.find(u'@')) != Text::npos;) {
    const size_t digits = digitRun(formula, at + 1);
    const int item = digits == 0 ? st.currentItem : itemNumber(formula.substr(at + 1, digits));
    if (item < 0 || item > st.itemCount || item >= kMaxItems) return std::nullopt;
    formula.replace(at, 1 + digits, itemValue(item, record));
  }
  return formula;
}

// A negative value taking the place of text that follows a sign gives its own sign to that one:
// 5-(0-3) goes on as 5+3, 1+5*-3 as 1-15.
void mergeSign(char16_t& before, Text& value) {
  if (value.empty() || value[0] != u'-' || (before != u'-' && before != u'+')) return;
  value.erase(0, 1);
  before = before == u'-' ? u'+' : u'-';
}

void replaceWithValue(Text& text, size_t at, size_t length, Text value) {
  if (at > 0) mergeSign(text[at - 1], value);
  text.replace(at, length, value);
}

// One step at the operator with index `at`: its operands and the operator give way to the value
// in the Single text form.
void takeStep(Text& piece, size_t at) {
  const int position = static_cast<int>(at) + 1;
  const Text left = leftOperand(piece, position);
  const Text right = rightOperand(piece, position);
  if (left.empty() || right.empty() || left.find(u"Err") != Text::npos ||
      right.find(u"Err") != Text::npos) {
    throw MalformedFormula{};
  }
  const Text op(1, piece[at]);
  const Text value = platform::CStr(applyOperator(left, op, right));
  // The first occurrence of the step's text is the one just worked: every operator before it
  // of this rank or a tighter one is gone already.
  const Text used = left + op + right;
  replaceWithValue(piece, piece.find(used), used.size(), value);
}

// A piece without brackets worked down to the text of one number.
Text reduce(Text piece) {
  for (const Rank& rank : kRanks) {
    for (size_t at; (at = piece.find_first_of(rank.operators, rank.from)) != Text::npos;) {
      takeStep(piece, at);
    }
  }
  return piece;
}

double evaluate(const Text& formula, RecordInHand record) {
  std::optional<Text> substituted = withItemValues(formula, record);
  if (!substituted) throw MalformedFormula{};
  Text& s = *substituted;
  for (size_t open; (open = s.rfind(u'(')) != Text::npos;) {
    const size_t close = s.find(u')', open);
    if (close == Text::npos) throw MalformedFormula{};
    replaceWithValue(s, open, close - open + 1, reduce(s.substr(open + 1, close - open - 1)));
  }
  if (s.find(u')') != Text::npos) throw MalformedFormula{};
  return platform::Val(reduce(s));
}

bool isArithmeticFault(const platform::RuntimeError& e) {
  return e.number() == platform::err::kOverflow || e.number() == platform::err::kDivisionByZero;
}

// checkFormulaText's passes; each gives the message of its first fault, "" when it finds none.
constexpr std::u16string_view kFormulaSigns = u"-+*/\\@()^.|";

Text firstForeignCharacter(std::u16string_view formula) {
  for (char16_t c : formula) {
    if (isDigit(c) || kFormulaSigns.find(c) != std::u16string_view::npos) continue;
    return u"許されない文字[" + Text(1, c) + u"]が使われています";
  }
  return {};
}

Text firstBadReference(std::u16string_view formula, int itemCount) {
  for (size_t at = formula.find(u'@'); at != std::u16string_view::npos;
       at = formula.find(u'@', at + 1)) {
    if (at + 1 == formula.size()) return u"@後の項目番号がありません";
    const int item = itemNumber(formula.substr(at + 1, digitRun(formula, at + 1)));
    if (item < 1 || item > itemCount) return u"@後の項目番号が不正です";
  }
  return {};
}

// Brackets pair from the last "(" with the first ")" after it, as the evaluator reduces them.
Text firstUnpairedBracket(std::u16string_view formula) {
  constexpr char16_t kPaired = u'\0';
  Text rest(formula);
  for (size_t open; (open = rest.rfind(u'(')) != Text::npos;) {
    const size_t close = rest.find(u')', open);
    if (close == Text::npos) return u"括弧の数、向きが合いません";
    rest[open] = kPaired;
    rest[close] = kPaired;
  }
  if (rest.find(u')') != Text::npos) return u"括弧の数又は向きが合いません";
  return {};
}

}  // namespace

namespace {

platform::Variant evalExpressionReading(Text& formula, RecordInHand record) {
  try {
    return evaluate(formula, record);
  } catch (const MalformedFormula&) {
  } catch (const platform::RuntimeError& e) {
    if (!isArithmeticFault(e)) throw;
  }
  formula = kError;
  return {};
}

}  // namespace

FormulaFault formulaFault(const Text& formula) {
  if (!withItemValues(formula)) return FormulaFault::kUnknownItem;
  try {
    evaluate(formula, std::nullopt);
    return FormulaFault::kNone;
  } catch (const MalformedFormula&) {
    return FormulaFault::kMalformed;
  } catch (const platform::RuntimeError& e) {
    if (!isArithmeticFault(e)) throw;
    return e.number() == platform::err::kDivisionByZero ? FormulaFault::kDivisionByZero
                                                        : FormulaFault::kOverflow;
  }
}

platform::Variant evalExpression(Text& formula) {
  return evalExpressionReading(formula, std::nullopt);
}

platform::Variant evalExpression(Text& formula, std::string_view record) {
  return evalExpressionReading(formula, record);
}

namespace {

std::optional<double> readBack(const platform::Variant& value) {
  if (value.isEmpty()) return std::nullopt;
  return platform::Val(value.text());
}

// A number written in a chain: digits with at most one point.
std::optional<double> writtenNumber(std::u16string_view text) {
  const size_t digits = std::count_if(text.begin(), text.end(), isDigit);
  if (digits == 0 || text.size() - digits > 1) return std::nullopt;
  try {
    return platform::Val(text);
  } catch (const platform::RuntimeError&) {
    return std::nullopt;
  }
}

// A step value whose text takes the exponent form puts a sign into the text that the last rank
// meets without a number before it: the formula fails.
std::optional<double> workOutChain(std::vector<double>& values, std::u16string& operators) {
  try {
    for (const Rank& rank : kRanks) {
      for (size_t i = 0; i < operators.size();) {
        if (rank.operators.find(operators[i]) == std::u16string_view::npos) {
          ++i;
          continue;
        }
        const float step =
            applyOperator(platform::CSng(values[i]), std::u16string_view(&operators[i], 1),
                          platform::CSng(values[i + 1]));
        const platform::SingleReadBack back = platform::singleReadBack(step);
        if (back.exponentForm) return std::nullopt;
        values[i] = back.value;
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        operators.erase(i, 1);
      }
    }
  } catch (const platform::RuntimeError& e) {
    if (!isArithmeticFault(e)) throw;
    return std::nullopt;
  }
  return values.front();
}

}  // namespace

PreparedFormula::PreparedFormula(Text formula) : formula_(std::move(formula)) {
  const std::u16string_view f = formula_;
  if (f.find(u'@') == std::u16string_view::npos) {
    Text copy = formula_;
    constant_ = readBack(evalExpression(copy, std::string_view()));
    return;
  }
  for (size_t at = 0;; ++at) {
    Operand operand;
    if (at < f.size() && f[at] == u'@') {
      const size_t digits = digitRun(f, at + 1);
      operand.item = digits == 0 ? kCurrentItem : itemNumber(f.substr(at + 1, digits));
      at += 1 + digits;
    } else {
      size_t end = at;
      while (end < f.size() && isDigitOrPoint(f[end])) ++end;
      const std::optional<double> written = writtenNumber(f.substr(at, end - at));
      if (!written) break;
      operand.written = *written;
      at = end;
    }
    operands_.push_back(operand);
    if (at == f.size()) return;
    if (kOperators.find(f[at]) == std::u16string_view::npos) break;
    operators_.push_back(f[at]);
  }
  operands_.clear();
  operators_.clear();
}

std::optional<double> PreparedFormula::number(std::string_view record) const {
  if (constant_) return *constant_;
  if (!operands_.empty() && readOperandValues(record)) {
    steps_ = operators_;
    return workOutChain(values_, steps_);
  }
  Text copy = formula_;
  return readBack(evalExpression(copy, record));
}

// Cells that are plain numbers of up to 15 digits read back from their Double text unchanged;
// from .001 up none takes the exponent form.
bool PreparedFormula::readOperandValues(std::string_view record) const {
  constexpr int kExactDigits = 15;
  constexpr double kSmallest = .001;
  const StorageState& st = storage();
  values_.clear();
  for (const Operand& operand : operands_) {
    if (operand.item == kWritten) {
      values_.push_back(operand.written);
      continue;
    }
    const int item = operand.item == kCurrentItem ? st.currentItem : operand.item;
    if (item < 0 || item > st.itemCount || item >= kMaxItems) return false;
    const std::optional<double> value =
        platform::valOfPlainDigits(itemView(storage(), record, item), kExactDigits);
    if (!value || (*value != 0 && *value < kSmallest)) return false;
    values_.push_back(*value);
  }
  return true;
}

Text substituteItemRefs(Text formula) {
  return withItemValues(std::move(formula)).value_or(kError);
}

Text leftOperand(std::u16string_view text, int position) {
  if (!isOperatorAt(text, position)) return u"LsikiError";
  const size_t op = static_cast<size_t>(position) - 1;
  size_t start = op;
  while (start > 0 && isDigitOrPoint(text[start - 1])) --start;
  if (start == 1) start = 0;  // the first character of the text goes with its number
  return Text(text.substr(start, op - start));
}

Text rightOperand(std::u16string_view text, int position) {
  if (!isOperatorAt(text, position)) return u"RsikiError";
  const size_t start = static_cast<size_t>(position);
  size_t end = start;
  if (end < text.size() && (text[end] == u'+' || text[end] == u'-')) ++end;
  while (end < text.size() && isDigitOrPoint(text[end])) ++end;
  return Text(text.substr(start, end - start));
}

float applyOperator(std::u16string_view left, std::u16string_view op, std::u16string_view right) {
  return applyOperator(platform::CSng(platform::Val(left)), op,
                       platform::CSng(platform::Val(right)));
}

float applyOperator(float x, std::u16string_view op, float y) {
  const Text sign = platform::Trim(op);
  if (sign == u"+") return platform::CSng(double{x + y});
  if (sign == u"-") return platform::CSng(double{x - y});
  if (sign == u"*") return platform::CSng(double{x * y});
  if (sign == u"/") {
    if (y == 0) {
      throw platform::RuntimeError(
          x == 0 ? platform::err::kOverflow : platform::err::kDivisionByZero,
          x == 0 ? "Overflow" : "Division by zero");
    }
    return platform::CSng(double{x / y});
  }
  if (sign == u"\\") return static_cast<float>(platform::intDiv(x, y));
  if (sign == u"^") return platform::CSng(std::pow(double{x}, double{y}));
  return 0;
}

Text checkFormulaText(std::u16string_view formula, int itemCount) {
  for (const Text& message : {firstForeignCharacter(formula), firstBadReference(formula, itemCount),
                              firstUnpairedBracket(formula)}) {
    if (!message.empty()) return message;
  }
  return {};
}

}  // namespace zob
