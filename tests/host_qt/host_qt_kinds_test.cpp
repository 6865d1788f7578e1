// The controls added beside the first ones: lists, the grid, picture boxes, option buttons,
// controls inside a picture box or a frame, and MDI children inside their parent.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableWidget>
#include <tuple>

#include "host_qt/painting.h"
#include "platform/ui/grid.h"
#include "platform/ui/inert_controls.h"
#include "platform/ui/listbox.h"
#include "platform/ui/mdi.h"
#include "platform/ui/option_button.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/textbox.h"
#include "qt_test_forms.h"
#include "qt_test_support.h"

namespace zob_test {
namespace {

// Drives sample forms through the real window host and compares the Qt widgets with the state the
// program gave the controls. Each test builds its forms, then hands WindowRun a start action that
// shows them and a list of steps that inspect or change them; the last step closes a window, which
// ends the run. Changes made in one step are often checked in the next, after the host has had its
// turn. Positions are set in twips, 15 to a pixel, while the widgets are measured in pixels.
class FrmKinds : public Form {
 public:
  ListBox List1{this, "List1"};
  Grid Grid1{this, "Grid1"};
  PictureBox Picture1{this, "Picture1"};
  OptionButton Option1{this, "Option1"};
  OptionButton Option2{this, "Option2"};
  FrmKinds() : Form("frmKinds") {
    // Each report of a cell change leaves a line in the host's clipboard journal, which the test
    // reads after the run to see how many changes there were and in which order.
    Grid1.onRowColChange = [this] { say(u"cell " + Grid1.Text()); };
  }

 protected:
  void design() override {
    Move(0, 0, 9000, 6000);
    List1.Move(150, 150, 2400, 1500);
    Grid1.Move(2700, 150, 4500, 1800);
    Grid1.setRows(3);
    Grid1.setCols(3);
    Grid1.setFixedRows(1);
    Grid1.setFixedCols(1);
    // 1200 twips are 80 pixels, the column width the test expects of the Qt table.
    for (int c = 0; c < 3; ++c) Grid1.setColWidth(c, 1200);
    Picture1.Move(150, 2100, 3060, 1560);
    Option1.setCaption(u"縦");
    Option1.Move(3600, 2100, 1200, 300);
    Option2.setCaption(u"横");
    Option2.Move(3600, 2500, 1200, 300);
  }
};

class FrmParent : public MDIForm {
 public:
  FrmParent() : MDIForm("frmParent") {}

 protected:
  void design() override { Move(0, 0, 9000, 7500); }
};

// The parent is set in the constructor, before the form is first shown, so that its window is made
// inside the parent's. Its place of 1500 by 750 twips is 100 by 50 pixels within the parent.
class FrmChild : public Form {
 public:
  Label Label1{this, "Label1"};
  explicit FrmChild(FrmParent& parent) : Form("frmChild") { setMDIParent(parent); }

 protected:
  void design() override { Move(1500, 750, 3000, 1500); }
};

// Six top-level menus, whose titles do not fit in one row of the child's 200 pixels.
class FrmMenuChild : public Form {
 public:
  Menu mnuA{this, "mnuA"}, mnuB{this, "mnuB"}, mnuC{this, "mnuC"}, mnuD{this, "mnuD"},
      mnuE{this, "mnuE"}, mnuF{this, "mnuF"};
  explicit FrmMenuChild(FrmParent& parent) : Form("frmMenuChild") { setMDIParent(parent); }

