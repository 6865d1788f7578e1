// The speaking thread's requests: the newest words only, every report of the service, and a take
// that wakes for a new request, at its moment or at the close.

#include "reader/speech_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Kind = reader::SpeechRequest::Kind;
using namespace std::chrono_literals;

TEST(ReaderSpeechQueue, WordsWaitingAreDroppedForNewerWordsAndReportsAreKept) {
  struct Case {
    std::vector<std::pair<Kind, std::string>> posted;
    std::vector<std::string> taken;
  } cases[] = {
      {{{Kind::ProgramText, "一"}, {Kind::ProgramText, "二"}, {Kind::ProgramText, "三"}}, {"三"}},
      {{{Kind::ProgramText, "一"}, {Kind::Report, "報告"}, {Kind::WindowWords, "二"}},
       {"報告", "二"}},
      // A focus move after the words is done after them; words after it make it stale.
      {{{Kind::ProgramText, "一"}, {Kind::FocusMoved, "移動"}}, {"一", "移動"}},
      {{{Kind::FocusMoved, "移動"}, {Kind::WindowWords, "二"}}, {"二"}},
      {{{Kind::FocusMoved, "移動"}, {Kind::Report, "報告"}, {Kind::FocusMoved, "また移動"}},
       {"報告", "また移動"}},
  };
  for (const Case& c : cases) {
    reader::SpeechQueue queue;
    for (const auto& [kind, text] : c.posted) queue.post({kind, text});
    std::vector<std::string> taken;
    while (std::optional<reader::SpeechRequest> request =
               queue.take(std::chrono::steady_clock::now()))
      taken.push_back(request->text);
    EXPECT_EQ(taken, c.taken) << c.posted.front().second << " " << c.posted.size();
  }
}

TEST(ReaderSpeechQueue, TakingWaitsForARequestItsMomentOrTheClose) {
  reader::SpeechQueue queue;
  auto until = std::chrono::steady_clock::now() + 20ms;
  EXPECT_FALSE(queue.take(until));
  EXPECT_GE(std::chrono::steady_clock::now(), until);

  std::thread poster([&] {
    std::this_thread::sleep_for(20ms);
    queue.post({Kind::ProgramText, "後から来た文"});
  });
  std::optional<reader::SpeechRequest> request = queue.take(std::nullopt);
  poster.join();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->text, "後から来た文");

  queue.close();
  EXPECT_FALSE(queue.take(std::nullopt));
}

}  // namespace
