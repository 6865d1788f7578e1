// A label with AutoSize takes the size its caption needs: with WordWrap the height follows the
// wrapped lines at the fixed width (a dialog grows with its message), without it both follow.

#include <gtest/gtest.h>

#include "platform/ui/label_lines.h"
#include "ui_test_forms.h"

namespace zob_test {
namespace {

struct WrapCase {
  const char* name;
  Text caption;
  int width;
  int expectedHeight;
};

void PrintTo(const WrapCase& c, std::ostream* os) {
  *os << c.name;
}

class LabelWordWrap : public ::testing::TestWithParam<WrapCase> {};

// 12-point: a half-width character is 120 twips wide, a full-width one 240, a line 240 high.
TEST_P(LabelWordWrap, HeightFollowsTheWrappedLines) {
  FrmEdit form;
  host::Session s;
  showOnStart(s, form);
  s.call([&] {
    form.Label1.setFontSize(12);
    form.Label1.Move(240, 120, GetParam().width, 975);
    form.Label1.setWordWrap(true);
    form.Label1.setAutoSize(true);
    form.Label1.setCaption(GetParam().caption);
  });
  EXPECT_EQ(form.Label1.Height(), GetParam().expectedHeight);
  EXPECT_EQ(form.Label1.Width(), GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelWordWrap,
    ::testing::Values(WrapCase{"Empty", u"", 600, 240}, WrapCase{"FitsExactly", u"abcde", 600, 240},
                      WrapCase{"OneOver", u"abcdef", 600, 480},
                      WrapCase{"BreaksAfterABlank", u"ab cd", 360, 480},
                      WrapCase{"LongWordBreaksInside", u"abcdefghijk", 600, 720},
                      // Past the leading blank, "abcd" leaves no room for the wide character.
                      WrapCase{"WordsAfterALeadingBlankBreakAgain", u" abcdあ", 600, 720},
                      WrapCase{"FullWidth", u"あいうえお", 500, 720},
                      WrapCase{"LineBreaks", u"a\r\nb\rc", 600, 720},
                      WrapCase{"MessageOfAHundredCharacters", Text(100, u'x'), 5925, 720}),
    [](const auto& info) { return std::string(info.param.name); });

// 12-point, as above: a bracketed phrase goes to a line of its own rather than break inside, and
// one too long for a line breaks where it overflows.
TEST(WrappedLines, StartALineAtAnOpeningBracketRatherThanBreakInsideThePhrase) {
  struct Case {
    Text text;
    double width;
    std::vector<Text> lines;
  };
  const Case cases[] = {
      {u"どこ（ab+CR）", 1440, {u"どこ", u"（ab+CR）"}},
      {u"どこ(ab+CR)", 1080, {u"どこ", u"(ab+CR)"}},
      {u"（abcdefghij）", 1080, {u"（abcdefg", u"hij）"}},
      {u"ab （cd）", 840, {u"ab ", u"（cd）"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::ui::wrappedLines(c.text, c.width, {u"ＭＳ Ｐゴシック", 12, false}), c.lines)
        << platform::toUtf8(c.text);
  }
}

TEST(LabelAutoSize, WithoutWordWrapBothSidesFollowTheCaption) {
  FrmEdit form;
  host::Session s;
  showOnStart(s, form);
  s.call([&] {
    form.Label1.setAutoSize(true);
    form.Label1.setCaption(u"名前\rab");
  });
  EXPECT_EQ(form.Label1.Width(), 360);
  EXPECT_EQ(form.Label1.Height(), 360);
}

}  // namespace
}  // namespace zob_test
