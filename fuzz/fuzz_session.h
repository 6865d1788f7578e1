#pragma once
// For the targets whose code shows windows (the progress window, a message): the program on a
// headless session of its own for one input, with a small form up as its start. `run` hands code
// to the program's thread, lets a job run to its end, and answers each message left waiting with
// Enter. Make it after Drive::fresh(), so that the forms it shows outlive it.

#include <functional>

#include "fuzz_drive.h"
#include "platform/host/session.h"
#include "platform/ui/form.h"

namespace zob_fuzz {

class ProgramThread {
 public:
  ProgramThread() {
    session_.start([this] { form_.Show(); });
  }

  void run(std::function<void()> code) {
    session_.call(std::move(code));
    answerMessages();
  }
  // A message answered may be followed by another; a run that asks for ever is a hang.
  void answerMessages() {
    for (int answered = 0; session_.waiting() == platform::host::Waiting::Modal; ++answered) {
      require(answered < 100, "the program keeps asking");
      session_.key("Enter");
    }
  }

  platform::host::Session& session() { return session_; }

 private:
  class StartForm : public platform::ui::Form {
   public:
    StartForm() : Form("FrmFuzz") {}
  };

  StartForm form_;
  platform::host::Session session_{{.inputAtYields = false}};
};

}  // namespace zob_fuzz
