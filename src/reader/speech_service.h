#pragma once
// The reader's one voice. The program's texts and the words of the windows go through one
// connection to the speech service and follow one rule: the newest is heard, at once. A text of
// the program answers the user's key: it is said as an important message, which stops whatever
// anyone is saying, a screen reader's reading of the moment included (its words of the control
// just left are stale), which nothing cuts off and which the service starts even where another
// client's words were already on their way to the voice; what a screen reader says after it
// waits its turn. Words of a control, and a focus that moves, stop the reader's own words only.
// When the service stops or restarts, the next words open a new connection and are said on it.
//
// speech-dispatcher hands one text at a time to the voice's module, and while a module speaks,
// a stop it lost holds every client's commands until the text's end. A generic module (how many
// Japanese voices are set up) loses a stop that comes in the first moments after it began a
// text. So the reader never stops its own words in those moments, hands its new words to the
// service before it stops its old ones (were the old ones stopped first, the service would start
// another client's waiting words in the gap, and the reader's words would stop those in their
// first moments), and watches its messages begin and end: a stop that was lost is sent again.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace reader {

// speech-dispatcher's priorities the reader uses (SSIP's): an important message cuts off any
// other and waits only for the important ones before it; a message waits for the messages before
// it.
enum class Priority { Important, Message };

// What the service reports of a message of the reader's connection.
enum class SpeechEvent { Begun, Ended, Cancelled };

// The speech service as the reader needs it: libspeechd's connection in the program
// (speech_dispatcher.h), a model of the service's rules in the tests.
class SpeechService {
 public:
  virtual ~SpeechService() = default;
  // Opens the connection anew; false with `error` set when there is no service to speak through.
  virtual bool connect(std::string& error) = 0;
  // Stops what this connection says and drops what it has waiting.
  virtual bool cancel() = 0;
  // Stops the message being spoken if it is this connection's, or (`everyone`) whoever's;
  // messages waiting stay.
  virtual bool stop(bool everyone) = 0;
  // Hands the service the UTF-8 text, in Japanese: the message's number, nothing when the
  // connection did not take it.
  virtual std::optional<int> say(const std::string& text, Priority priority) = 0;
};

class Voice {
 public:
  using Moment = std::chrono::steady_clock::time_point;
  // Waits until the moment; the tests' voice notes it instead.
  using Pause = std::function<void(Moment)>;
  // The moment the service answered the last command, which may have kept the voice a while.
  using Clock = std::function<Moment()>;

  Voice(SpeechService& service, Pause pause, Clock clock)
      : service_(service), pause_(std::move(pause)), clock_(std::move(clock)) {}

  // Each returns false with `error` set when neither the connection nor a new one takes it.
  bool sayProgramText(const std::string& text, Moment now, std::string& error);
  bool sayWindowWords(const std::string& words, Moment now, std::string& error);
  // The focus moved in the program's windows: the reader stops its words, so that the words of
  // the new control are heard at once, whoever says them; the program's text of the same moment
  // (the focus event may come just after it) goes on.
  void focusMoved(Moment now);
  // The service's report on one of the reader's messages.
  void reported(int message, SpeechEvent event, Moment now);
  // Sends again a stop that was lost, when its time has come (nextCheck).
  void check(Moment now);
  std::optional<Moment> nextCheck() const;

 private:
  // The last words handed to the service, until they end.
  struct Newest {
    int message;
    std::string text;
    Priority priority;
    bool begun = false;
    bool saidAgain = false;
    int stopsResent = 0;
    // When they were handed over, or a stop last sent for them.
    Moment lastStop;
  };
  // A message of the reader's that the service reported begun and not yet ended.
  struct Speaking {
    int message;
    Moment begun;
    Priority priority;
  };

  bool speak(const std::string& text, Priority priority, Moment now, std::string& error);
  std::optional<int> handOver(const std::string& text, Priority priority);
  void outOfTheModulesStart(Moment now);
  std::optional<Moment> staleStopDue() const;
  std::optional<Moment> lostStopDue() const;

  SpeechService& service_;
  Pause pause_;
  Clock clock_;
  Moment lastProgramText_{};
  std::string lastText_;
  std::optional<Newest> newest_;
  std::optional<Speaking> speaking_;
  // When the reader last stopped its words for the words of others.
  Moment othersMayBegin_{};
};

// How long after the program's text a focus event is still of the same moment, and how long the
// reading of a control waits for the program's own words of it (the program announces some
// controls after a pause of 0.2 s). Long enough for a loaded machine, short enough to be heard as
// one moment.
inline constexpr std::chrono::milliseconds kOneMoment{500};
// The first moments of a text in which a generic module loses a stop: it has reported the text
// begun but not yet started the program that speaks it.
inline constexpr std::chrono::milliseconds kModulesStart{60};
// How long the program's text may wait to begin before a stop is taken as lost, and how often a
// lost stop is sent again (a few times: another client's important words may hold the voice).
inline constexpr std::chrono::milliseconds kBeginWithin{150};
inline constexpr int kStopResends = 3;

}  // namespace reader
