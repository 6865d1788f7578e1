#pragma once
// A small table open, for the windows that test typed figures: they read nothing from it, but
// closing them ends the job on its sheet.

#include "../sheet/sheet_test_fixture.h"
#include "sheet/sheet_state.h"

namespace zob {

class TypedWindowTest : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    writeItems("t", {{u"ID", u"L", 4}, {u"V", u"R", 4}}, {Bytes("A   12  ")});
    begin(u"t.txt", u"mine");
    s().wait(1);
  }

  // A job under way over a designated range, which closing the window ends keeping the range.
  void startJobOverRange() {
    s().call([] {
      SheetState& sh = sheet();
      sh.job = Job::kRangeCopy;
      sh.rangeKind = 2;
      sh.rangeFirstRecord = 1;
      sh.rangeLastRecord = 1;
    });
  }
  void expectJobEndedWithRangeKept() {
    EXPECT_FALSE(s().ended()) << "Esc went on to the sheet's cell box, which ends the program";
    EXPECT_EQ(sheet().job, Job::kNone);
    EXPECT_EQ(sheet().rangeKind, 2);
    EXPECT_EQ(s().runtime().activeForm(), &f());
  }
};

}  // namespace zob
