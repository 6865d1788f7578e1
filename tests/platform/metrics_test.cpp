/*
 * Checks the width and height that headless measuring gives a text at size 6.
 */
#include "platform/ui/metrics.h"

#include <gtest/gtest.h>

namespace platform::ui {
namespace {

TEST(HeadlessMetrics, WidthCountsBytesOfWidestLine) {
  struct Case {
    std::u16string_view text;
    double width, height;
  } cases[] = {{u"", 0, 120},       {u"ab", 120, 120},         {u"山田", 240, 120},
               {u"ｱｲ", 120, 120},   {u"a\r\n山田x", 300, 240}, {u"abc\rd", 180, 240},
               {u"x\r\n", 60, 240}, {u"a\nb\n\rc", 60, 480},   {u"\r\r\n", 0, 360}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(headlessTextWidth(c.text, 6), c.width);
    EXPECT_DOUBLE_EQ(headlessTextHeight(c.text, 6), c.height);
  }
}

}  // namespace
}  // namespace platform::ui