 protected:
  void design() override {
    Move(0, 0, 3000, 1500);
    const Text titles[] = {u"縦拡大", u"縦縮小", u"横縮小", u"横拡大", u"保存", u"終了"};
    Menu* menus[] = {&mnuA, &mnuB, &mnuC, &mnuD, &mnuE, &mnuF};
    // The captions are given in the order of the menus, which is the order the test expects to
    // read them back from the bar.
    for (int i = 0; i < 6; ++i) menus[i]->setCaption(titles[i]);
  }
};

// Finds the widget the host made for a control and casts it to the Qt class the test names, so the
// call also checks that the control got the right kind of widget.
template <class W>
W& shown(WindowRun& run, Control& control) {
  W* widget = dynamic_cast<W*>(run.host.widgetOf(control));
  EXPECT_NE(widget, nullptr) << control.path();
  return *widget;
}

// The program sets the model first, the widgets are compared with it, and then a mouse click goes
// the other way, from the widget back to the model.
TEST(QtKinds, ListsGridsPicturesAndOptionsShowTheModel) {
  FrmKinds form;
  QTemporaryDir folder;
  WindowRun run(folder.path().toStdString());
  run.run(
      [&] {
        form.Show();
        form.List1.AddItem(u"東京");
        form.List1.AddItem(u"大阪");
        form.List1.setListIndex(1);
        form.Grid1.setRow(1);
        form.Grid1.setCol(1);
        form.Grid1.setText(u"山田");
        // Moving to row 2 reports a change while that cell is still empty, hence the bare "cell "
        // in the journal; the name is filled in only afterwards.
        form.Grid1.setRow(2);
        form.Grid1.setText(u"佐藤");
        form.Option2.setValue(true);
        form.Picture1.setBackColor(0xFFFFFF);
        // Colours hold red in the lowest byte, so 0x0000FF is red and reads back from the image as
        // QColor(255, 0, 0).
        form.Picture1.setForeColor(0x0000FF);
        form.Picture1.Line({0, 300}, {3000, 300});
      },
      {[&] {
         auto& list = shown<QListWidget>(run, form.List1);
         ASSERT_EQ(list.count(), 2);
         EXPECT_EQ(list.item(1)->text(), u"大阪"_qs);
         EXPECT_EQ(list.currentRow(), 1);
         auto& grid = shown<QTableWidget>(run, form.Grid1);
         EXPECT_EQ(grid.rowCount(), 3);
         EXPECT_EQ(grid.item(1, 1)->text(), u"山田"_qs);
         EXPECT_EQ(grid.currentRow(), 2);
         EXPECT_EQ(grid.columnWidth(2), 80);
         EXPECT_FALSE(shown<QRadioButton>(run, form.Option1).isChecked());
         EXPECT_TRUE(shown<QRadioButton>(run, form.Option2).isChecked());
         // A screen reader finds option buttons, not check boxes, by caption and state.
         for (auto [option, caption, checked] : {std::tuple(&form.Option1, u"縦"_qs, false),
                                                 std::tuple(&form.Option2, u"横"_qs, true)}) {
           // Asks Qt's accessibility layer, the same source a screen reader uses, so a widget that
           // merely looks like an option button would not pass.
           QAccessibleInterface* shownToAScreenReader =
               QAccessible::queryAccessibleInterface(&shown<QRadioButton>(run, *option));
           ASSERT_TRUE(shownToAScreenReader);
           EXPECT_EQ(shownToAScreenReader->role(), QAccessible::RadioButton)
               << caption.toStdString();
           EXPECT_EQ(shownToAScreenReader->text(QAccessible::Name), caption);
           EXPECT_TRUE(shownToAScreenReader->state().checkable);
           EXPECT_EQ(shownToAScreenReader->state().checked, checked) << caption.toStdString();
         }
         QImage picture = run.host.widgetOf(form.Picture1)->grab().toImage();
         // The box is 3060 by 1560 twips, which is 204 by 104 pixels: a drawing area of 200 by 100
         // and a 2-pixel border on each side.
         EXPECT_EQ(picture.size(), QSize(204, 104));
         // The line was drawn at 300 twips, 20 pixels down the drawing area, and the border adds
         // 2, so it shows in row 22.
         EXPECT_EQ(picture.pixelColor(100, 22), QColor(255, 0, 0));  // inside the 2-pixel border
         EXPECT_EQ(picture.pixelColor(100, 60), QColor(255, 255, 255));
       },
       [&] {
         // A click on a cell makes it current, as the headless session's cell click does.
         auto& grid = shown<QTableWidget>(run, form.Grid1);
         QRect cell = grid.visualRect(grid.model()->index(1, 1));
         QMouseEvent press(QEvent::MouseButtonPress, cell.center(), grid.mapToGlobal(cell.center()),
                           Qt::LeftButton, Qt::LeftButton, {});
         QMouseEvent release(QEvent::MouseButtonRelease, cell.center(),
                             grid.mapToGlobal(cell.center()), Qt::LeftButton, {}, {});
         // A table view takes its mouse events through its viewport, and visualRect gives the cell
         // in the viewport's coordinates, so both events are sent there and not to the table
         // itself.
         QCoreApplication::sendEvent(grid.viewport(), &press);
         QCoreApplication::sendEvent(grid.viewport(), &release);
       },
       [&] {
         // The click must reach the model and the focus as well as the widget: row 2 was current
         // before it, row 1 is now.
         EXPECT_EQ(form.Grid1.Row(), 1);
         EXPECT_EQ(runtime().focusedControl(), &form.Grid1);
         EXPECT_EQ(shown<QTableWidget>(run, form.Grid1).currentRow(), 1);
         closeBox(run.host.windowOf(form));
       }});
  std::vector<std::string> spoken;
  for (const Text& t : run.host.clipboardJournal()) spoken.push_back(toUtf8(t));
  // Exactly two changes are expected: the program's move to row 2 and the click back to row 1,
  // where the name already stands.
  EXPECT_EQ(spoken, (std::vector<std::string>{"cell ", "cell 山田"}));
}

// A white picture box holding a label and a red line that runs twice its height past its lower
// edge, and a frame holding an option button: 100 pixels from the window's corner each, 15 twips
// a pixel.
class FrmBoxes : public Form {
 public:
  PictureBox Picture1{this, "Picture1"};
  Label Label1{this, "Label1"};
  Line Line1{this, "Line1"};
  Frame Frame1{this, "Frame1"};
  // The frame is given here as the container at construction, while the label and the line get
  // theirs later through setContainer; the test covers both ways.
  OptionButton Option1{this, "Option1", &Frame1};
  FrmBoxes() : Form("frmBoxes") {
    Label1.setContainer(&Picture1);
    Line1.setContainer(&Picture1);
  }

