// The number search over one text and the dial command built from the number box.

#include "dialer/phone_number.h"

#include <gtest/gtest.h>

#include <vector>

namespace zob {
namespace {

using platform::Text;

// A run of digits and hyphens counts if two or more digits stand before a hyphen and exactly four
// after the last one. In "2024-03-05 06-6543-2100" the first run ends in two digits and is passed
// over, and the second is taken. Full-width digits do not match here; the dialer's own test shows
// them found once brought to half width.
TEST(FindPhoneNumber, TakesTheFirstRunShapedLikeANumber) {
  struct Case {
    const char* what;
    Text text;
    Text found;
  };
  const std::vector<Case> cases = {
      {"two, four and four digits", u"03-1234-5678", u"03-1234-5678"},
      {"two digits, '-', four digits", u"12-3456", u"12-3456"},
      {"one digit before the '-'", u"1-2345", u""},
      {"letters and a colon stop the left walk", u"TEL:03-1234-5678", u"03-1234-5678"},
      {"digits only before the run count", u"ab1-2345 99-8888", u"99-8888"},
      {"a date is passed over", u"2024-03-05 06-6543-2100", u"06-6543-2100"},
      {"three characters after the last '-'", u"045-12-345", u""},
      {"a final '-'", u"12-3456-", u""},
      {"ten digits without '-'", u"0312345678", u""},
      {"the leftmost acceptable number", u"x 03-1111-2222 y 06-3333-4444", u"03-1111-2222"},
      {"digits right after the run's end start afresh", u"1234-56/78-9012", u"78-9012"},
      {"blanks around", u"   03-1234-5678   ", u"03-1234-5678"},
      {"full-width digits are no digits here", u"０３－１２３４－５６７８", u""},
      // a "-" too near the start cannot have two digits before it: it is passed over too
      {"a '-' as the first character", u"-x 03-1234-5678", u"03-1234-5678"},
      {"a '-' as the second character", u"A-3 03-1234-5678", u"03-1234-5678"},
      {"only hyphens", u"-----", u""},
      {"nothing", u"", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(findPhoneNumber(c.text), c.found) << c.what;
}

// Only digits, "*", "#", "," and "-" reach the modem, so in "123;H0" the ";" and "H" go, the 0
// stays and 1230 is dialled. The one ";" and the CR are added at the end.
TEST(DialCommand, ToneOrPulseTheDialCharactersASemicolonAndCR) {
  struct Case {
    const char* what;
    bool tone;
    Text number;
    // Empty when there is nothing to dial. Hyphens and pauses alone do not make a number: "--,"
    // gives no command, not a bare ATDT.
    std::optional<platform::Bytes> command;
  };
  const std::vector<Case> cases = {
      {"tone", true, u"03-1234-5678", "ATDT03-1234-5678;\r"},
      {"pulse", false, u"045-123-4567", "ATDP045-123-4567;\r"},
      {"trimmed", true, u"  12-3456 ", "ATDT12-3456;\r"},
      {"full width brought to half", true, u"０３－１２３４－５６７８", "ATDT03-1234-5678;\r"},
      {"star, hash and pause kept", true, u"*86,#12", "ATDT*86,#12;\r"},
      // typed text cannot add commands of its own
      {"a second command dropped", true, u"123;H0", "ATDT1230;\r"},
      {"letters dropped", true, u"TEL 03-1234-5678 (home)", "ATDT03-1234-5678;\r"},
      {"a line end dropped", true, u"12\r\nATZ", "ATDT12;\r"},
      {"an empty box", true, u"", std::nullopt},
      {"nothing but letters", false, u"abc", std::nullopt},
      {"hyphens and pauses only", true, u"--,", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(dialCommand(c.tone, c.number), c.command) << c.what;
}

}  // namespace
}  // namespace zob
