/*
 * Holds type-erased objects with their deleters and destroys them from the back, on a new run or
 * at exit.
 */
#include "platform/ui/run_slot.h"

#include <vector>

namespace platform::ui {
namespace {

struct RunObject {
  void* object;
  void (*destroy)(void*);
};

class RunObjects {
 public:
  ~RunObjects() { clear(); }
  void keep(void* object, void (*destroy)(void*)) { objects_.push_back({object, destroy}); }
  void clear() {
    while (!objects_.empty()) {
      RunObject last = objects_.back();
      // Taken off the list before its destructor runs, so no entry is destroyed twice.
      objects_.pop_back();
      last.destroy(last.object);
    }
  }

 private:
  std::vector<RunObject> objects_;
};

RunObjects& runObjects() {
  static RunObjects objects;
  return objects;
}

}  // namespace

namespace run_detail {
unsigned keepForRun(void* object, void (*destroy)(void*)) {
  runObjects().keep(object, destroy);
  return currentRun;
}
}  // namespace run_detail

void startFreshRun() {
  // Raised first, so every slot already reads as empty while the old objects go.
  ++run_detail::currentRun;
  runObjects().clear();
}

}  // namespace platform::ui
