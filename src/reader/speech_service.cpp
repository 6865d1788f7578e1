#include "reader/speech_service.h"

namespace reader {

// The program may put the same words on the clipboard twice within a moment: said again, they
// would start over, or be heard twice where the first had already reached the voice.
bool Voice::sayProgramText(const std::string& text, Moment now, std::string& error) {
  bool repeated = text == lastText_ && now - lastProgramText_ < kOneMoment;
  lastProgramText_ = now;
  lastText_ = text;
  return repeated || speak(true, text, Priority::Important, error);
}

bool Voice::sayWindowWords(const std::string& words, std::string& error) {
  return speak(false, words, Priority::Message, error);
}

// Nothing is said on a connection that broke, so a failed cancel leaves nothing to stop: a new
// connection is left to the next words.
void Voice::focusMoved(Moment now) {
  if (now - lastProgramText_ >= kOneMoment) service_.cancel(false);
}

// A failed command means the service went away; one that restarted takes a new connection.
bool Voice::speak(bool everyone, const std::string& text, Priority priority, std::string& error) {
  auto attempt = [&] { return service_.cancel(everyone) && service_.say(text, priority); };
  if (attempt()) return true;
  if (!service_.connect(error)) return false;
  if (attempt()) return true;
  error = "speech-dispatcher did not take the text";
  return false;
}

}  // namespace reader
