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
using namespace std::chrono_literals;

// One speech service as SSIP tells its priorities: an important message cuts off any other and
// waits only for the important ones before it, the others waiting behind it; a message waits for
// the messages before it.
class ModelService {
 public:
  struct Words {
    int client;
    Priority priority;
    std::string text;
  };

  void speak(Words words) {
    if (speaking_ && words.priority < speaking_->priority) speaking_.reset();
    // Those left wait, each after the ones of its priority or above.
    auto place = std::find_if(waiting_.begin(), waiting_.end(),
                              [&](const Words& other) { return other.priority > words.priority; });
    waiting_.insert(place, std::move(words));
    if (!speaking_) next();
  }
  void cancel(std::optional<int> client) {
    auto own = [&](const Words& words) { return !client || words.client == *client; };
    std::erase_if(waiting_, own);
    if (speaking_ && own(*speaking_)) {
      speaking_.reset();
      next();
    }
  }
  // The words being spoken come to their end.
  void finish() {
    speaking_.reset();
    next();
  }
  std::string heard() const { return speaking_ ? speaking_->text : ""; }
  std::vector<std::string> waiting() const {
    std::vector<std::string> texts;
    for (const Words& words : waiting_) texts.push_back(words.text);
    return texts;
  }

  bool running = true;
  // Every text the voice began, in order.
  std::vector<std::string> started;

 private:
  void next() {
    if (waiting_.empty()) return;
    speaking_ = std::move(waiting_.front());
    waiting_.pop_front();
    started.push_back(speaking_->text);
  }

  std::optional<Words> speaking_;
  std::deque<Words> waiting_;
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
  bool cancel(bool everyone) override {
    if (!usable()) return false;
    service_.cancel(everyone ? std::nullopt : std::optional<int>(client_));
    return true;
  }
  bool say(const std::string& text, Priority priority) override {
    if (!usable()) return false;
    service_.speak({client_, priority, text});
    return true;
  }

  bool open = true;

 private:
  bool usable() const { return open && service_.running; }

  ModelService& service_;
  int client_;
};

constexpr int kReader = 1;
constexpr int kScreenReader = 2;

class ReaderVoice : public testing::Test {
 protected:
  // The screen reader speaks as it does: each new utterance cuts off its own earlier ones.
  void screenReaderSays(const std::string& text) {
    service.cancel(kScreenReader);
    service.speak({kScreenReader, Priority::Message, text});
  }
  void sayProgramText(const std::string& text, reader::Voice::Moment at) {
    std::string error;
    ASSERT_TRUE(voice.sayProgramText(text, at, error)) << error;
  }
  void sayWindowWords(const std::string& words) {
    std::string error;
    ASSERT_TRUE(voice.sayWindowWords(words, error)) << error;
  }

  ModelService service;
  ModelConnection connection{service, kReader};
  reader::Voice voice{connection};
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
        sayWindowWords(text);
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

}  // namespace
