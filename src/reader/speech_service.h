#pragma once
// One of the reader's connections to speech-dispatcher. Each text replaces what is still being
// spoken on this connection, as a screen reader's speech does, at the priority of a screen
// reader's messages: another client's messages (a screen reader's) wait their turn instead of
// discarding it, and it does not discard theirs. When the service stops or restarts, the next
// text opens a new connection and is spoken on it.

#include <libspeechd.h>

#include <string>

namespace reader {

class SpeechService {
 public:
  // Connects, starting the service where the user's setup lets it start; false with `error` set
  // when there is no service to speak through.
  // `name` tells the connection apart in the service's settings and logs.
  bool connect(const std::string& name, std::string& error);
  ~SpeechService();

  // Speaks the UTF-8 text in Japanese instead of what is being spoken; false with `error` set
  // when neither the connection nor a new one takes it.
  bool say(const std::string& text, std::string& error);

 private:
  bool sayOnce(const std::string& text);
  void disconnect();

  SPDConnection* connection_ = nullptr;
  std::string name_;
};

}  // namespace reader
