// Clipboard speech: the marks talk drops (also from the caller's text), the user's clipboard
// text kept apart, the pacing of automatic speech and the closing words.

#include "speech_test_fixture.h"

namespace zob {
namespace {

using Talk = SpeechTest;

TEST_F(Talk, DropsOneLeadingPauseThenOneCommaAndAddsTheEndMark) {
  struct Case {
    Text text, said, leftWithCaller;
  };
  for (const Case& c : std::vector<Case>{
           {u"山田", u"山田。｡.", u"山田"},
           {u"。､山田", u"山田。｡.", u"山田"},
           {u"､。山田", u"。山田。｡.", u"。山田"},
           {u"。。山田", u"。山田。｡.", u"。山田"},
           {u"", u"。｡.", u""},
       }) {
    Text text = c.text;
    talk(text);
    EXPECT_EQ(lastSaid(), c.said) << platform::toUtf8(c.text);
    EXPECT_EQ(text, c.leftWithCaller) << platform::toUtf8(c.text);
  }
}

TEST_F(Talk, SaysNothingAndKeepsEverythingWhenSpeechIsOff) {
  session->host().setClipboardText(u"mine");
  speech().speechMode = 0;
  Text text = u"。山田";
  talk(text);
  EXPECT_EQ(clipboard(), u"mine");
  EXPECT_EQ(text, u"。山田");
  EXPECT_EQ(speech().savedClipText, u"");
}

TEST_F(Talk, KeepsTheUsersClipboardTextApartFromTheSpeech) {
  Text a = u"一", b = u"二";
  session->host().setClipboardText(u"mine");
  talk(a);
  talk(b);  // the clipboard holds speech now: the user's text stays saved
  EXPECT_EQ(speech().savedClipText, u"mine");
  session->host().setClipboardText(u"looks like speech。｡.");
  talk(a);
  EXPECT_EQ(speech().savedClipText, u"mine");
  session->host().clearClipboard();
  talk(b);
  EXPECT_EQ(speech().savedClipText, u"");
}

TEST_F(Talk, AClipboardThatFailsLosesTheSpeechQuietly) {
  session->host().setClipboardText(u"mine");
  session->host().failClipboard(521);
  Text text = u"。山田";
  talk(text);
  session->host().failClipboard(0);
  EXPECT_EQ(clipboard(), u"mine");
  EXPECT_EQ(text, u"山田");
}

TEST_F(Talk, PacedSpeechNeedsMoreThanTheIntervalSinceTheLastAnnouncement) {
  speech().talkInterval = 0.25;  // exact in binary, so a tie is a tie
  Text first = u"一", second = u"二", third = u"三";
  talkIfIdle(first);
  double spokenAt = speech().lastTalkTime;
  EXPECT_EQ(spokenAt, platform::Timer());
  s().wait(0.25);
  talkIfIdle(second);  // a tie fails and leaves the time of the last announcement
  EXPECT_EQ(speech().lastTalkTime, spokenAt);
  talk(second);  // talk is never paced and never paces
  EXPECT_EQ(speech().lastTalkTime, spokenAt);
  s().wait(0.01);
  talkIfIdle(third);
  EXPECT_EQ(session->journal(), (std::vector<Text>{u"一。｡.", u"二。｡.", u"三。｡."}));
}

// The clock is single precision: at 09:00:00 two readings 0.2 second apart lie 0.19921875
// apart, so a tie with the start interval fails; the next step of the clock passes.
TEST_F(Talk, AtNineOClockATieWithTheStartIntervalFails) {
  Text first = u"一", second = u"二", third = u"三";
  talkIfIdle(first);
  s().wait(0.2);
  talkIfIdle(second);
  s().wait(1.0 / 512);
  talkIfIdle(third);
  EXPECT_EQ(session->journal(), (std::vector<Text>{u"一。｡.", u"三。｡."}));
}

TEST_F(Talk, PacedSpeechIsSilentWhenSpeechIsOff) {
  speech().speechMode = 0;
  Text text = u"一";
  talkIfIdle(text);
  EXPECT_TRUE(session->journal().empty());
  EXPECT_EQ(speech().lastTalkTime, 0);
}

TEST_F(Talk, GoodbyeSaysTheClosingWordsThenPutsTheUsersTextBack) {
  session->host().setClipboardText(u"mine");
  Text text = u"山田";
  talk(text);
  double before = platform::Timer();
  sayGoodbye();
  EXPECT_GE(platform::Timer() - before, 2.5);
  const auto& journal = session->journal();
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(journal[journal.size() - 2], u"ｿﾞﾌﾞﾍﾟﾙﾅ ｼｭｳﾘｮｳ。｡.");
  EXPECT_EQ(journal.back(), u"mine");
  EXPECT_EQ(clipboard(), u"mine");
}

TEST_F(Talk, GoodbyeDoesNothingWhenSpeechIsOff) {
  session->host().setClipboardText(u"mine");
  speech().speechMode = 0;
  double before = platform::Timer();
  sayGoodbye();
  EXPECT_EQ(platform::Timer(), before);
  EXPECT_EQ(session->journal(), std::vector<Text>{u"mine"});
}

class TalkAtMidnight : public SpeechTest {
 protected:
  TalkAtMidnight() : SpeechTest({2024, 3, 5, 23, 59, 59}) {}
};

TEST_F(TalkAtMidnight, AnAnnouncementJustAfterMidnightPasses) {
  Text before = u"前", after = u"後";
  s().wait(0.9);
  talkIfIdle(before);
  s().wait(0.15);  // past midnight: the clock reads about 0.05
  talkIfIdle(after);
  EXPECT_EQ(session->journal(), (std::vector<Text>{u"前。｡.", u"後。｡."}));
  EXPECT_LT(speech().lastTalkTime, 1);
}

}  // namespace
}  // namespace zob
