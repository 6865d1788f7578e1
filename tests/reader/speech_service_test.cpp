// The reader's one voice against a model of speech-dispatcher's rules for several clients: what
// is heard when the program's texts, the windows' words, a focus that moves and a screen reader's
// own speech meet, and when the service goes away.

#include "reader/speech_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace {

using reader::Priority;
using reader::SpeechEvent;
using namespace std::chrono_literals;

constexpr int kReader = 1;
constexpr int kScreenReader = 2;

// One speech service as SSIP tells its priorities: an important message cuts off any other and
// waits only for the important ones before it, the others waiting behind it; a message waits for
// the messages before it. Its module may lose stops, as a generic module loses one that comes
// in the first moments of a text. It reports on the reader's messages, as libspeechd does.
class ModelService {
 public:
  struct Words {
    int client;
    Priority priority;
    std::string text;
    int message = 0;
  };
  struct Report {
    int message;
    SpeechEvent event;
  };

  int speak(Words words) {
    words.message = ++messages_;
    int message = words.message;
    if (speaking_ && words.priority < speaking_->priority) stopSpeaking();
    // Those left wait, each after the ones of its priority or above.
    auto place = std::find_if(waiting_.begin(), waiting_.end(),
                              [&](const Words& other) { return other.priority > words.priority; });
    waiting_.insert(place, std::move(words));
    if (!speaking_) next();
    return message;
  }
  void cancel(std::optional<int> client) {
    auto own = [&](const Words& words) { return !client || words.client == *client; };
    for (const Words& words : waiting_)
      if (own(words)) reportOf(words, SpeechEvent::Cancelled);
    std::erase_if(waiting_, own);
    stop(client);
  }
  void stop(std::optional<int> client) {
    if (speaking_ && (!client || speaking_->client == *client)) stopSpeaking();
  }
  // The words being spoken come to their end.
  void finish() {
    reportOf(*speaking_, SpeechEvent::Ended);
    speaking_.reset();
    next();
  }
  std::string heard() const { return speaking_ ? speaking_->text : ""; }
  std::vector<std::string> waiting() const {
    std::vector<std::string> texts;
    for (const Words& words : waiting_) texts.push_back(words.text);
    return texts;
  }
  // The reports on the reader's messages not yet delivered to it.
  std::vector<Report> takeReports() { return std::exchange(reports_, {}); }

  bool running = true;
  // How many of the next stops of the words being spoken the module loses.
  int stopsLost = 0;
  // Every text the voice began, in order.
  std::vector<std::string> started;

 private:
  void stopSpeaking() {
    if (stopsLost > 0) {
      --stopsLost;
      return;
    }
    reportOf(*speaking_, SpeechEvent::Cancelled);
    speaking_.reset();
    next();
  }
  void next() {
    if (waiting_.empty()) return;
    speaking_ = std::move(waiting_.front());
    waiting_.pop_front();
    started.push_back(speaking_->text);
    reportOf(*speaking_, SpeechEvent::Begun);
  }
  void reportOf(const Words& words, SpeechEvent event) {
    if (words.client == kReader) reports_.push_back({words.message, event});
  }

  std::optional<Words> speaking_;
  std::deque<Words> waiting_;
  std::vector<Report> reports_;
  int messages_ = 0;
};

// A client's connection to the model; it breaks where the service stops.
class ModelConnection : public reader::SpeechService {
 public:
  ModelConnection(ModelService& service, int client) : service_(service), client_(client) {}

  bool connect(std::string& error) override {
    open = service_.running;
    if (!open) error = "the service does not run";
    return open;
  }
  bool cancel() override {
    if (!usable()) return false;
    service_.cancel(client_);
    return true;
  }
  bool stop(bool everyone) override {
    if (!usable()) return false;
    service_.stop(everyone ? std::nullopt : std::optional<int>(client_));
    return true;
  }
  std::optional<int> say(const std::string& text, Priority priority) override {
    if (!usable()) return std::nullopt;
    return service_.speak({client_, priority, text});
  }

  bool open = true;

 private:
  bool usable() const { return open && service_.running; }

  ModelService& service_;
  int client_;
};

