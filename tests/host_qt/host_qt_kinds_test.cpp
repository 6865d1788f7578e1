// The controls added beside the first ones: lists, the grid, picture boxes, option buttons, and
// MDI children inside their parent.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>

#include "platform/ui/grid.h"
#include "platform/ui/listbox.h"
#include "platform/ui/mdi.h"
#include "platform/ui/option_button.h"
#include "platform/ui/picturebox.h"
#include "qt_test_forms.h"
#include "qt_test_support.h"

namespace zob_test {
namespace {

class FrmKinds : public Form {
 public:
  ListBox List1{this, "List1"};
  Grid Grid1{this, "Grid1"};
  PictureBox Picture1{this, "Picture1"};
  OptionButton Option1{this, "Option1"};
  OptionButton Option2{this, "Option2"};
  FrmKinds() : Form("frmKinds") {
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

class FrmChild : public Form {
 public:
  Label Label1{this, "Label1"};
  explicit FrmChild(FrmParent& parent) : Form("frmChild") { setMDIParent(parent); }

 protected:
  void design() override { Move(1500, 750, 3000, 1500); }
};

template <class W>
W& shown(WindowRun& run, Control& control) {
  W* widget = dynamic_cast<W*>(run.host.widgetOf(control));
  EXPECT_NE(widget, nullptr) << control.path();
  return *widget;
}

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
        form.Grid1.setRow(2);
        form.Grid1.setText(u"佐藤");
        form.Option2.setValue(true);
        form.Picture1.setBackColor(0xFFFFFF);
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
         QImage picture = run.host.widgetOf(form.Picture1)->grab().toImage();
         EXPECT_EQ(picture.size(), QSize(204, 104));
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
         QCoreApplication::sendEvent(grid.viewport(), &press);
         QCoreApplication::sendEvent(grid.viewport(), &release);
       },
       [&] {
         EXPECT_EQ(form.Grid1.Row(), 1);
         EXPECT_EQ(runtime().focusedControl(), &form.Grid1);
         EXPECT_EQ(shown<QTableWidget>(run, form.Grid1).currentRow(), 1);
         closeBox(run.host.windowOf(form));
       }});
  std::vector<std::string> spoken;
  for (const Text& t : run.host.clipboardJournal()) spoken.push_back(toUtf8(t));
  EXPECT_EQ(spoken, (std::vector<std::string>{"cell ", "cell 山田"}));
}

TEST(QtKinds, AnMdiChildShowsInsideItsParent) {
  FrmParent parent;
  FrmChild child(parent);
  QTemporaryDir folder;
  WindowRun run(folder.path().toStdString());
  run.run([&] { child.Show(); }, {[&] {
            QWidget* inner = run.host.windowOf(child);
            ASSERT_NE(inner, nullptr);
            EXPECT_FALSE(inner->isWindow());
            EXPECT_EQ(inner->window(), run.host.windowOf(parent));
            EXPECT_EQ(inner->pos(), QPoint(100, 50));
            EXPECT_TRUE(inner->isVisible());
            closeBox(run.host.windowOf(parent));
          }});
  EXPECT_FALSE(child.isLoaded());
  EXPECT_FALSE(parent.isLoaded());
}

}  // namespace
}  // namespace zob_test
