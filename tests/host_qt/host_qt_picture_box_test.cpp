// A picture box's window paints only what was drawn since its last paint: what it shows after
// many paints along the way is what a box that paints everything at once shows.

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/picturebox.h"
#include "platform/ui/runtime.h"
#include "qt_test_forms.h"
#include "qt_test_support.h"

namespace zob_test {
namespace {

// Picture1 is painted after every round of drawing, Picture2 only once all of them are done.
class FrmTwoBoxes : public Form {
 public:
  PictureBox Picture1{this, "Picture1"};
  PictureBox Picture2{this, "Picture2"};
  FrmTwoBoxes() : Form("frmTwoBoxes") {}

 protected:
  void design() override {
    Move(0, 0, 7500, 3000);
    Picture1.Move(150, 150, 3060, 1560);
    Picture2.Move(3600, 150, 3060, 1560);
    Picture2.setVisible(false);
  }
};

using Round = std::function<void(PictureBox&)>;

void polyline(PictureBox& box, int seed, int points, std::optional<Color> colour = {}) {
  unsigned value = static_cast<unsigned>(seed);
  auto next = [&value](int below) {
    value = value * 1103515245u + 12345u;
    return static_cast<double>((value >> 8) % static_cast<unsigned>(below));
  };
  box.setCurrentX(next(3000));
  box.setCurrentY(next(1500));
  for (int k = 0; k < points; ++k) {
    const Point at{next(3000), next(1500)};
    box.LineTo(at, colour);
    if (k % 3 == 0) box.Circle(at, 45, colour);
  }
}

void white(PictureBox& box) {
  box.setBackColor(0xFFFFFF);
}

struct RoundsCase {
  std::string name;
  std::vector<Round> rounds;
};

const std::vector<RoundsCase> kCases = {
    {"lines, circles and text drawn round after round",
     {white, [](PictureBox& b) { polyline(b, 1, 40); },
      [](PictureBox& b) {
        b.setDrawStyle(DrawStyle::kDash);
        b.Line({0, 750}, {3000, 750}, 0x0000FF);
        b.setDrawStyle(DrawStyle::kSolid);
        b.setDrawWidth(3);
        polyline(b, 2, 25, 0x00FF00);
        b.setDrawWidth(1);
      },
      [](PictureBox& b) {
        b.setFontSize(12);
        b.setCurrentX(300);
        b.setCurrentY(300);
        b.Print(u"記録値 12.5");
        b.Line({1500, 600}, {2700, 1350}, 0x808080, BoxStyle::kFilledBox);
      },
      [](PictureBox& b) { polyline(b, 3, 400); }}},
    {"a Cls with AutoRedraw off keeps what was drawn while it was on",
     {white,
      [](PictureBox& b) {
        b.setAutoRedraw(true);
        polyline(b, 4, 30, 0x0000FF);
        b.setAutoRedraw(false);
        polyline(b, 5, 30);
      },
      [](PictureBox& b) {
        b.Cls();
        polyline(b, 6, 60);
      },
      [](PictureBox& b) { b.Cls(); }, [](PictureBox& b) { polyline(b, 13, 10); }}},
    {"a Cls with AutoRedraw on erases everything",
     {white, [](PictureBox& b) { polyline(b, 7, 30); },
      [](PictureBox& b) {
        b.setAutoRedraw(true);
        b.Cls();
        polyline(b, 8, 60);
      },
      [](PictureBox& b) { b.Cls(); }, [](PictureBox& b) { polyline(b, 14, 10); }}},
    {"a picture of the box's own drawing, drawn over, then taken away",
     {white, [](PictureBox& b) { polyline(b, 9, 30); },
      [](PictureBox& b) {
        b.setPicture(b.Image());
        polyline(b, 10, 40, 0x0000FF);
      },
      [](PictureBox& b) { polyline(b, 11, 20, 0x00FF00); },
      [](PictureBox& b) { b.setPicture({}); }}},
    {"another back colour",
     {white, [](PictureBox& b) { polyline(b, 12, 30); },
      [](PictureBox& b) { b.setBackColor(0x00FFFF); }}},
};

int differingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  return differing;
}

TEST(QtPictureBox, ShowsAfterManyPaintsWhatOnePaintOfEverythingShows) {
  for (const RoundsCase& c : kCases) {
    SCOPED_TRACE(c.name);
    FrmTwoBoxes form;
    QTemporaryDir folder;
    WindowRun run(folder.path().toStdString());
    std::vector<Step> steps;
    for (const Round& round : c.rounds) {
      steps.push_back([&run, &form, round] {
        round(form.Picture1);
        round(form.Picture2);
        run.host.widgetOf(form.Picture1)->grab();
      });
    }
    steps.push_back([&run, &form] {
      form.Picture2.setVisible(true);
      const QImage painted = run.host.widgetOf(form.Picture1)->grab().toImage();
      const QImage whole = run.host.widgetOf(form.Picture2)->grab().toImage();
      EXPECT_EQ(painted.size(), QSize(204, 104));
      EXPECT_EQ(differingPixels(painted, whole), 0);
      closeBox(run.host.windowOf(form));
    });
    run.run([&form] { form.Show(); }, std::move(steps));
  }
}

// Counts the paints its widget gets.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// A job that yields while it draws has its box painted at its yields while it goes on drawing, a
// Cls and another back colour among the rounds; once it stops, the box shows what one paint of
// everything shows.
TEST(QtPictureBox, ShowsWhatAJobDrewWhileYieldingAsOnePaintOfEverythingShows) {
  FrmTwoBoxes form;
  QTemporaryDir folder;
  WindowRun run(folder.path().toStdString());
  int paintsWhileDrawing = 0;
  constexpr int kMostRounds = 100000;  // far more than the paints need
  const auto round = [](PictureBox& box, int k) {
    if (k == 40) box.Cls();
    if (k == 60) box.setBackColor(0x00FFFF);
    box.setDrawStyle(k % 3 == 0 ? DrawStyle::kDash : DrawStyle::kSolid);
    polyline(box, k, 30, k % 2 == 0 ? std::optional<Color>(0x0000FF) : std::nullopt);
  };
  // Started by a click, the job runs as the program runs one: outside any Qt event.
  form.Picture1.onClick = [&] {
    white(form.Picture1);
    white(form.Picture2);
    PaintCounter counter(*run.host.widgetOf(form.Picture1));
    for (int k = 0; k < kMostRounds && (k < 80 || counter.paints < 20); ++k) {
      round(form.Picture1, k);
      round(form.Picture2, k);
      DoEvents();
    }
    paintsWhileDrawing = counter.paints;
    form.Picture2.setVisible(true);
    const QImage painted = run.host.widgetOf(form.Picture1)->grab().toImage();
    const QImage whole = run.host.widgetOf(form.Picture2)->grab().toImage();
    EXPECT_EQ(differingPixels(painted, whole), 0);
    End();
  };
  run.run([&form] { form.Show(); }, {[&] { clickWidget(run.host.widgetOf(form.Picture1)); }});
  EXPECT_GE(paintsWhileDrawing, 20);
}

}  // namespace
}  // namespace zob_test
