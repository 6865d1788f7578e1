#include "reader/speech_service.h"

#include <algorithm>

namespace reader {

// The program may put the same words on the clipboard twice within a moment: said again, they
// would start over, or be heard twice where the first had already reached the voice.
bool Voice::sayProgramText(const std::string& text, Moment now, std::string& error) {
  bool repeated = text == lastText_ && now - lastProgramText_ < kOneMoment;
  lastProgramText_ = now;
  lastText_ = text;
  return repeated || speak(text, Priority::Important, now, error);
}

bool Voice::sayWindowWords(const std::string& words, Moment now, std::string& error) {
  return speak(words, Priority::Message, now, error);
}

// Nothing is said on a connection that broke, so a failed cancel leaves nothing to stop: a new
// connection is left to the next words.
void Voice::focusMoved(Moment now) {
  if (now - lastProgramText_ < kOneMoment || (!speaking_ && !newest_)) return;
  outOfTheModulesStart(now);
  service_.cancel();
  newest_.reset();
  othersMayBegin_ = now;
}

// A failed command means the service went away; one that restarted takes a new connection, whose
// messages are numbered anew.
bool Voice::speak(const std::string& text, Priority priority, Moment now, std::string& error) {
  outOfTheModulesStart(now);
  std::optional<int> message = handOver(text, priority);
  if (!message) {
    newest_.reset();
    speaking_.reset();
    if (!service_.connect(error)) return false;
    message = handOver(text, priority);
    if (!message) {
      error = "speech-dispatcher did not take the text";
      return false;
    }
  }
  newest_ = Newest{*message, text, priority, false, false, 0, clock_()};
  return true;
}

// The reader's words still waiting to begin are dropped first; the new ones then wait behind the
// reader's own being spoken, which are stopped, unless the service stops them itself for an
// important message (the stop would meet the new words).
std::optional<int> Voice::handOver(const std::string& text, Priority priority) {
  if (!speaking_ && newest_ && !newest_->begun && !service_.cancel()) return std::nullopt;
  std::optional<int> message = service_.say(text, priority);
  bool cutOffByService =
      priority == Priority::Important && speaking_ && speaking_->priority != Priority::Important;
  if (message && speaking_ && !cutOffByService && !service_.stop(false)) return std::nullopt;
  return message;
}

// Also after the reader stopped its words with nothing of its own to follow: the service may have
// handed another client's waiting words to the module, which the next words would stop.
void Voice::outOfTheModulesStart(Moment now) {
  Moment begun = othersMayBegin_;
  if (speaking_) begun = std::max(begun, speaking_->begun);
  if (now < begun + kModulesStart) pause_(begun + kModulesStart);
}

void Voice::reported(int message, SpeechEvent event, Moment now) {
  bool newest = newest_ && newest_->message == message;
  if (event == SpeechEvent::Begun) {
    // Words of the reader's that should have been stopped are stopped as the program's texts.
    speaking_ = Speaking{message, now, newest ? newest_->priority : Priority::Important};
    if (newest) newest_->begun = true;
    return;
  }
  if (speaking_ && speaking_->message == message) speaking_.reset();
  if (!newest) return;
  // A stop sent again may meet the newest words just as they began: they are said once more.
  if (event == SpeechEvent::Cancelled && newest_->stopsResent > 0 && !newest_->saidAgain) {
    Newest again = *newest_;
    std::string error;
    if (speak(again.text, again.priority, now, error)) newest_->saidAgain = true;
    return;
  }
  newest_.reset();
}

// Another message of the reader's began after the newest was handed over: its stop was lost.
std::optional<Voice::Moment> Voice::staleStopDue() const {
  if (!newest_ || !speaking_ || speaking_->message == newest_->message ||
      newest_->stopsResent >= kStopResends)
    return std::nullopt;
  return std::max(speaking_->begun + kModulesStart, newest_->lastStop + kBeginWithin);
}

// The program's text, which stops anyone's words, has not begun while nothing of the reader's is
// spoken: another client's words go on, whose stop the module lost.
std::optional<Voice::Moment> Voice::lostStopDue() const {
  if (!newest_ || newest_->priority != Priority::Important || newest_->begun || speaking_ ||
      newest_->stopsResent >= kStopResends)
    return std::nullopt;
  return newest_->lastStop + kBeginWithin;
}

void Voice::check(Moment now) {
  std::optional<Moment> stale = staleStopDue(), lost = lostStopDue();
  bool everyone;
  if (stale && now >= *stale) {
    everyone = false;
  } else if (lost && now >= *lost) {
    everyone = true;
  } else {
    return;
  }
  service_.stop(everyone);
  ++newest_->stopsResent;
  newest_->lastStop = clock_();
}

std::optional<Voice::Moment> Voice::nextCheck() const {
  std::optional<Moment> stale = staleStopDue(), lost = lostStopDue();
  if (stale && lost) return std::min(*stale, *lost);
  return stale ? stale : lost;
}

}  // namespace reader
