#pragma once
// The reader's one voice. The program's texts and the words of the windows go through one
// connection to the speech service and follow one rule: the newest is heard, at once. A text of
// the program answers the user's key: it stops whatever anyone is saying, a screen reader's
// reading of the moment included (its words of the control just left are stale), and is said as
// an important message, which nothing cuts off and which the service starts even where another
// client's words were already on their way to the voice; what a screen reader says after it
// waits its turn. Words of a control, and a focus that moves, stop the reader's own words only.
// When the service stops or restarts, the next words open a new connection and are said on it.

#include <chrono>
#include <string>

namespace reader {

// speech-dispatcher's priorities the reader uses (SSIP's): an important message cuts off any
// other and waits only for the important ones before it; a message waits for the messages before
// it.
enum class Priority { Important, Message };

// The speech service as the reader needs it: libspeechd's connection in the program
// (speech_dispatcher.h), a model of the service's rules in the tests.
class SpeechService {
 public:
  virtual ~SpeechService() = default;
  // Opens the connection anew; false with `error` set when there is no service to speak through.
  virtual bool connect(std::string& error) = 0;
  // Stops what this connection says and drops what it has waiting; `everyone`: every client's.
  virtual bool cancel(bool everyone) = 0;
  // Hands the service the UTF-8 text, in Japanese.
  virtual bool say(const std::string& text, Priority priority) = 0;
};

class Voice {
 public:
  using Moment = std::chrono::steady_clock::time_point;

  explicit Voice(SpeechService& service) : service_(service) {}

  // Each returns false with `error` set when neither the connection nor a new one takes it.
  bool sayProgramText(const std::string& text, Moment now, std::string& error);
  bool sayWindowWords(const std::string& words, std::string& error);
  // The focus moved in the program's windows: the reader stops its words, so that the words of
  // the new control are heard at once, whoever says them; the program's text of the same moment
  // (the focus event may come just after it) goes on.
  void focusMoved(Moment now);

 private:
  bool speak(bool everyone, const std::string& text, Priority priority, std::string& error);

  SpeechService& service_;
  Moment lastProgramText_{};
  std::string lastText_;
};

// How long after the program's text a focus event is still of the same moment, and how long the
// reading of a control waits for the program's own words of it (the program announces some
// controls after a pause of 0.2 s). Long enough for a loaded machine, short enough to be heard as
// one moment.
inline constexpr std::chrono::milliseconds kOneMoment{500};

}  // namespace reader
