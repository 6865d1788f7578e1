// The group distribution windows after a group means run with speech off: their redraws from the
// run's results (classes, vertical and horizontal factors, with their limits and beeps), the
// window that finds its group in its caption, the unified scale in a fresh set of windows, the
// arrangements, printing, saving the picture, the results file and the end of them all.

#include "stats_groups/frm_mdist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "../shell/menu_fixture.h"
#include "platform/error.h"
#include "platform/ui/devices.h"
#include "platform/ui/mdi.h"
#include "platform/ui/printer.h"
#include "sheet/sheet_state.h"
#include "speech/frm_ok.h"
#include "speech/speech_state.h"
#include "speech/text_input_dialog.h"
#include "stats_groups/frm_bmp.h"
#include "stats_groups/frm_cdmes.h"
#include "stats_groups/group_stats_state.h"
#include "stats_groups/mdi_form1.h"
#include "viewers/frm_help.h"

namespace zob {
namespace {

using platform::ui::DrawEntry;
using platform::ui::Shape;

TEST(GroupOfCaption, TheNumberAfterTheSignBlanksSkipped) {
  struct Case {
    const char16_t* caption;
    int g;
  } cases[] = {
      {u"群 1の分布", 1}, {u"群1の分布", 1}, {u"群 12の分布", 12}, {u"群12の分布", 12}, {u"", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(groupOfCaption(c.caption), c.g) << platform::toUtf8(c.caption);
}

// Items: ID (R 4), 組 (the groups: R 2, or as wide as the widest group cell) and 点数 (R 4); the
// run on 点数 with the groups in 組.
class DistributionWindows : public MenuTest {
 protected:
  struct Value {
    const char* group;
    const char* value;
  };
  static size_t groupWidth(const std::vector<Value>& values) {
    size_t width = 2;
    for (const Value& v : values) width = std::max(width, std::strlen(v.group));
    return width;
  }
  static std::vector<Bytes> rows(const std::vector<Value>& values) {
    auto right = [](const std::string& s, size_t w) { return std::string(w - s.size(), ' ') + s; };
    std::vector<Bytes> out;
    for (const Value& v : values)
      out.push_back(right(std::to_string(out.size() + 1), 4) + right(v.group, groupWidth(values)) +
                    right(v.value, 4));
    return out;
  }
  void writeTable(const std::vector<Value>& values) {
    writeItems(
        "t",
        {{u"ID", u"R", 4}, {u"組", u"R", static_cast<int>(groupWidth(values))}, {u"点数", u"R", 4}},
        rows(values));
  }
  // The group means run, its windows left open.
  void runOn(const std::vector<Value>& values) {
    writeTable(values);
    begin(u"t.txt");
    s().wait(1);
    moveTo(1, 2);
    s().call([] { speech().speechMode = 0; });
    s().click(f().txtinputbox);
    s().menu(f().mnuGMEAN);
    s().key("Enter");
    answer(u"1");
    ASSERT_TRUE(mdiForm1Object().Visible());
  }
  // Groups 1 to 3 over 0..30: 0, 10 and 30; 5 and 15; 20.
  void runOnThreeGroups() {
    runOn({{"1", "0"}, {"2", "5"}, {"1", "10"}, {"3", "20"}, {"2", "15"}, {"1", "30"}});
  }
  FrmMDIST& window(int g) { return *frmCDMESSlot().object().distributionWindow(g); }
  void choose(FrmMDIST& w, platform::ui::Menu& menu) {
    if (activeForm() != &w) s().click(w.Picture1);
    s().menu(menu);
  }
  std::vector<DrawEntry> drawn(const FrmMDIST& w, Shape shape) {
    std::vector<DrawEntry> out;
    for (const DrawEntry& e : w.Picture1.entries())
      if (e.shape == shape) out.push_back(e);
    return out;
  }
  std::vector<Text> texts(const FrmMDIST& w) {
    std::vector<Text> out;
    for (const DrawEntry& e : drawn(w, Shape::kText)) out.push_back(e.text);
    return out;
  }
  size_t bars(const FrmMDIST& w) { return drawn(w, Shape::kFilledBox).size(); }
  double& classes() { return groupStats().groupSummary[4]; }
  double& scale() { return groupStats().groupSummary[5]; }
  // The loaded windows in the frame, in the order they were first loaded.
  std::vector<platform::ui::Form*> framed() { return mdiForm1Object().children(); }
};

// A redraw clears the picture and draws the group again from the table, with the window's labels
// and its caption as the run formed them.
TEST_F(DistributionWindows, ARedrawDrawsTheGroupAnewWithTheWindowsLabels) {
  runOnThreeGroups();
  FrmMDIST& one = window(1);
  EXPECT_EQ(one.Caption(), u"群1の分布");
  choose(one, one.mnuML);
  EXPECT_EQ(one.Caption(), u"群1の分布");
  EXPECT_EQ(one.Label1.Caption(), u"群1");
  EXPECT_DOUBLE_EQ(scale(), 1.2);
  EXPECT_EQ(texts(one), (std::vector<Text>{u".067", u"29.933", u"100%", u"  0%",
                                           u"N=3  m=13.333333  SD=12.472191"}));
  const std::vector<DrawEntry> boxes = drawn(one, Shape::kFilledBox);
  ASSERT_EQ(boxes.size(), 15u);
  const double baseY = boxes[0].from.y;
  // A third of the group in classes 1, 5 and 15, at 1.2 pixels a per cent.
  for (size_t i : {0u, 5u, 14u}) EXPECT_NEAR(boxes[i].to.y, baseY - 15 * 1.2 * 100 / 3, 1e-9);
  EXPECT_EQ(boxes[1].to.y, baseY);
}

TEST_F(DistributionWindows, TheChangeCommandsAndTheirLimits) {
  runOnThreeGroups();
  FrmMDIST& one = window(1);
  struct Case {
    const char* name;
    platform::ui::Menu FrmMDIST::*menu;
    double classesBefore;
    double classesAfter;
    int beeps;
  } cases[] = {{"more", &FrmMDIST::mnuDUP, 15, 16, 0},
               {"more at 30", &FrmMDIST::mnuDUP, 30, 30, 1},
               {"fewer", &FrmMDIST::mnuDDN, 15, 14, 0},
               {"fewer at 2", &FrmMDIST::mnuDDN, 2, 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s().call([&] {
      classes() = c.classesBefore;
      scale() = 1;
    });
    const int before = beeps();
    choose(one, one.*c.menu);
    EXPECT_EQ(beeps(), before + c.beeps);
    EXPECT_EQ(classes(), c.classesAfter);
    EXPECT_EQ(bars(one), c.classesAfter);  // redrawn all the same
    EXPECT_DOUBLE_EQ(scale(), 1.2);        // taller with every class change
  }

  // Flatter from 1.0: 0.8, 0.6, 0.4 and a little above 0.2 in silence; then 0.2 with a beep.
  s().call([&] { scale() = 1; });
  for (int press = 1; press <= 6; ++press) {
    SCOPED_TRACE(press);
    const int before = beeps();
    choose(one, one.mnuMD);
    EXPECT_EQ(beeps(), before + (press >= 5 ? 1 : 0));
    if (press >= 5) {
      EXPECT_EQ(scale(), 0.2);
    }
  }

  // Wider up to 100 and narrower down to 1, silently; the axis ends at 613 units across.
  const int before = beeps();
  for (int press = 1; press <= 91; ++press) choose(one, one.mnuYK);
  EXPECT_EQ(one.xFactor, 100);
  EXPECT_EQ(drawn(one, Shape::kLine)[1].to.x, 61300);
  for (int press = 1; press <= 100; ++press) choose(one, one.mnuYS);
  EXPECT_EQ(one.xFactor, 1);
  EXPECT_EQ(drawn(one, Shape::kLine)[1].to.x, 613);
  EXPECT_EQ(beeps(), before);
}

// The classes and the vertical factor are shared: another window keeps its picture until a
// command of its own redraws it with them.
TEST_F(DistributionWindows, AnotherWindowTakesTheNewSettingsAtItsOwnNextCommand) {
  runOnThreeGroups();
  const std::vector<DrawEntry> twoBefore = window(2).Picture1.entries();
  choose(window(1), window(1).mnuDUP);
  EXPECT_EQ(window(2).Picture1.entries().size(), twoBefore.size());
  choose(window(2), window(2).mnuML);
  EXPECT_EQ(bars(window(2)), 16u);
  EXPECT_DOUBLE_EQ(scale(), 1.4);
  EXPECT_EQ(window(2).Caption(), u"群2の分布");
}

// Every value 7: the limits asked for in a redraw, kept for later redraws, in order.
TEST_F(DistributionWindows, EqualLimitsAreAskedForAndKept) {
  struct Case {
    std::vector<const char16_t*> answers;
    double max, min;
  } cases[] = {{{u""}, 7, 6}, {{u"9", u"4"}, 9, 4}, {{u"4", u"9"}, 9, 4}, {{u"7", u""}, 7, 6}};
  for (const Case& c : cases) {
    runOn({{"1", "7"}, {"2", "7"}});
    answer(u"");  // the run's own question
    s().call([] { groupStats().groupSummary[1] = groupStats().groupSummary[2] = 7; });
    choose(window(1), window(1).mnuML);
    ASSERT_TRUE(frmTinSlot().isLoaded());
    EXPECT_EQ(frmTin().Caption(), u"図表描記のためのﾃﾞｰﾀ最小値の入力");
    EXPECT_EQ(frmTin().Label1.Caption(),
              u"7でﾃﾞｰﾀがみな同じです図表作成のため任意の最大値を入力して下さい。");
    answer(c.answers[0]);
    if (c.answers.size() > 1) {
      EXPECT_EQ(frmTin().Caption(), u"図表描記のためのﾃﾞｰﾀ最小値の入力");
      EXPECT_EQ(frmTin().Label1.Caption(), u"同じく、任意の最小値を入力して下さい。");
      answer(c.answers[1]);
    }
    EXPECT_FALSE(frmTinSlot().isLoaded());
    EXPECT_EQ(groupStats().groupSummary[1], c.max);
    EXPECT_EQ(groupStats().groupSummary[2], c.min);
    EXPECT_EQ(bars(window(1)), 15u);
    choose(window(1), window(1).mnuML);  // asks no more
    EXPECT_FALSE(frmTinSlot().isLoaded());
  }
}

// The table changed after the run: a group cell beyond 30 beside a value ends a redraw with the
// message and changes nothing; group 0 and cells that are no numbers are passed over.
TEST_F(DistributionWindows, AGroupCellOutOfBoundsEndsTheRedraw) {
  runOnThreeGroups();
  writeTable({{"1", "0"},
              {"2", "5"},
              {"1", "10"},
              {"3", "20"},
              {"0", "15"},
              {"1", "30"},
              {"x", "1"},
              {"1", "y"}});
  s().call([] { groupStats().groupSummary[8] = 8; });
  choose(window(1), window(1).mnuML);
  EXPECT_EQ(texts(window(1)).back(), u"N=3  m=13.333333  SD=12.472191");
  EXPECT_EQ(bars(window(1)), 15u);

  writeTable({{"1", "0"}, {"2", "5"}, {"31", "10"}, {"31", ""}});
  const size_t drawnBefore = window(1).Picture1.entries().size();
  const int before = beeps();
  choose(window(1), window(1).mnuDUP);
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_EQ(closeMessage(),
            std::make_pair(Text(u"群分けﾃﾞｰﾀの不正"), Text(u"群分けデータが不正です")));
  EXPECT_EQ(classes(), 15);
  EXPECT_DOUBLE_EQ(scale(), 1.2);
  EXPECT_EQ(window(1).Picture1.entries().size(), drawnBefore);
}

// A group cell of more than 15 digits whose double is 1 holds no group 1 of the charts, at the
// run or at a redraw, and one whose double is 30 lies beyond 30: each decided on the decimal.
TEST_F(DistributionWindows, AGroupCellIsDecidedOnItsDecimal) {
  runOn({{"1", "0"},
         {"2", "5"},
         {"1", "10"},
         {"3", "20"},
         {"2", "15"},
         {"1", "30"},
         {"1.0000000000000001", "20"}});
  FrmMDIST& one = window(1);
  // Bars in classes 1, 5 and 15 (0, 10 and 30) of the given height, none for 20 in class 10.
  const auto barsOfZeroTenAndThirty = [&](double height) {
    const std::vector<DrawEntry> boxes = drawn(one, Shape::kFilledBox);
    ASSERT_EQ(boxes.size(), 15u);
    const double baseY = boxes[0].from.y;
    for (size_t i : {0u, 5u, 14u}) EXPECT_NEAR(boxes[i].to.y, baseY - height, 1e-9);
    EXPECT_EQ(boxes[9].to.y, baseY);
  };
  // The run: a third of the values charted each; the redraw: a quarter of the group's N of 4, at
  // 1.2 pixels a per cent.
  barsOfZeroTenAndThirty(15 * 100.0 / 3);
  choose(one, one.mnuML);
  barsOfZeroTenAndThirty(15 * 1.2 * 100 / 4);

  writeTable({{"1", "0"}, {"2", "5"}, {"1", "10"}, {"30.000000000000001", "20"}});
  const size_t drawnBefore = one.Picture1.entries().size();
  choose(one, one.mnuDUP);
  EXPECT_EQ(closeMessage(),
            std::make_pair(Text(u"群分けﾃﾞｰﾀの不正"), Text(u"群分けデータが不正です")));
  EXPECT_EQ(one.Picture1.entries().size(), drawnBefore);
}

// A fresh window per group, on the run's limits with the classes and factor of now, tiled; the
// frame captioned with the item's number in the Str form.
TEST_F(DistributionWindows, UnifyingDrawsEveryGroupInAFreshSetOfWindows) {
  runOnThreeGroups();
  FrmMDIST& one = window(1);
  choose(one, one.mnuDUP);  // 16 classes, 1.2
  choose(one, one.mnuYK);   // drawn 11 twips a unit across
  choose(one, one.mnuNX);
  EXPECT_FALSE(one.isLoaded());
  EXPECT_EQ(mdiForm1Object().Caption(), u"項目 2:点数");
  ASSERT_EQ(framed().size(), 3u);
  const int inside = mdiForm1Object().ScaleHeight();
  for (int g = 1; g <= 3; ++g) {
    SCOPED_TRACE(g);
    FrmMDIST* fresh = one.companionWindow(g);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(framed()[g - 1], fresh);
    EXPECT_EQ(fresh->Caption(), u"群" + platform::CStr(g) + u"の分布");
    EXPECT_EQ(fresh->Label1.Caption(), u"群" + platform::CStr(g));
    EXPECT_EQ(bars(*fresh), 16u);
    EXPECT_EQ(drawn(*fresh, Shape::kLine)[1].to.x, 613 * 11);
    EXPECT_EQ(fresh->xFactor, 10);  // its own commands start from 10
    EXPECT_EQ(fresh->Left(), 0);
    EXPECT_EQ(fresh->Top(), (g - 1) * (inside / 3));
  }
  EXPECT_EQ(groupStats().chartMax, 30);
  EXPECT_EQ(groupStats().chartMin, 0);

  // The window that unified, shown again, closes its window of the same group before a class
  // change.
  s().call([&] {
    one.Show();
    one.setCaption(u"群 1の分布");
  });
  choose(one, one.mnuDDN);
  EXPECT_FALSE(one.companionWindow(1)->isLoaded());
  EXPECT_TRUE(one.companionWindow(2)->isLoaded());
}

TEST_F(DistributionWindows, TheWindowMenuArrangesTheFrame) {
  runOnThreeGroups();
  FrmMDIST& two = window(2);
  const int wide = mdiForm1Object().ScaleWidth();
  choose(two, two.mnuVD);
  for (int g = 1; g <= 3; ++g) {
    EXPECT_EQ(window(g).Top(), 0);
    EXPECT_EQ(window(g).Left(), (g - 1) * (wide / 3));
  }
  choose(two, two.mnuHD);
  for (int g = 1; g <= 3; ++g) EXPECT_EQ(window(g).Left(), 0);
  choose(two, two.mnuCASC);
  for (int g = 1; g <= 3; ++g) {
    EXPECT_EQ(window(g).Left(), (g - 1) * platform::ui::kCascadeStep);
    EXPECT_EQ(window(g).Top(), (g - 1) * platform::ui::kCascadeStep);
  }
  s().call([&] { window(3).setWindowState(1); });
  choose(two, two.mnuICON);
  EXPECT_EQ(window(3).Left(), 0);
  EXPECT_EQ(window(3).Top(), mdiForm1Object().ScaleHeight() - platform::ui::kIconHeight);
}

TEST_F(DistributionWindows, TheResultsFileAndTheEnd) {
  runOnThreeGroups();
  FrmMDIST& two = window(2);
  choose(two, two.mnuKEKKA);
  EXPECT_EQ(sheet().job, Job::kGroupDistribution);
  FrmHelp& viewer = frmHelpSlot().object();
  ASSERT_TRUE(viewer.Visible());
  EXPECT_EQ(viewer.Caption(), u"T:\\KEKKA.TXT");
  EXPECT_EQ(platform::toBytes(viewer.RichTextBox1.Text()), readHost("KEKKA.TXT"));
  s().key("Esc");
  EXPECT_EQ(sheet().job, Job::kGroupDistribution);

  s().call([] { setRange(2, 1, 2, 0, 0); });
  choose(two, two.mnuESC);
  EXPECT_FALSE(mdiForm1Slot().isLoaded());
  for (int g = 1; g <= 3; ++g) EXPECT_FALSE(window(g).isLoaded());
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_EQ(sheet().job, Job::kNone);
}

// Group 12 is read from its caption in either form, and its guide key speaks the caption.
TEST_F(DistributionWindows, TheWindowOfGroupTwelve) {
  std::vector<Value> values;
  static const std::string groups[] = {"1", "2", "3", "4",  "5",  "6",
                                       "7", "8", "9", "10", "11", "12"};
  for (const std::string& g : groups) values.push_back({g.c_str(), "5"});
  values.push_back({"12", "9"});
  runOn(values);
  FrmMDIST& twelve = window(12);
  EXPECT_EQ(activeForm(), &twelve);  // the frame shown at the run's end passes the keys on
  EXPECT_EQ(twelve.Caption(), u"群12の分布");
  choose(twelve, twelve.mnuML);
  EXPECT_EQ(texts(twelve).back(), u"N=2  m=7.  SD=2.");
  s().call([] { speech().speechMode = 1; });
  s().wait(1);
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(lastSaid(), speech().talkTag3 + u"群12の分布。｡.");
}

bool hasBars(const std::vector<DrawEntry>& entries) {
  return std::any_of(entries.begin(), entries.end(), [](const DrawEntry& e) {
    return e.shape == Shape::kFilledBox && e.color == 7u;
  });
}

// The page holds the window with its chart, and the chart stays in the window for a later save.
TEST_F(DistributionWindows, PrintingPutsThePictureOnOnePage) {
  runOnThreeGroups();
  FrmMDIST& one = window(1);
  choose(one, one.mnuP);
  const auto& documents = s().runtime().devices().printer().documents();
  ASSERT_EQ(documents.size(), 1u);
  ASSERT_EQ(documents[0].pages.size(), 1u);
  EXPECT_TRUE(hasBars(documents[0].pages[0].pictures.at(0).picture.entries));
  EXPECT_TRUE(hasBars(one.Picture1.Image().entries));

  s().runtime().devices().printer().setFailing(true);
  const int before = beeps();
  choose(one, one.mnuP);
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_EQ(closeMessage(),
            std::make_pair(Text(u"プリンタエラー"),
                           Text(u"プリンタエラーです。プリンタをチェックしてください")));
  EXPECT_EQ(documents.size(), 1u);
}

// The dialog hands the name back and the window saves its own picture; cancelled, closed or not
// writable, nothing is saved.
TEST_F(DistributionWindows, SavingThePictureAsABitmap) {
  runOnThreeGroups();
  FrmMDIST& one = window(1);
  const auto& saved = s().host().savedPictures();
  choose(one, one.mnuBSAVE);
  ASSERT_TRUE(frmBMPSlot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kGroupDistribution);
  s().call([] { frmBMP().Text1.setText(u"T:\\chart"); });
  s().click(frmBMP().Command1);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].path.filename(), "chart.bmp");
  EXPECT_TRUE(hasBars(saved[0].picture.entries));
  EXPECT_EQ(sheet().job, Job::kGroupDistribution);

  choose(one, one.mnuBSAVE);
  s().key("Esc");
  choose(one, one.mnuBSAVE);
  s().close(frmBMP());
  EXPECT_EQ(saved.size(), 1u);

  s().host().setPictureWriter([](const platform::ui::Picture&, const std::filesystem::path&) {
    throw platform::RuntimeError(75, "Path/File access error");
  });
  choose(one, one.mnuBSAVE);
  s().call([] { frmBMP().Text1.setText(u"T:\\other"); });
  const int before = beeps();
  s().click(frmBMP().Command1);
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_EQ(closeMessage(), std::make_pair(Text(u"ﾃﾞｨｽｸｴﾗｰ"), Text(u"ディスクエラーです")));
  EXPECT_FALSE(frmOKSlot().isLoaded());
}

}  // namespace
}  // namespace zob
