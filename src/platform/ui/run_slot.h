#pragma once
// What one run of the program holds: the default instance of each form and the shared state of
// each subsystem. Each lives in a RunSlot defined beside what it holds (the window's or the
// subsystem's own .cpp), so that nothing needs a list of them all; the first reach creates it.
// startFreshRun() destroys what the run created, the newest first, so that the next reach creates
// a fresh one: a test starts from a fresh program with fresh forms. A destructor of one of these
// objects must not reach another of them. Whatever is left at exit goes the same way.

#include <memory>

namespace platform::ui {

namespace run_detail {
// The number of the current run; a slot whose object belongs to an earlier run is empty.
inline unsigned currentRun = 1;
// Keeps the object until the run ends; returns the run's number.
unsigned keepForRun(void* object, void (*destroy)(void*));
}  // namespace run_detail

void startFreshRun();

template <class T>
class RunSlot {
 public:
  // Makes the object when the slot's type is not the one created (a base class of it).
  using Make = std::unique_ptr<T> (*)();

  constexpr RunSlot() = default;
  constexpr explicit RunSlot(Make make) : make_(make) {}
  RunSlot(const RunSlot&) = delete;
  RunSlot& operator=(const RunSlot&) = delete;

  T& operator()() {
    if (!exists()) {
      std::unique_ptr<T> made = make_ ? make_() : std::make_unique<T>();
      run_ =
          run_detail::keepForRun(made.get(), [](void* object) { delete static_cast<T*>(object); });
      object_ = made.release();
    }
    return *object_;
  }
  bool exists() const { return object_ && run_ == run_detail::currentRun; }
  // The object when this run has made it, else null.
  T* existing() const { return exists() ? object_ : nullptr; }

 private:
  Make make_ = nullptr;
  T* object_ = nullptr;
  unsigned run_ = 0;
};

}  // namespace platform::ui
