#pragma once
// A printer fault (no printer, printer off line) while printing: the document is dropped, so
// that nothing half printed stays open in the printer, and the user hears what happened. A job
// with the progress dialog also closes the dialog and ends on the sheet as its stop would.

#include "platform/error.h"

namespace zob {

// Drops the printer's open document and tells the failure: a printer fault in this program's
// words, any other run-time error as every other job tells it.
void reportPrintFailure(const platform::RuntimeError& failure);

// The progress dialog closed, the document dropped, endJob(keepRange), then the failure told.
void endFailedPrintJob(const platform::RuntimeError& failure, int keepRange);
// A printing job stopped from the progress dialog, what its stop button runs: the dialog closed,
// endJob(keepRange), then what was sent to the printer so far printed.
void endStoppedPrintJob(int keepRange);

}  // namespace zob
