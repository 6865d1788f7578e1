#pragma once
// What the reader's speaking thread is given to do: the clipboard's texts and the windows' words
// to say, focus moves, and speech-dispatcher's reports on its messages. The clipboard and the
// windows are watched on the other thread, which never waits on the speech service; words that
// wait here while the service is slow are stale once newer words come, and only the newest are
// said.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "reader/speech_service.h"

namespace reader {

struct SpeechRequest {
  enum class Kind { ProgramText, WindowWords, FocusMoved, Report };
  Kind kind;
  std::string text;  // the words to say
  // A report: of which message, what, and when it came.
  int message = 0;
  SpeechEvent event = SpeechEvent::Begun;
  Voice::Moment at{};
};

class SpeechQueue {
 public:
  // Words to say drop the words and focus moves still waiting, a focus move the focus moves;
  // reports are all kept.
  void post(SpeechRequest request);
  // The next request, waiting for one until `until` (for ever without it): nothing at `until`
  // or once the queue is closed.
  std::optional<SpeechRequest> take(std::optional<Voice::Moment> until);
  void close();
  bool closed() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<SpeechRequest> waiting_;
  bool closed_ = false;
};

// Takes the requests one by one and hands them to the voice, which it reminds of its stops to
// send again, until the queue is closed. `said` is told of each text handed to the service (or
// why it was not).
void speakFromQueue(
    SpeechQueue& queue, Voice& voice,
    const std::function<void(const SpeechRequest&, const std::string& error)>& said);

}  // namespace reader
