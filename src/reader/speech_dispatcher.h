#pragma once
// The reader's connection to speech-dispatcher, through its C library.

#include <libspeechd.h>

#include <functional>
#include <string>

#include "reader/speech_service.h"

namespace reader {

class SpeechDispatcher : public SpeechService {
 public:
  // Told of the beginnings, ends and cancels of the connection's messages, on libspeechd's own
  // thread, where no command may be sent on the connection.
  using Reports = std::function<void(int message, SpeechEvent event)>;

  // One connection a process: libspeechd's reports do not say whose connection they are of.
  explicit SpeechDispatcher(Reports reports);
  SpeechDispatcher(const SpeechDispatcher&) = delete;
  SpeechDispatcher& operator=(const SpeechDispatcher&) = delete;
  ~SpeechDispatcher() override;

  // Connects, starting the service where the user's setup lets it start.
  bool connect(std::string& error) override;
  bool cancel() override;
  bool stop(bool everyone) override;
  std::optional<int> say(const std::string& text, Priority priority) override;

 private:
  void disconnect();

  SPDConnection* connection_ = nullptr;
};

}  // namespace reader