class ReaderVoice : public testing::Test {
 protected:
  // The screen reader speaks as it does: each new utterance cuts off its own earlier ones.
  void screenReaderSays(const std::string& text) {
    service.cancel(kScreenReader);
    service.speak({kScreenReader, Priority::Message, text});
  }
  void sayProgramText(const std::string& text, reader::Voice::Moment at) {
    answered = at;
    deliverReports(at);
    std::string error;
    ASSERT_TRUE(voice.sayProgramText(text, at, error)) << error;
    deliverReports(at);
  }
  void sayWindowWords(const std::string& words, reader::Voice::Moment at) {
    answered = at;
    deliverReports(at);
    std::string error;
    ASSERT_TRUE(voice.sayWindowWords(words, at, error)) << error;
    deliverReports(at);
  }
  // The moment comes to send a lost stop again.
  void checkAt(reader::Voice::Moment at) {
    answered = at;
    voice.check(at);
  }
  // The service's reports on the reader's messages reach the voice at the moment `at`.
  void deliverReports(reader::Voice::Moment at) {
    for (const ModelService::Report& report : service.takeReports())
      voice.reported(report.message, report.event, at);
  }

  ModelService service;
  ModelConnection connection{service, kReader};
  // The moment the service answers the commands: the moment they are sent, unless a test says.
  reader::Voice::Moment answered;
  // The moments the voice waited for before a stop.
  std::vector<reader::Voice::Moment> pauses;
  reader::Voice voice{connection, [this](reader::Voice::Moment until) { pauses.push_back(until); },
                      [this] { return answered; }};
  reader::Voice::Moment start = std::chrono::steady_clock::now();
};

TEST_F(ReaderVoice, TheNewestOfTheProgramsTextsAndTheWindowsWordsIsHeardAtOnce) {
  struct Case {
    bool firstIsProgramText;
    bool secondIsProgramText;
  } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const Case& c : cases) {
    service.cancel(std::nullopt);
    auto say = [&](bool programText, const std::string& text) {
      if (programText) {
        sayProgramText(text, start);
      } else {
        sayWindowWords(text, start);
      }
    };
    say(c.firstIsProgramText, "一つ目");
    say(c.secondIsProgramText, "二つ目");
    EXPECT_EQ(service.heard(), "二つ目") << c.firstIsProgramText << c.secondIsProgramText;
    EXPECT_TRUE(service.waiting().empty()) << c.firstIsProgramText << c.secondIsProgramText;
  }
}

TEST_F(ReaderVoice, BesideAScreenReaderTheProgramsTextIsHeardAtOnceAndNotCutOff) {
  // The screen reader still speaks of the control the key left.
  screenReaderSays("前の項目");
  sayProgramText("オーケー ボタン", start);
  EXPECT_EQ(service.heard(), "オーケー ボタン");
  // Its words of the same moment come after the program's text, not into it.
  screenReaderSays("OK button");
  EXPECT_EQ(service.heard(), "オーケー ボタン");
  service.finish();
  EXPECT_EQ(service.heard(), "OK button");
}

TEST_F(ReaderVoice, AFocusMovedLaterStopsTheReadersWordsForTheNewControls) {
  struct Case {
    std::chrono::milliseconds focusAfterText;
    const char* heard;
  } cases[] = {
      // The program's own text of the moment the focus moved goes on...
      {100ms, "表の項目です"},
      // ...one from before lets the screen reader's words of the new control be heard now.
      {2s, "ファイル メニュー"},
  };
  for (const Case& c : cases) {
    service.cancel(std::nullopt);
    sayProgramText("表の項目です", start);
    screenReaderSays("ファイル メニュー");
    voice.focusMoved(start + c.focusAfterText);
    EXPECT_EQ(service.heard(), c.heard) << c.focusAfterText.count();
  }
}

TEST_F(ReaderVoice, TheSameProgramTextTwiceInAMomentIsSaidOnce) {
  struct Case {
    std::chrono::milliseconds apart;
    std::vector<std::string> started;
  } cases[] = {
      {14ms, {"データ入力テキストボックス"}},
      // Said again later, it is the user's to hear again.
      {2s, {"データ入力テキストボックス", "データ入力テキストボックス"}},
  };
  for (const Case& c : cases) {
    service.started.clear();
    sayProgramText("データ入力テキストボックス", start + 10s);
    sayProgramText("データ入力テキストボックス", start + 10s + c.apart);
    EXPECT_EQ(service.started, c.started) << c.apart.count();
    start += 20s;
  }
}

