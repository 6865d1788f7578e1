#pragma once
// The reader's connection to speech-dispatcher, through its C library.

#include <libspeechd.h>

#include <string>

#include "reader/speech_service.h"

namespace reader {

class SpeechDispatcher : public SpeechService {
 public:
  SpeechDispatcher() = default;
  SpeechDispatcher(const SpeechDispatcher&) = delete;
  SpeechDispatcher& operator=(const SpeechDispatcher&) = delete;
  ~SpeechDispatcher() override;

  // Connects, starting the service where the user's setup lets it start.
  bool connect(std::string& error) override;
  bool cancel(bool everyone) override;
  bool say(const std::string& text, Priority priority) override;

 private:
  void disconnect();

  SPDConnection* connection_ = nullptr;
};

}  // namespace reader
