/*
 * Checks that a variant yields a number, a text and an emptiness flag whatever it holds, and
 * equals its own number. A text counts by its leading digits: u" 12abc" is 12, u"cancel" is 0, yet
 * neither is empty.
 */
#include <gtest/gtest.h>

#include "platform/number/variant.h"

namespace platform {
namespace {

TEST(Variant, ComparesWithNumbersWhateverItHolds) {
  struct Case {
    Variant v;
    double number;
    Text text;
    bool empty;
  } cases[] = {{Variant(), 0, u"", true},
               {Variant(1), 1, u"1", false},
               {Variant(2.5), 2.5, u"2.5", false},
               {Variant(u"1"), 1, u"1", false},
               {Variant(u" 12abc"), 12, u" 12abc", false},
               {Variant(u"cancel"), 0, u"cancel", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.v.number(), c.number);
    EXPECT_EQ(c.v.text(), c.text);
    EXPECT_EQ(c.v.isEmpty(), c.empty);
    EXPECT_TRUE(c.v == c.number);
  }
}

}  // namespace
}  // namespace platform
