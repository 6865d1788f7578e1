// Rules: a child loads its parent and shows inside it; activating the parent activates a child;
// Arrange 0-3 places the shown children in the parent's client area; unloading the parent unloads
// its children first (their QueryUnload and Unload after the parent's QueryUnload), and a child
// that refuses keeps the parent.

#include <gtest/gtest.h>

#include <memory>

#include "platform/error.h"
#include "platform/ui/mdi.h"
#include "ui_test_forms.h"

namespace zob_test {
namespace {

using Events = std::vector<std::string>;

// Writes its life-cycle events, with its caption, to a log the forms share.
template <class Base>
class Logged : public Base {
 public:
  Logged(std::string name, Events& log) : Base(std::move(name)), log_(log) {}
  void Form_Load() override { log_.push_back(tag() + ".Load"); }
  void Form_QueryUnload(int& cancel, int mode) override {
    log_.push_back(tag() + ".QueryUnload(" + std::to_string(mode) + ")");
    cancel = refuse;
  }
  void Form_Unload(int&) override { log_.push_back(tag() + ".Unload"); }
  int refuse = 0;
  std::string label;

 private:
  std::string tag() const { return label.empty() ? this->name() : label; }
  Events& log_;
};

class MDIForm1 : public Logged<MDIForm> {
 public:
  explicit MDIForm1(Events& log) : Logged("MDIForm1", log) {}

 protected:
  void design() override { Move(0, 0, 9120, 6811); }  // client area 9000 x 6361
};

class FrmChild : public Logged<Form> {
 public:
  FrmChild(MDIForm& parent, Events& log, std::string label) : Logged("frmMDIST", log) {
    this->label = std::move(label);
    setMDIParent(parent);
  }
};

class Mdi : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int g = 1; g <= 3; ++g) {
      children.push_back(std::make_unique<FrmChild>(parent, log, "child" + std::to_string(g)));
    }
    s.start([this] {
      for (auto& child : children) child->Load();
    });
  }
  Form& child(int g) { return *children.at(g - 1); }
  struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
  };
  static Box box(const Form& f) { return {f.Left(), f.Top(), f.Width(), f.Height()}; }

  Events log;
  MDIForm1 parent{log};
  std::vector<std::unique_ptr<FrmChild>> children;
  host::Session s;
};

TEST_F(Mdi, ALoadedChildShowsInsideItsShownParent) {
  EXPECT_EQ(log, (Events{"MDIForm1.Load", "child1.Load", "child2.Load", "child3.Load"}));
  EXPECT_TRUE(parent.Visible());
  EXPECT_EQ(parent.children(), (std::vector<Form*>{&child(1), &child(2), &child(3)}));
  for (int g = 1; g <= 3; ++g) {
    EXPECT_TRUE(child(g).Visible());
    EXPECT_EQ(child(g).MDIParent(), &parent);
  }
  EXPECT_EQ(s.runtime().activeForm(), &child(3));
}

// Each child shown opens a cascade step past those shown before it, its title bar in view; one
// shown again after it was hidden keeps its place.
TEST_F(Mdi, ChildrenShownOneAfterAnotherOpenACascadeStepApart) {
  for (int g = 1; g <= 3; ++g) {
    EXPECT_EQ(child(g).Left(), (g - 1) * kCascadeStep) << g;
    EXPECT_EQ(child(g).Top(), (g - 1) * kCascadeStep) << g;
  }
  s.call([&] {
    child(2).Hide();
    child(2).Show();
  });
  EXPECT_EQ(child(2).Left(), kCascadeStep);
}

// The frame passes its activation on to the child active last, or to its last visible child.
TEST_F(Mdi, ActivatingTheFrameActivatesAChild) {
  s.call([&] {
    child(1).Show();
    parent.Show();
  });
  EXPECT_EQ(s.runtime().activeForm(), &child(1));
  s.call([&] {
    child(1).Hide();
    parent.Show();
  });
  EXPECT_EQ(s.runtime().activeForm(), &child(3));
  s.call([&] {
    child(2).Hide();
    child(3).Hide();
    parent.Show();
  });
  EXPECT_EQ(s.runtime().activeForm(), &parent);
}

TEST_F(Mdi, ArrangePlacesTheShownChildrenInTheClientArea) {
  struct Case {
    int arrangement;
    std::vector<Box> boxes;
  };
  const Case cases[] = {
      {vbCascade, {{0, 0, 8340, 5701}, {330, 330, 8340, 5701}, {660, 660, 8340, 5701}}},
      {vbTileHorizontal, {{0, 0, 9000, 2120}, {0, 2120, 9000, 2120}, {0, 4240, 9000, 2121}}},
      {vbTileVertical, {{0, 0, 3000, 6361}, {3000, 0, 3000, 6361}, {6000, 0, 3000, 6361}}},
  };
  for (const Case& c : cases) {
    s.call([&] { parent.Arrange(c.arrangement); });
    for (int g = 1; g <= 3; ++g) EXPECT_EQ(box(child(g)), c.boxes[g - 1]) << c.arrangement << g;
  }
}

TEST_F(Mdi, IconsLineUpAtTheBottomAndTilingLeavesThemAlone) {
  s.call([&] {
    child(2).setWindowState(1);
    parent.Arrange(vbArrangeIcons);
    parent.Arrange(vbTileVertical);
  });
  EXPECT_EQ(box(child(2)), (Box{0, 6361 - kIconHeight, kIconWidth, kIconHeight}));
  EXPECT_EQ(box(child(1)), (Box{0, 0, 4500, 6361}));
  EXPECT_EQ(box(child(3)), (Box{4500, 0, 4500, 6361}));
  EXPECT_THROW(parent.Arrange(4), RuntimeError);
}

TEST_F(Mdi, ChildrenAreUnloadedWithTheParentAndMayKeepIt) {
  log.clear();
  children[1]->refuse = 1;
  s.call([&] { parent.Unload(); });
  EXPECT_EQ(log, (Events{"MDIForm1.QueryUnload(1)", "child1.QueryUnload(4)", "child1.Unload",
                         "child2.QueryUnload(4)"}));
  EXPECT_TRUE(parent.isLoaded());
  EXPECT_EQ(parent.children(), (std::vector<Form*>{&child(2), &child(3)}));

  log.clear();
  children[1]->refuse = 0;
  s.close(parent);
  EXPECT_EQ(log, (Events{"MDIForm1.QueryUnload(0)", "child2.QueryUnload(4)", "child2.Unload",
                         "child3.QueryUnload(4)", "child3.Unload", "MDIForm1.Unload"}));
  EXPECT_TRUE(parent.children().empty());
  EXPECT_TRUE(s.ended());
}

}  // namespace
}  // namespace zob_test
