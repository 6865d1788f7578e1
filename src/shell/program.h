#pragma once
// One Program per run holds the shared state of every subsystem, so that a test starts from a
// fresh program. Subsystem code reaches its own part through its accessor (storage(), ...),
// declared beside the state it returns.

#include <memory>

#include "storage/storage_state.h"

namespace zob {

struct Program {
  StorageState storage;
};

Program& program();
// Replaces the running program's state with a fresh one (start values all empty or zero).
void startFreshProgram();

}  // namespace zob