TEST_F(ReaderVoice, WordsAfterTheServiceCameBackAreSaidOnANewConnection) {
  service.running = false;
  connection.open = false;
  std::string error;
  voice.focusMoved(start + 1s);
  EXPECT_FALSE(voice.sayProgramText("届かない文", start + 2s, error));
  EXPECT_EQ(error, "the service does not run");

  service.running = true;
  sayProgramText("再開の後の文", start + 3s);
  EXPECT_EQ(service.heard(), "再開の後の文");
  EXPECT_TRUE(connection.open);
}

TEST_F(ReaderVoice, TheProgramsTextFollowsTheReadersOwnWordsWithNoOtherClientsWordsBetween) {
  // The reader's words are being spoken; the screen reader's echo of the key waits behind them.
  sayProgramText("前の文", start);
  screenReaderSays("下");
  sayProgramText("次の文", start + 1s);
  EXPECT_EQ(service.heard(), "次の文");
  // Had the screen reader's words been started between, the program's text would have stopped
  // them in their first moments, where a generic module loses the stop.
  EXPECT_EQ(service.started, (std::vector<std::string>{"前の文", "次の文"}));
}

TEST_F(ReaderVoice, TheReadersOwnWordsAreNotStoppedInTheModulesFirstMoments) {
  struct Case {
    std::chrono::milliseconds secondAfterFirst;
    bool waited;
  } cases[] = {{10ms, true}, {200ms, false}};
  for (const Case& c : cases) {
    pauses.clear();
    sayProgramText("一つ目", start);
    sayProgramText("二つ目", start + c.secondAfterFirst);
    EXPECT_EQ(service.heard(), "二つ目");
    std::vector<reader::Voice::Moment> expected;
    if (c.waited) expected.push_back(start + reader::kModulesStart);
    EXPECT_EQ(pauses, expected) << c.secondAfterFirst.count();
    start += 10s;
  }
}

TEST_F(ReaderVoice, AStopTheModuleLostIsSentAgainUntilTheProgramsTextBegins) {
  struct Case {
    const char* speaking;
    bool screenReaders;
    int stopsLost;
    // How long the service held the reader's commands.
    std::chrono::milliseconds held;
  } cases[] = {
      // The screen reader's words had just begun: the service's stop of them for the program's
      // text is lost.
      {"タブ", true, 1, 0ms},
      // The reader's own words: its stop of them is lost, and the first sent again too.
      {"前の文", false, 2, 0ms},
      // A stop is sent again a while after the service answered, not at once after commands it
      // held.
      {"タブ", true, 1, 400ms},
  };
  for (const Case& c : cases) {
    if (c.screenReaders) {
      screenReaderSays(c.speaking);
    } else {
      sayProgramText(c.speaking, start);
    }
    service.stopsLost = c.stopsLost;
    std::string error;
    answered = start + 1s + c.held;
    ASSERT_TRUE(voice.sayProgramText("次の文", start + 1s, error)) << error;
    deliverReports(answered);
    EXPECT_EQ(service.heard(), c.speaking);
    std::optional<reader::Voice::Moment> due = voice.nextCheck();
    ASSERT_TRUE(due) << c.speaking;
    EXPECT_EQ(*due, start + 1s + c.held + reader::kBeginWithin) << c.speaking;
    checkAt(*due - 1ms);
    EXPECT_EQ(service.heard(), c.speaking) << "sent again before it was due";
    for (int sent = 0; sent < reader::kStopResends && (due = voice.nextCheck()); ++sent) {
      checkAt(*due);
      deliverReports(*due);
    }
    EXPECT_EQ(service.heard(), "次の文") << c.speaking;
    EXPECT_FALSE(voice.nextCheck()) << "a stop is still to be sent once the text began";
    service.finish();
    deliverReports(start + 5s);
    start += 10s;
  }
}

TEST_F(ReaderVoice, TheProgramsTextCutByAStopSentAgainIsSaidOnceMore) {
  screenReaderSays("タブ");
  service.stopsLost = 1;
  sayProgramText("次の文", start);
  // The screen reader's words end on their own just as the stop is sent again, before the
  // report of the program's text begun has reached the reader.
  service.finish();
  checkAt(*voice.nextCheck());
  deliverReports(start + 1s);
  EXPECT_EQ(service.heard(), "次の文");
  EXPECT_EQ(service.started, (std::vector<std::string>{"タブ", "次の文", "次の文"}));
}

}  // namespace