 protected:
  void design() override {
    Move(0, 0, 9000, 6000);
    Picture1.Move(1500, 1500, 3000, 1500);
    Picture1.setBackColor(0xFFFFFF);
    Label1.setCaption(u"中");
    Label1.Move(300, 150, 1200, 300);
    Line1.setBorderColor(0x0000FF);
    Line1.setX1(1500);
    Line1.setX2(1500);
    // The line ends 300 pixels down a box only 100 pixels high, so that the test can see whether
    // it is cut off.
    Line1.setY2(4500);
    Frame1.Move(4800, 1500, 3000, 1500);
    Option1.Move(150, 300, 1500, 300);
  }
};

// Where the control's widget lies in its form's window.
QPoint placeInWindow(WindowRun& run, const Control& control) {
  QWidget* widget = run.host.widgetOf(control);
  EXPECT_NE(widget, nullptr) << control.path();
  // Without a widget the result is (-1, -1), which matches none of the places the test expects.
  return widget ? widget->mapTo(widget->window(), QPoint(0, 0)) : QPoint(-1, -1);
}

// Whether row `y` of the window shows the line's red near x.
bool redNear(const QImage& shot, int x, int y) {
  // Looks two pixels to either side, so that the exact column a vertical line is painted in does
  // not matter.
  for (int dx = -2; dx <= 2; ++dx)
    if (shot.pixelColor(x + dx, y) == QColor(255, 0, 0)) return true;
  return false;
}

// Covers the container's offset, clipping at its edge, hiding and moving it, and finally taking a
// control out of it.
TEST(QtKinds, AContainedControlLiesInItsContainerAndShowsOnlyWithIt) {
  FrmBoxes form;
  QTemporaryDir folder;
  WindowRun run(folder.path().toStdString());
  run.run([&] { form.Show(); }, {[&] {
            // Inside the picture box's 2-pixel border; a frame has none.
            EXPECT_EQ(placeInWindow(run, form.Label1), QPoint(122, 112));
            // The frame starts at 320, 100 and the button lies 10, 20 inside it, which gives 330,
            // 120 with no border to add. The label above gets 100 + 2 + 20 and 100 + 2 + 10.
            EXPECT_EQ(placeInWindow(run, form.Option1), QPoint(330, 120));
            QImage shot = run.host.windowOf(form)->grab().toImage();
            // Column 202 is the box's 100, its border of 2 and the line's 100. Row 150 is inside
            // the box, which ends at row 200; row 250 is below it but still within the line's
            // length.
            EXPECT_TRUE(redNear(shot, 202, 150));
            EXPECT_FALSE(redNear(shot, 202, 250));  // cut at the picture box's edge

            form.Picture1.setVisible(false);
            EXPECT_FALSE(run.host.widgetOf(form.Label1)->isVisible());
            // Hiding the container hides the label's widget but leaves the label's own Visible
            // property true, so it can reappear with the box.
            EXPECT_TRUE(form.Label1.Visible());
            // The move happens while the box is hidden, and the label must still come along: 200 +
            // 2 + 20 and 10 + 2 + 10 give 222, 22.
            form.Picture1.Move(3000, 150, 3000, 1500);
            form.Picture1.setVisible(true);
            EXPECT_TRUE(run.host.widgetOf(form.Label1)->isVisible());
            EXPECT_EQ(placeInWindow(run, form.Label1), QPoint(222, 22));

            // With no container the label's same 300 by 150 twips count from the form's corner,
            // with no border, giving 20, 10.
            form.Label1.setContainer(nullptr);
            EXPECT_EQ(placeInWindow(run, form.Label1), QPoint(20, 10));
            closeBox(run.host.windowOf(form));
          }});
}

TEST(QtKinds, AnMdiChildShowsInsideItsParent) {
  FrmParent parent;
  FrmChild child(parent);
  QTemporaryDir folder;
  WindowRun run(folder.path().toStdString());
  // Only the child is shown by the program, yet the parent must have a window too, since the
  // child's lies in it.
  run.run([&] { child.Show(); }, {[&] {
            QWidget* inner = run.host.windowOf(child);
            ASSERT_NE(inner, nullptr);
            EXPECT_FALSE(inner->isWindow());
            EXPECT_EQ(inner->window(), run.host.windowOf(parent));
            EXPECT_EQ(inner->pos(), QPoint(100, 50));
            EXPECT_TRUE(inner->isVisible());
            closeBox(run.host.windowOf(parent));
          }});
  // Closing the parent's window must unload the child along with it.
  EXPECT_FALSE(child.isLoaded());
  EXPECT_FALSE(parent.isLoaded());
}

// The rows of a window's menu bar: how many are shown, and the titles they show whole.
struct MenuRows {
  int shown = 0;
  int hidden = 0;
  QStringList titles;
};

MenuRows menuRowsOf(QWidget& window) {
  MenuRows rows;
  for (QMenuBar* row : window.findChildren<QMenuBar*>()) {
    // Visibility is asked relative to the given window. The search goes through nested widgets, so
    // bars inside a child's window are met here too and count as hidden when not shown.
    if (!row->isVisibleTo(&window)) {
      ++rows.hidden;
      continue;
    }
    ++rows.shown;
    EXPECT_LE(row->width(), window.width());
    for (QAction* action : row->actions()) {
      const QRect place = row->actionGeometry(action);
      // A title counts only if its whole rectangle lies within the row, so one cut off at the edge
      // is missing from the list and fails the comparison.
      if (place.isValid() && place.left() >= 0 && place.right() < row->width())
        rows.titles << action->text();
    }
  }
  return rows;
}

// A child shows no menu bar of its own: its menus show in its frame's bar, which goes on in
// further rows when the frame is too narrow for their titles and follows the frame's width when
// the program changes it.
TEST(QtKinds, AnMdiChildsMenusShowEveryTitleInTheFramesBarInRowsOfItsWidth) {
  FrmParent parent;
  FrmMenuChild child(parent);
  QTemporaryDir folder;
  WindowRun run(folder.path().toStdString());
  const QStringList titles = {u"縦拡大"_qs, u"縦縮小"_qs, u"横縮小"_qs,
                              u"横拡大"_qs, u"保存"_qs,   u"終了"_qs};
  // Checks on every call that the child shows no bar of its own, then returns the rows of the
  // parent's window.
  auto frameRows = [&] {
    const MenuRows own = menuRowsOf(*run.host.windowOf(child));
    EXPECT_EQ(own.shown, 0);
    EXPECT_TRUE(own.titles.isEmpty());
    return menuRowsOf(*run.host.windowOf(parent));
  };
  run.run(
      [&] {
        child.Show();
        // Narrows the frame to 200 pixels, too little for six titles in one row; the later move to
        // 600 pixels must bring them back into one.
        parent.Move(0, 0, 3000, 7500);
      },
      {[&] {
         const MenuRows rows = frameRows();
         EXPECT_EQ(rows.titles, titles);
         EXPECT_GT(rows.shown, 1);
         parent.Move(0, 0, 9000, 7500);
       },
       [&] {
         const MenuRows rows = frameRows();
         EXPECT_EQ(rows.titles, titles);
         EXPECT_EQ(rows.shown, 1);
         closeBox(run.host.windowOf(parent));
       }});
}

class FrmTitles : public Form {
 public:
  TextBox Text1{this, "Text1"};
  TextBox Text2{this, "Text2"};
  FrmTitles() : Form("frmTitles") {}

