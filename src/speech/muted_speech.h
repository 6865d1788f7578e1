#pragma once
// Speech off for the life of a scope and the reading mode put back afterwards, also when the
// scope is left by an exception. The cell box's handlers use it where the program empties the box
// and the emptying must not be said.

#include "speech/speech_state.h"

namespace zob {

class MutedSpeech {
 public:
  MutedSpeech() : saved_(speech().speechMode) { speech().speechMode = 0; }
  ~MutedSpeech() { speech().speechMode = saved_; }
  MutedSpeech(const MutedSpeech&) = delete;
  MutedSpeech& operator=(const MutedSpeech&) = delete;

 private:
  int saved_;
};

}  // namespace zob
