#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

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

// Where every line starts, found unit by unit.
std::vector<size_t> lineStartsOneByOne(const Text& text) {
  std::vector<size_t> starts{0};
  for (size_t i = 0; i < text.size(); ++i) {
    const bool crLf = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
    if (text[i] == u'\n' || (text[i] == u'\r' && !crLf)) starts.push_back(i + 1);
  }
  return starts;
}

// Texts of mostly other units with CR, LF and CR LF anywhere, long enough for several eight-unit
// steps, including breaks at the start and the end.
TEST(LineBreaks, LineStartsFoundFromAnyPlaceAgreeWithAScanFromTheStart) {
  const char16_t units[] = {u'a', u'č', u'ഊ', u'\r', u'\n'};
  std::mt19937 draw(7);
  std::discrete_distribution<int> unit({8, 2, 2, 1, 1});
  std::uniform_int_distribution<int> length(0, 40);
  for (int n = 0; n < 3000; ++n) {
    Text text;
    for (int i = length(draw); i > 0; --i) text += units[unit(draw)];
    SCOPED_TRACE(std::string(text.begin(), text.end()));
    const std::vector<size_t> starts = lineStartsOneByOne(text);
    for (size_t line = 0, position = 0; position <= text.size(); ++position) {
      if (line + 1 < starts.size() && starts[line + 1] <= position) ++line;
      ASSERT_EQ(lineStartOf(text, position), starts[line]) << position;
    }
    for (size_t line = 0; line < starts.size(); ++line) {
      ASSERT_EQ(nextLineStart(text, starts[line]),
                line + 1 < starts.size() ? starts[line + 1] : Text::npos);
    }
  }
  EXPECT_EQ(lineStartOf(u"ab\r\ncd", 3), 0u);  // the LF of a CR LF ends the line it closes
  EXPECT_EQ(lineStartOf(u"ab\r", 3), 3u);      // a text ending in a break ends in an empty line
}

}  // namespace
}  // namespace platform