 protected:
  void design() override {
    Move(0, 0, 6000, 3000);
    Text1.Move(150, 150, 3000, 400);
    Text2.Move(150, 700, 400, 2000);
    Text2.setMultiLine(true);
  }
};

// A text box shows its text in its own font, one line or several, and takes a change of it.
TEST(QtKinds, TextBoxesShowTheirOwnFonts) {
  FrmTitles form;
  QTemporaryDir folder;
  WindowRun run(folder.path().toStdString());
  auto fontOf = [&](Control& box) { return run.host.widgetOf(box)->font(); };
  // The expected family goes through the host's own font mapping, since the family Qt uses may
  // differ from the name the program gave. The size of 12 plays no part in it.
  auto face = [](const Text& name) { return platform::host::qtFont({name, 12}).family(); };
  run.run(
      [&] {
        form.Show();
        form.Text1.setFontName(u"ＭＳ ゴシック");
        form.Text1.setFontSize(12);
        form.Text2.setFontName(u"ＭＳ 明朝");
        // A fractional size shows that it is kept exactly; the check therefore reads pointSizeF,
        // as pointSize holds only whole numbers.
        form.Text2.setFontSize(11.25);
        form.Text2.setFontBold(true);
      },
      {[&] {
         ASSERT_NE(dynamic_cast<QLineEdit*>(run.host.widgetOf(form.Text1)), nullptr);
         EXPECT_EQ(fontOf(form.Text1).family(), face(u"ＭＳ ゴシック"));
         EXPECT_EQ(fontOf(form.Text1).pointSizeF(), 12);
         EXPECT_FALSE(fontOf(form.Text1).bold());
         EXPECT_EQ(fontOf(form.Text2).family(), face(u"ＭＳ 明朝"));
         EXPECT_EQ(fontOf(form.Text2).pointSizeF(), 11.25);
         EXPECT_TRUE(fontOf(form.Text2).bold());
         // Changes the font of a box already on show; the next step checks that the widget took
         // it.
         form.Text1.setFontBold(true);
       },
       [&] {
         EXPECT_TRUE(fontOf(form.Text1).bold());
         closeBox(run.host.windowOf(form));
       }});
}

}  // namespace
}  // namespace zob_test
