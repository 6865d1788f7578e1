/*
 * Passes requests from the threads that post them to the one that speaks, with a mutex guarding
 * the waiting list and the closed flag. Posting first drops what the new request makes stale;
 * speakFromQueue() then takes the requests in order and calls the voice outside the lock, so a
 * slow service does not hold up post(). Closing ends the loop.
 */
#include "reader/speech_queue.h"

namespace reader {

namespace {

// Words to say make the words and focus moves waiting stale, a focus move the focus moves.
bool makesStale(const SpeechRequest& request, const SpeechRequest& waiting) {
  if (waiting.kind == SpeechRequest::Kind::Report) return false;
  // With words, a report and a focus move waiting, new words leave only the report; a new focus
  // move leaves the words and the report.
  return request.kind != SpeechRequest::Kind::FocusMoved ||
         waiting.kind == SpeechRequest::Kind::FocusMoved;
}

}  // namespace

void SpeechQueue::post(SpeechRequest request) {
  {
    std::lock_guard lock(mutex_);
    if (request.kind != SpeechRequest::Kind::Report)
      std::erase_if(waiting_,
                    [&](const SpeechRequest& waiting) { return makesStale(request, waiting); });
    waiting_.push_back(std::move(request));
  }
  posted_.notify_one();
}

std::optional<SpeechRequest> SpeechQueue::take(std::optional<Voice::Moment> until) {
  std::unique_lock lock(mutex_);
  // Tested before waiting and at each wake-up, so a request posted earlier is not missed.
  auto ready = [this] { return closed_ || !waiting_.empty(); };
  if (until) {
    posted_.wait_until(lock, *until, ready);
  } else {
    posted_.wait(lock, ready);
  }
  // Closing wins over requests still waiting: they are not handed out.
  if (closed_ || waiting_.empty()) return std::nullopt;
  SpeechRequest request = std::move(waiting_.front());
  waiting_.pop_front();
  return request;
}

void SpeechQueue::close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  posted_.notify_all();
}

bool SpeechQueue::closed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

void speakFromQueue(
    SpeechQueue& queue, Voice& voice,
    const std::function<void(const SpeechRequest&, const std::string& error)>& said) {
  while (!queue.closed()) {
    std::optional<SpeechRequest> request = queue.take(voice.nextCheck());
    auto now = std::chrono::steady_clock::now();
    // Stops are sent again once the reports that came meanwhile have been heard.
    if (!request) {
      voice.check(now);
      continue;
    }
    std::string error;
    switch (request->kind) {
      case SpeechRequest::Kind::ProgramText:
        voice.sayProgramText(request->text, now, error);
        said(*request, error);
        break;
      case SpeechRequest::Kind::WindowWords:
        voice.sayWindowWords(request->text, now, error);
        said(*request, error);
        break;
      case SpeechRequest::Kind::FocusMoved:
        voice.focusMoved(now);
        break;
      case SpeechRequest::Kind::Report:
        // The report's own time counts, not `now`: a beginning that waited 50 ms here would
        // otherwise push the voice's 60 ms guard back by as much.
        voice.reported(request->message, request->event, request->at);
        break;
    }
  }
}

}  // namespace reader
