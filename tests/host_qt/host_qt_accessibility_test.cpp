// What a screen reader finds of the forms through Qt's accessibility interfaces: a window as a
// frame by its caption, a dialog while shown modally; a text box as a text named by its label and
// related to it, whose text interface gives the box's text, caret and selection, and its lines,
// words and characters at a position; CR LF line ends read as line ends, positions kept.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QTemporaryDir>

#include "platform/ui/richtextbox.h"
#include "qt_test_forms.h"
#include "qt_test_support.h"

namespace zob_test {
namespace {

// Shows a window with a label, a text box and a rich text box, then a modal dialog, and questions
// the live widgets through Qt's accessibility interfaces. The first function given to the run
// opens both forms; the check after it runs while the dialog is still open, so both windows and
// the boxes are inspected together. Readings of the rich text come from a table of cases, each
// giving the interface method to call, the position, the boundary and the expected result. Closing
// the dialog at the end lets the opening function go on and unload the main form.
class FrmBoxes : public Form {
 public:
  Label Label1{this, "Label1"};
  TextBox Text1{this, "Text1"};
  RichTextBox RichTextBox1{this, "RichTextBox1"};
  FrmBoxes() : Form("frmBoxes") {}

 protected:
  void design() override {
    setCaption(u"窓");
    Move(0, 0, 6000, 4000);
    Label1.setCaption(u"検索文字列");
    Label1.Move(120, 180, 1215, 255);
    Text1.Move(1440, 120, 3255, 375);
    RichTextBox1.setMultiLine(true);
    RichTextBox1.Move(120, 720, 5000, 2000);
  }
};

class FrmAsk : public Form {
 public:
  FrmAsk() : Form("frmAsk") {}

 protected:
  void design() override {
    setCaption(u"確認");
    Move(0, 0, 3000, 1500);
  }
};

// A null widget is not passed to Qt but gives a null interface, so a missing widget and one
// without an interface fail the same expectation.
QAccessibleInterface* readerSees(QWidget* widget) {
  QAccessibleInterface* seen = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  EXPECT_NE(seen, nullptr);
  return seen;
}

// One answer of the text interface, with the start included and the end excluded. The defaulted
// comparison checks the text and both ends at once.
struct Reading {
  QString text;
  int start, end;
  bool operator==(const Reading&) const = default;
};
// GoogleTest uses this operator to print both sides of a failed comparison readably.
std::ostream& operator<<(std::ostream& out, const Reading& r) {
  return out << '"' << r.text.toStdString() << "\" " << r.start << ".." << r.end;
}

TEST(QtAccessibility, WindowsAndTextBoxesAsAScreenReaderReadsThem) {
  FrmBoxes form;
  FrmAsk ask;
  QTemporaryDir folder;
  // Declared last, so it is destroyed first, while the folder and both forms still exist.
  WindowRun run(folder.path().toStdString());
  run.run(
      [&] {
        form.Show();
        form.Text1.setText(u"山田");
        // Each CR LF counts as two positions, so the lines start at 0, 5 and 13 and the text is 3
        // + 2 + 6 + 2 + 3 = 16 long.
        form.RichTextBox1.setText(u"一行目\r\n二行目 です\r\n三行目");
        form.RichTextBox1.setSelStart(6);
        form.RichTextBox1.setSelLength(2);
        // Returns only when the dialog closes, so the unloading below waits for the end of the
        // check.
        ask.Show(vbModal);
        form.Unload();
      },
      {[&] {
        QAccessibleInterface* window = readerSees(run.host.windowOf(form));
        EXPECT_EQ(window->role(), QAccessible::Window);
        EXPECT_EQ(window->text(QAccessible::Name), u"窓"_qs);
        QAccessibleInterface* dialog = readerSees(run.host.windowOf(ask));
        EXPECT_EQ(dialog->role(), QAccessible::Dialog);
        EXPECT_TRUE(dialog->state().modal);

        QAccessibleInterface* box = readerSees(run.host.widgetOf(form.Text1));
        EXPECT_EQ(box->role(), QAccessible::EditableText);
        EXPECT_EQ(box->text(QAccessible::Name), u"検索文字列"_qs);
        const auto labels = box->relations(QAccessible::Label);
        // Fatal on a mismatch, because the next line indexes the first relation.
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first->object(), run.host.widgetOf(form.Label1));
        ASSERT_NE(box->textInterface(), nullptr);
        EXPECT_EQ(box->textInterface()->text(0, 2), u"山田"_qs);

        QAccessibleInterface* rich = readerSees(run.host.widgetOf(form.RichTextBox1));
        EXPECT_EQ(rich->role(), QAccessible::EditableText);
        EXPECT_TRUE(rich->state().multiLine);
        QAccessibleTextInterface* text = rich->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->characterCount(), 16);
        // The caret is at the selection's end, 6 + 2 = 8.
        EXPECT_EQ(text->cursorPosition(), 8);
        // Starting values outside the text, so ends left unwritten cannot pass for 6 and 8.
        int from = -1, to = -1;
        text->selection(0, &from, &to);
        EXPECT_EQ(std::pair(from, to), std::pair(6, 8));
        using Read = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*,
                                                           int*) const;
        const struct {
          Read read;
          int offset;
          QAccessible::TextBoundaryType boundary;
          Reading expected;
        } cases[] = {
            {&QAccessibleTextInterface::textAtOffset,
             0,
             QAccessible::LineBoundary,
             {u"一行目 \n"_qs, 0, 5}},
            {&QAccessibleTextInterface::textAtOffset,
             8,
             QAccessible::LineBoundary,
             {u"二行目 です \n"_qs, 5, 13}},
            {&QAccessibleTextInterface::textAtOffset,
             14,
             QAccessible::LineBoundary,
             {u"三行目"_qs, 13, 16}},
            {&QAccessibleTextInterface::textBeforeOffset,
             14,
             QAccessible::LineBoundary,
             {u"二行目 です \n"_qs, 5, 13}},
            {&QAccessibleTextInterface::textAfterOffset,
             2,
             QAccessible::LineBoundary,
             {u"二行目 です \n"_qs, 5, 13}},
            {&QAccessibleTextInterface::textAtOffset,
             6,
             QAccessible::CharBoundary,
             {u"行"_qs, 6, 7}},
            {&QAccessibleTextInterface::textAtOffset,
             0,
             QAccessible::NoBoundary,
             {u"一行目 \n二行目 です \n三行目"_qs, 0, 16}},
        };
        for (const auto& c : cases) {
          Reading read;
          // Calls the case's method through its member pointer; the call fills in both ends of the
          // range.
          read.text = (text->*c.read)(c.offset, c.boundary, &read.start, &read.end);
          EXPECT_EQ(read, c.expected) << "at " << c.offset << ", boundary " << c.boundary;
        }
        closeBox(run.host.windowOf(ask));
      }});
}

}  // namespace
}  // namespace zob_test
