#include "shell/program.h"

namespace zob {
namespace {

std::unique_ptr<Program>& programSlot() {
  static auto slot = std::make_unique<Program>();
  return slot;
}

}  // namespace

Program& program() {
  return *programSlot();
}
void startFreshProgram() {
  programSlot() = std::make_unique<Program>();
}

StorageState& storage() {
  return program().storage;
}

}  // namespace zob
