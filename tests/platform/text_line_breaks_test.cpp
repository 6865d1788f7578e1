#include <gtest/gtest.h>

#include <string>

#include "platform/text/line_breaks.h"
#include "platform/text/text.h"

namespace platform {
namespace {

// The text is searched eight units at a time: a break at any place in or after a step is found,
// and units that only share a byte with CR or LF (č is U+010D, ഊ U+0D0A) are no breaks.
TEST(LineBreaks, TheFirstCrOrLfAtOrAfterTheStartAtAnyPlace) {
  for (const Text& filler : {Text(u"a"), Text(u"č"), Text(u"ഊ"), Text(u"\u0A00")}) {
    for (char16_t lineBreak : {u'\r', u'\n'}) {
      for (size_t at = 0; at < 19; ++at) {
        SCOPED_TRACE(std::to_string(at));
        Text text;
        for (int i = 0; i < 19; ++i) text += filler;
        text[at] = lineBreak;
        EXPECT_EQ(findLineBreak(text, 0), at);
        EXPECT_EQ(findLineBreak(text, at), at);
        EXPECT_EQ(findLineBreak(text, at + 1), text.size());
      }
    }
  }
  EXPECT_EQ(findLineBreak(u"", 0), 0u);
  EXPECT_EQ(findLineBreak(u"ab\r\ncd\ne", 3), 3u);
  EXPECT_EQ(findLineBreak(u"ab\r\ncd\ne", 4), 6u);
}

}  // namespace
}  // namespace platform
