#include "dialer/phone_number.h"

#include "storage/half_width.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

bool isDialCharacter(char16_t c) {
  return isDigit(c) || c == u'-' || c == u'*' || c == u'#' || c == u',';
}

}  // namespace

// A "-" with fewer than two characters before it cannot have two digits there: it is passed
// over like any run that fails, so that a number later in the text is still found.
platform::Text findPhoneNumber(std::u16string_view s) {
  for (;;) {
    const size_t p = s.find(u'-');
    if (p == std::u16string_view::npos) return u"";
    size_t a = p;
    while (a > 0 && isDigit(s[a - 1])) --a;
    size_t b = p;
    while (b + 1 < s.size() && (isDigit(s[b + 1]) || s[b + 1] == u'-')) ++b;
    const std::u16string_view candidate = s.substr(a, b - a + 1);
    const int charactersAfterLastDash =
        static_cast<int>(candidate.size()) - instrLast(candidate, u"-");
    if (p - a >= 2 && charactersAfterLastDash >= 4) return platform::Text(candidate);
    s.remove_prefix(b + 1);
  }
}

std::optional<platform::Bytes> dialCommand(bool tone, std::u16string_view number) {
  platform::Bytes dial;
  bool somethingToDial = false;
  for (char16_t c : toHalfWidthInput(number)) {
    if (!isDialCharacter(c)) continue;
    dial += static_cast<char>(c);
    somethingToDial = somethingToDial || (c != u'-' && c != u',');
  }
  if (!somethingToDial) return std::nullopt;
  return (tone ? "ATDT" : "ATDP") + dial + ";\r";
}

}  // namespace zob
