#include "platform/ui/run_slot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
namespace {

std::vector<std::string>& destroyed() {
  static std::vector<std::string> names;
  return names;
}

struct Held {
  explicit Held(std::string name = "held") : name(std::move(name)) {}
  virtual ~Held() { destroyed().push_back(name); }
  std::string name;
  int value = 0;
};
struct First : Held {
  First() : Held("first") {}
};
struct Second : Held {
  Second() : Held("second") {}
};

RunSlot<First> firstSlot;
RunSlot<Second> secondSlot;
RunSlot<Held> madeSlot{[]() -> std::unique_ptr<Held> { return std::make_unique<Second>(); }};

// One object with a destructor reaching another would find it gone if the run ended in any
// other order than the reverse of the reaches.
TEST(RunSlot, AFreshRunDestroysTheNewestFirstAndTheNextReachMakesAFreshObject) {
  startFreshRun();
  destroyed().clear();
  secondSlot().value = 2;
  firstSlot().value = 1;
  EXPECT_EQ(&firstSlot(), &firstSlot());
  startFreshRun();
  EXPECT_EQ(destroyed(), (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(firstSlot.exists());
  EXPECT_EQ(secondSlot.existing(), nullptr);
  EXPECT_EQ(firstSlot().value, 0);
  EXPECT_EQ(secondSlot().value, 0);
  startFreshRun();
}

TEST(RunSlot, ASlotOfABaseHoldsWhatItsMakerMakes) {
  startFreshRun();
  destroyed().clear();
  EXPECT_NE(dynamic_cast<Second*>(&madeSlot()), nullptr);
  startFreshRun();
  EXPECT_EQ(destroyed(), std::vector<std::string>{"second"});
}

}  // namespace
}  // namespace platform::ui
