#pragma once
// The start of a fresh run in the same process: tests and benches start each case from a fresh
// program with fresh forms.

namespace zob {

// Replaces the running program's state with a fresh one (start values all empty or zero): the
// forms and subsystem states the run created are destroyed, the newest first.
void startFreshProgram();

}  // namespace zob
