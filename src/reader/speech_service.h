#pragma once
// The reader's connection to speech-dispatcher. Each text replaces what is still being spoken,
// as a screen reader's speech does. When the service stops or restarts, the next text opens a new
// connection and is spoken on it.

#include <libspeechd.h>

#include <string>

namespace reader {

class SpeechService {
 public:
  // Connects, starting the service where the user's setup lets it start; false with `error` set
  // when there is no service to speak through.
  bool connect(std::string& error);
  ~SpeechService();

  // Speaks the UTF-8 text in Japanese instead of what is being spoken; false with `error` set
  // when neither the connection nor a new one takes it.
  bool say(const std::string& text, std::string& error);

 private:
  bool sayOnce(const std::string& text);
  void disconnect();

  SPDConnection* connection_ = nullptr;
};

}  // namespace reader
