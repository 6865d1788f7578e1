// Which label names a text box: the one just left of it on its row, else the one just above it
// that names no box to its right; none in another container, hidden or without a caption; the
// words the form gives a box before any label.

#include <gtest/gtest.h>

#include "platform/ui/box_labels.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/inert_controls.h"

namespace zob_test {
namespace {

using platform::Text;
using namespace platform::ui;

// Two boxes on a row and a box under them, laid out as the main window's status boxes are: each
// label left of its box, a label over the lower box, a frame holding a box of its own.
class LabelledForm : public Form {
 public:
  LabelledForm() : Form("LabelledForm") {
    LabelA.setCaption(u"記録番号 ");
    LabelA.Move(120, 120, 900, 255);
    BoxA.Move(1080, 60, 900, 300);
    LabelB.setCaption(u"項目(&N)");
    LabelB.Move(2100, 120, 900, 255);
    BoxB.Move(3060, 60, 600, 300);
    LabelOver.setCaption(u"NOTE:");
    LabelOver.Move(120, 480, 600, 255);
    BoxOverLeft.Move(780, 420, 3000, 300);
    BoxUnder.Move(120, 800, 3000, 300);
    Frame1.Move(4000, 0, 3000, 2000);
    BoxInFrame.setContainer(&Frame1);
    BoxInFrame.Move(120, 300, 2000, 300);
    Lone.Move(120, 3000, 2000, 300);
  }
  Label LabelA{this, "LabelA"};
  TextBox BoxA{this, "BoxA"};
  Label LabelB{this, "LabelB"};
  TextBox BoxB{this, "BoxB"};
  Label LabelOver{this, "LabelOver"};
  TextBox BoxOverLeft{this, "BoxOverLeft"};
  TextBox BoxUnder{this, "BoxUnder"};
  Frame Frame1{this, "Frame1"};
  TextBox BoxInFrame{this, "BoxInFrame"};
  TextBox Lone{this, "Lone"};
};

TEST(BoxLabels, EachBoxIsNamedByTheLabelBesideIt) {
  LabelledForm form;
  struct Case {
    TextBox& box;
    const Label* label;
    Text name;
  };
  const Case cases[] = {
      {form.BoxA, &form.LabelA, u"記録番号"},  // blanks trimmed
      {form.BoxB, &form.LabelB, u"項目(N)"},   // the access key's "&" dropped
      {form.BoxOverLeft, &form.LabelOver, u"NOTE:"},
      // The label over it names the box to its right, not this one.
      {form.BoxUnder, nullptr, u""},
      // A label of the form does not name a box inside a frame.
      {form.BoxInFrame, nullptr, u""},
      {form.Lone, nullptr, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box.name());
    EXPECT_EQ(labelOf(c.box), c.label);
    EXPECT_EQ(nameOf(c.box), c.name);
  }
}

TEST(BoxLabels, ALabelTooFarOrNotShownNamesNothing) {
  LabelledForm form;
  form.LabelA.setVisible(false);
  form.LabelB.setCaption(u"  ");
  form.BoxOverLeft.Move(780, 1200, 3000, 300);  // far below the label's row
  EXPECT_EQ(labelOf(form.BoxA), nullptr);
  EXPECT_EQ(labelOf(form.BoxB), nullptr);
  EXPECT_EQ(labelOf(form.BoxOverLeft), nullptr);
}

// The form's own words name a box whose neighbouring label shows something else, and that label
// is then no label of the box.
TEST(BoxLabels, TheFormsWordsComeBeforeTheLabel) {
  LabelledForm form;
  form.BoxA.setSpokenName(u"項目名記入用リッチテキストボックス");
  form.Lone.setSpokenName(u"ヘルプ表示リッチテキストボックス");
  EXPECT_EQ(nameOf(form.BoxA), u"項目名記入用リッチテキストボックス");
  EXPECT_EQ(labelOf(form.BoxA), nullptr);
  EXPECT_EQ(nameOf(form.Lone), u"ヘルプ表示リッチテキストボックス");
}

}  // namespace
}  // namespace zob_test
