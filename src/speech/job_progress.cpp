/*
 * Connects a running job to the progress dialog and to speech. showTitle opens the dialog, and the
 * job then calls yieldStopRequested between steps, which lets a click or key set the shared stop
 * flag that it reads.
 */
#include "speech/job_progress.h"

#include "platform/clock/clock.h"
#include "platform/ui/runtime.h"
#include "speech/frm_doe.h"
#include "speech/frm_ok.h"
#include "speech/speech.h"

namespace zob {

bool yieldStopRequested() {
  // Has to precede the read, since a waiting stop event sets the flag only when it is delivered.
  platform::ui::DoEvents();
  return speech().stopRequested;
}

void ProgressDialogHooks::clearStopRequest() {
  speech().stopRequested = false;
}

void ProgressDialogHooks::showTitle(const Text& title) {
  FrmDOE& dialog = frmDOE();
  dialog_ = &dialog;
  dialog.Label1.setCaption(title);
  dialog.Show();
  if (stoppable_) {
    dialog.Command1.SetFocus();
  } else {
    dialog.Command1.setEnabled(false);
  }
}

void ProgressDialogHooks::showProgress(const Text& label) {
  frmDOE().Label2.setCaption(label);
}

void ProgressDialogHooks::showWrittenRecord(const Text& record) {
  frmDOE().Label1.setCaption(record);
}

bool ProgressDialogHooks::yieldStopRequested() {
  // Without zob:: the member would call itself without end.
  return zob::yieldStopRequested();
}

void ProgressDialogHooks::announce(const Text& text) {
  Text said = text;
  zob::announce(said);
}

void ProgressDialogHooks::pauseForSpeech(double seconds) {
  if (speech().speechMode != 0) platform::waitSeconds(seconds);
}

void ProgressDialogHooks::reportMessage(const Text& message, const Text& title) {
  reportByMessage(message, title);
}

void ProgressDialogHooks::unloadDialog() {
  // The pointer is null if showTitle never ran; calling frmDOE() here instead could load the
  // dialog again.
  if (dialog_ && dialog_->isLoaded()) dialog_->Unload();
}

}  // namespace zob
