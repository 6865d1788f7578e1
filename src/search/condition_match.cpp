/*
 * Tests a value against a search condition and answers 1 for a match, 0 for none, and -1 with a
 * beep for an operator the chosen kind of comparison lacks. matchCondition picks numbers or texts
 * by typ, and both paths end in outcome.
 */
#include "search/condition_match.h"

#include <optional>

#include "platform/number/number.h"
#include "platform/text/like.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"

namespace zob {
namespace {

using platform::Text;

// The comparisons both kinds of row share; nothing when op is none of them.
template <typename T>
std::optional<bool> compare(std::u16string_view op, const T& a, const T& b) {
  // Texts order by code unit, so "10" is less than "9" as text but greater as a number.
  if (op == u">") return a > b;
  if (op == u"<") return a < b;
  if (op == u">=" || op == u"=>") return a >= b;
  if (op == u"<=" || op == u"=<") return a <= b;
  if (op == u"=") return a == b;
  return std::nullopt;
}

std::optional<bool> compareTexts(std::u16string_view op, std::u16string_view data,
                                 std::u16string_view cond) {
  if (std::optional<bool> result = compare(op, data, cond)) return result;
  // An empty condition is found in any text, so "[" passes and "]" fails.
  const bool contains = data.find(cond) != std::u16string_view::npos;
  if (op == u"]") return !contains;
  if (op == u"[") return contains;
  if (op == u"|") return platform::Like(data, cond);
  return std::nullopt;
}

int outcome(std::optional<bool> passes) {
  if (!passes) {
    platform::ui::Beep();
    return -1;
  }
  return *passes ? 1 : 0;
}

}  // namespace

int matchCondition(std::u16string_view data, std::u16string_view op, std::u16string_view cond,
                   int typ) {
  if (typ == 0) return matchNumbers(platform::Val(data), op, platform::Val(cond));
  return matchTexts(platform::Trim(data), platform::Trim(op), platform::Trim(cond));
}

// Nothing is trimmed here, unlike in matchNumbers: an operator with a stray blank gives -1.
int matchTexts(std::u16string_view data, std::u16string_view op, std::u16string_view cond) {
  return outcome(compareTexts(op, data, cond));
}

int matchNumbers(double data, std::u16string_view op, double cond) {
  return outcome(compare(platform::Trim(op), data, cond));
}

}  // namespace zob
